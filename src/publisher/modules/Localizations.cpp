/*
 * Looks up one of the library's texts by key and returns an owned copy.
 */
#include "publisher/modules/Localizations.h"

#include "publisher/modules/Binding.h"

using namespace Binding;

namespace {

auto _GetLocalizedText = PELLUX_BINDING(Pellux_Localizations_GetLocalizedText);

} // namespace

std::optional<std::string> PelluxSdk::Localizations::GetLocalizedText(const std::string& key) {
    // In the editor the key "ok" gives "Not Implemented In Editor:ok", so the missing text stays
    // traceable.
    return TakeText(Direct(_GetLocalizedText, key), "Not Implemented In Editor:" + key);
}
