/*
 * Pairs each eDeviceClass value with its text name by position alone, so the list must follow the
 * enum's order exactly.
 */
#include "platform/device/eDeviceClass.h"

EnumNames DescribeEnum(eDeviceClass) {
    // Counting starts at -1, the last argument: "None" is -1, "SlowDevice" 0, and "qty", the 24th
    // name, 22. A class added to the enum without its name at the same place would leave the names
    // after it one off.
    return NamesInOrder({"None",
                         "SlowDevice",
                         "MediumDevice",
                         "FastDevice",
                         "FastDevice_Large",
                         "UltraDevice",
                         "UltraDevice_Large",
                         "AndroidSlowDevice",
                         "AndroidSlowLargeDevice",
                         "AndroidMediumDevice",
                         "AndroidMediumLargeDevice",
                         "AndroidMediumHighDevice",
                         "AndroidMediumHighLargeDevice",
                         "AndroidFastDevice",
                         "AndroidFastLargeDevice",
                         "AndroidUltraDevice",
                         "MetroMin",
                         "MetroLow",
                         "MetroMedium",
                         "MetroHigh",
                         "MetroUltra",
                         "MacOSDevice",
                         "PSVitaFastDevice",
                         "qty"},
                        -1);
}
