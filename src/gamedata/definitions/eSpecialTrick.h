/*
 * Lists the special tricks and gives each value its text name.
 */
#pragma once

#include "engine/core/Type.h"

namespace TQ_SnowboardGame {

enum class eSpecialTrick {
    none = -1,
    crippler,
    wild_cat,
    tamedog,
    mctwist,
    haakon_flip,
    lando_roll,
    misty_flip,
    chicane,
    rodeo_flip,
    ninety_roll,
    chucky_flip,
    rip_flip,
    sato_flip,
    corkscrew,
    // Equals the number of tricks, 14, because they count up from 0. New tricks must go above it.
    qty
};

// Names are matched by position from -1, so both lists must keep the same order.
inline EnumNames DescribeEnum(eSpecialTrick) {
    return NamesInOrder({"none", "crippler", "wild_cat", "tamedog", "mctwist", "haakon_flip", "lando_roll",
                         "misty_flip", "chicane", "rodeo_flip", "ninety_roll", "chucky_flip", "rip_flip", "sato_flip",
                         "corkscrew", "qty"},
                        -1);
}

} // namespace TQ_SnowboardGame
