/*
 * Puts a trick into words for the player: its spin, grab and flip names and the praise for its
 * points. Each method works from the counts, grabs or points that the trick reports at the moment
 * of the call, so the words change while the trick is still going on. The names are assembled from
 * localized pieces, with Tidy clearing up the blanks between them.
 */
#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "scoring/tricks/ScoringTable.h"
#include "scoring/tricks/SnowboardScoringTrick.h"

namespace TQ_SnowboardGame {

namespace {

// A missing piece leaves its separator behind: with no spin, GetGrabName joins "" + " " + grab,
// and the leading blank is trimmed here.
std::string Tidy(std::string_view name) {
    return std::string(Trim(ReplaceAll(name, "  ", " ")));
}

} // namespace

std::string SnowboardScoringTrick::GetSpinName() const {
    // Three half spins give "540".
    return HalfSpinCount() > 0 ? std::to_string(HalfSpinCount() * 180) : std::string();
}

std::string SnowboardScoringTrick::GetGrabName(bool hasSpin) const {
    // A spin without a grab still gets a name, the no-grab text; a flip alone does not.
    if (HalfSpinCount() == 0 && !HasGrab())
        return {};
    const std::string grab = HasGrab() ? m_arGrabs.back().GetName() : Localization::Text("tricks_nograb_air");
    return Tidy(hasSpin ? GetSpinName() + " " + grab : grab);
}

std::string SnowboardScoringTrick::GetFlipName() const {
    if (FlipCount() == 0)
        return {};
    const bool isForward = FlipDirection() == eFlipDirection::forward;
    return Tidy(GetCountToName(FlipCount()) +
                Localization::Text(isForward ? "tricks_flip_frontflip" : "tricks_flip_backflip"));
}

std::string SnowboardScoringTrick::GetCountToName(int count) {
    switch (count) {
    case 1: return {};
    case 2: return Localization::Text("tricks_flip_double") + " ";
    case 3: return Localization::Text("tricks_flip_triple") + " ";
    case 4: return Localization::Text("tricks_flip_quad") + " ";
    case 5: return Localization::Text("tricks_flip_penta") + " ";
    case 6: return Localization::Text("tricks_flip_hexa") + " ";
    // Zero would land here too, so callers rule it out first, as GetFlipName does.
    default: return Localization::Text("tricks_flip_ultra") + " ";
    }
}

std::string SnowboardScoringTrick::GetPointsMessage() const {
    const SnowboardScoringDefinition& table = ScoringTable();
    const std::int64_t points = GetPoints();
    // Each bound belongs to the higher message, and the tests rely on the bounds rising in this
    // order.
    if (points < table.MinTrickPointsForMessageCombo)
        return {};
    if (points < table.MinTrickPointsForMessageAwesome)
        return Localization::Text("ingame_msg_Combo");
    if (points < table.MinTrickPointsForMessageSick)
        return Localization::Text("ingame_msg_Awesome");
    if (points < table.MinTrickPointsForMessageMonsterCombo)
        return Localization::Text("ingame_msg_Sick");
    return Localization::Text("ingame_msg_MonsterCombo");
}

} // namespace TQ_SnowboardGame
