/*
 * Lists device classes and density classes as consecutive integers, each list closed by its count.
 */
#pragma once

#include "engine/core/Type.h"

/// Each "Large" class is its base class plus one.
enum class eDeviceClass {
    None = -1,
    SlowDevice,
    MediumDevice,
    FastDevice,
    FastDevice_Large,
    UltraDevice,
    UltraDevice_Large,
    AndroidSlowDevice,
    AndroidSlowLargeDevice,
    AndroidMediumDevice,
    AndroidMediumLargeDevice,
    AndroidMediumHighDevice,
    AndroidMediumHighLargeDevice,
    AndroidFastDevice,
    AndroidFastLargeDevice,
    AndroidUltraDevice,
    MetroMin,
    MetroLow,
    MetroMedium,
    MetroHigh,
    MetroUltra,
    MacOSDevice,
    PSVitaFastDevice,
    // Comes out as 22, the number of classes without None, because None is -1 and SlowDevice 0.
    qty,
};

EnumNames DescribeEnum(eDeviceClass);

enum class eDeviceDPIClass { LowDpi, MediumDpi, HighDpi, qty };
