#pragma once

#include "engine/core/Preferences.h"

namespace TQ_SnowboardGame {

/// How the career is kept in the data folder.
inline Preferences::Policy CareerStorage() {
    return {
        .fileName = "preferences.json",
        // Far more than the longest career: 160,000 keys take about 14 MiB.
        .mostBytes = 256 << 20,
        // A reading that sets something aside copies the whole career first; a tool that puts a bad value back before
        // each start would otherwise leave one more copy each time.
        .mostCopies = 5,
        // A career that is damaged whole is rare, and each copy may be all that is left of one.
        .mostDamagedCopies = 100,
    };
}

} // namespace TQ_SnowboardGame
