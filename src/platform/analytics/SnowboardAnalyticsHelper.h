#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Type.h"

class SnowboardAnalyticsHelper {
public:
    enum class eResourceEventItemType {
        UNKNOWN = 0,
        Character = 0,
        Board,
        Track,
        Outfit,
        Stats,
        Reward,
        FreeStyle,
        HalfPipe,
        BigAir,
        Boardercross,
        Achievement = 11,
        Objective,
    };
    friend EnumNames DescribeEnum(eResourceEventItemType);

    /// EXP earned, or spent when the amount is negative. Does nothing before the hub exists.
    static void LogResourceEvent(std::int64_t amount, eResourceEventItemType itemType, const std::string& itemId);
};
