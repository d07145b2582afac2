/*
 * Hands out one shared device database, fetched by the first Instance() call and kept in a
 * file-level pointer. Describe registers the type's name and its Android definition field.
 */
#include "platform/device/TQDeviceDatabase.h"

#include "engine/core/Statics.h"

namespace TQPlugin {

void TQDeviceDatabase::Describe(TypeBuilder<TQDeviceDatabase>& type) {
    type.Name("TQPlugin.TQDeviceDatabase");
    type.Field("deviceAndroidDefinition", &TQDeviceDatabase::deviceAndroidDefinition);
}

namespace {

/// Loaded on first use.
std::shared_ptr<const TQDeviceDatabase> s_instance;
const bool s_restoredOnReset = Statics::RestoreOnReset(s_instance);

} // namespace

const TQDeviceDatabase* TQDeviceDatabase::Instance() {
    // If Require throws, the pointer stays null, so the next call tries again.
    if (!s_instance)
        s_instance = Resources::Require<TQDeviceDatabase>("TQDeviceDatabase");
    return s_instance.get();
}

} // namespace TQPlugin
