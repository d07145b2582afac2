#pragma once

#include <stdexcept>

#include "platform/device/eDeviceClass.h"

namespace TQPlugin {

/// How the devices of one platform are told apart.
class TQDeviceDefinition {
public:
    virtual ~TQDeviceDefinition() = default;

    virtual eDeviceClass GetDeviceClass() const { throw std::logic_error("Undefined device definition!"); }
    /// Whether screens must keep clear of a television's edges.
    virtual bool HasOverscan() const { return false; }
    virtual bool CanExitApplication() const { return false; }
};

} // namespace TQPlugin
