#include "platform/device/TQDeviceDatabase.h"

namespace TQPlugin {

void TQDeviceDatabase::Describe(TypeBuilder<TQDeviceDatabase>& type) {
    type.Name("TQPlugin.TQDeviceDatabase");
    type.Field("deviceAndroidDefinition", &TQDeviceDatabase::deviceAndroidDefinition);
}

const TQDeviceDatabase* TQDeviceDatabase::Instance() {
    static const auto instance = Resources::Require<TQDeviceDatabase>("TQDeviceDatabase");
    return instance.get();
}

} // namespace TQPlugin
