/*
 * Searches a game's player list for the first entry with isRemote false; an entry of another
 * results type also gives null.
 */
#include "scoring/session/SnowboardPlayerResults.h"

namespace TQ_SnowboardGame {

SnowboardPlayerResults* SnowboardPlayerResults::Local(const TQGameResults* results) {
    if (!results)
        return nullptr;
    const auto local = std::ranges::find(results->playerStateList, false, &TQPlayerResults::isRemote);
    return local == results->playerStateList.end() ? nullptr : dynamic_cast<SnowboardPlayerResults*>(local->get());
}

} // namespace TQ_SnowboardGame
