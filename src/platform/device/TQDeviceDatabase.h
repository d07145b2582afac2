#pragma once

#include "platform/device/TQDeviceAndroidDefinition.h"

namespace TQPlugin {

class TQDeviceDatabase : public Asset {
public:
    static void Describe(TypeBuilder<TQDeviceDatabase>& type);

    /// Loaded on first use. Throws ContentError when the resource is missing or broken.
    static const TQDeviceDatabase* Instance();

    const TQDeviceDefinition& CurrentDefinition() const { return deviceAndroidDefinition; }

    TQDeviceDefinition defaultDeviceDefinition;
    TQDeviceAndroidDefinition deviceAndroidDefinition;
};

} // namespace TQPlugin
