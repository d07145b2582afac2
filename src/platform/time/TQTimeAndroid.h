#pragma once

#include "platform/time/TQTime.h"

namespace TQPlugin {

/// Reads the clock that no change of the device's date moves.
class TQTimeAndroid : public TQTime {
public:
    static void Describe(TypeBuilder<TQTimeAndroid>& type);

    void OnCreate() override;
    DateTime GetCurrentDate() const override { return GetCurrentDateWithTime().Date(); }
    DateTime GetCurrentDateWithTime() const override;
    /// Another after each start of the machine, the only time that the clock takes the device's date again.
    std::string TimeBase() const override;

    /// The trusted clock with the debug offsets, and INVALID_TIME when it fails.
    static DateTime SafeNow();
};

} // namespace TQPlugin
