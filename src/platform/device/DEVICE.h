#pragma once

#include "platform/device/eDeviceClass.h"

/// The performance class of the running device, from which the quality presets are chosen.
class DEVICE {
public:
    static inline eDeviceClass DEVICE_CLASS = eDeviceClass::None; ///< until it is profiled
    static inline eDeviceDPIClass DEVICE_DPI = eDeviceDPIClass::MediumDpi;

    static void ProfileDevice();
    static bool IsTablet();
    static bool IsLarge();
};
