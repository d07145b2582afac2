#pragma once

#include "scoring/pickups/SnowboardPickup.h"

namespace TQ_SnowboardGame {

/// One of a track's five letters. Once taken it is saved in the profile, and does not come back.
class SnowboardPickupLetter : public SnowboardPickup {
public:
    static constexpr std::string_view kWord = "ZEMIK";

    static void Describe(TypeBuilder<SnowboardPickupLetter>& type);

    /// With the letter's index, after the profile has it.
    static inline Event<int> OnItemPickedUp;

    /// Its place in the word.
    int Index() const { return m_index; }

protected:
    bool IsAvailable() const override;
    void Reward(SnowboardPlayerState& player) override;

private:
    int m_index = 0;
};

} // namespace TQ_SnowboardGame
