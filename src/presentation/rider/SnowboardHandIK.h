#pragma once

#include "presentation/rider/SnowboardIK.h"
#include "riding/tricks/SnowboardGrabTrick.h"

namespace TQ_SnowboardGame {

class SnowboardPawn;

/// Presses the grabbing hand home on the board. It is off in a match.
class SnowboardHandIK : public SnowboardIK {
public:
    struct GrabHandLocalOffset {
        static void Describe(TypeBuilder<GrabHandLocalOffset>& type);

        Vector3 offset = kZero; ///< from where the clip puts the hand
        eGrabType grabType = eGrabType::None;
        eGrabHand hand = eGrabHand::None; ///< Rear moves the left hand and any other the right; reversed, they swap
    };

    static void Describe(TypeBuilder<SnowboardHandIK>& type);

    void OnActivate() override;

    void UpdateHandOffsetInfo(SnowboardGrabTrick trick) { m_trick = trick; }

protected:
    void OnIKPass(Animator& animator, int layer) override;

private:
    std::vector<GrabHandLocalOffset> m_ikGoals;

    Handle<SnowboardPawn> m_pawn;
    SnowboardGrabTrick m_trick;
};

} // namespace TQ_SnowboardGame
