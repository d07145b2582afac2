#pragma once

#include "riding/tricks/SnowboardGrindTrick.h"

/// What the autopilot sets out to do on a run. Its tricks and its slides are each tried in turn.
struct Style {
    /// The flips come first and then the spin, with the grabs one after the other meanwhile.
    struct Trick {
        /// Seconds of air that it takes a rider who turns at that multiple of the usual rate.
        float AirNeeded(float spinMultiplier) const;

        int spin = 0;  ///< degrees; negative is to the left
        int flips = 0; ///< negative is backwards
        int grabs = 0;
    };

    /// From words such as "tuck", "boardslide" and "-360+backflip+grab"; without any, a bit of everything.
    /// Throws at a word that it does not know.
    static Style Parse(const std::vector<std::string>& words);

    std::vector<Trick> tricks;
    std::vector<TQ_SnowboardGame::eGrindType> slides; ///< never empty
    bool tucks = false;
    bool huntsLetters = false; ///< at the cost of kickers, rails and a pipe's other airs
};
