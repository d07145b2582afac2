#pragma once

#include "riding/input/TQControllerBase.h"

namespace TQ_SnowboardGame::LegacyInput {

/// The slide-out keypad of an Xperia Play, with its touch pad as the stick.
class TQControllerXperia : public TQControllerBase {
public:
    static bool IsXperiaPlay();

    TQControllerXperia();

    eControllerType Type() const override { return eControllerType::Xperia; }
    bool IsAvailable() const override { return mKeypadVisible; }
    void Update() override;
    float GetAxis(eAxis axis) const override;
    bool HasActivity() const override { return mKeypadVisible && HasKeyActivity(); }
    bool HasKeyActivity() const override { return Input::AnyHeld(); }

    static void AdjustTimeScale(float timeScale);

protected:
    ButtonState KeyState(eKey key) const override;

private:
    void FollowFocus();
    void FollowKeypad();
    void RaiseKeyEvents();

    bool mSonyEricssonDevice;
    bool mFocusState = true; ///< so that a game started in the background goes quiet in its first frame
    bool mKeypadVisible = false;
};

} // namespace TQ_SnowboardGame::LegacyInput
