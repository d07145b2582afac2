#pragma once

#include "platform/time/TQTime.h"

namespace TQPlugin {

/// Reads the clock that the player cannot set back.
class TQTimeAndroid : public TQTime {
public:
    static void Describe(TypeBuilder<TQTimeAndroid>& type);

    void OnCreate() override;
    DateTime GetCurrentDate() const override { return GetCurrentDateWithTime().Date(); }
    DateTime GetCurrentDateWithTime() const override;

    /// The device's clock while the trusted one is not set, and INVALID_TIME when that one fails.
    static DateTime SafeNow();
};

} // namespace TQPlugin
