/*
 * Keeps a generated GUID in the preferences and returns it as the device's id.
 */
#include "platform/device/TQSystemInfo.h"

#include "engine/core/Guid.h"
#include "engine/core/Preferences.h"
#include "platform/PlatformSupport.h"

namespace TQPlugin {

std::string TQSystemInfo::deviceUniqueIdentifier() {
    // Changing CUSTOM_UUID selects another entry, and so another id.
    return StoredGuid(CUSTOM_UUID.empty() ? UUID_KEY : CUSTOM_UUID);
}

int TQSystemInfo::GetOSVersion() {
    throw NotImplementedError();
}

std::string TQSystemInfo::StoredGuid(std::string_view preferenceKey) {
    std::string id = Preferences::GetString(preferenceKey);
    // An empty string counts as no id yet; the new one is saved at once so that later starts find
    // it.
    if (id.empty()) {
        id = Guid::New().ToString();
        Preferences::SetString(preferenceKey, id);
        Preferences::Save();
    }
    return id;
}

} // namespace TQPlugin
