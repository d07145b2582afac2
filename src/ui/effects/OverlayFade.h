#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

enum class eFadeState { None, In, Out };

/// The base of the components that fade the sprite on their object, on game time.
class OverlayFade : public Component {
public:
    static void Describe(TypeBuilder<OverlayFade>& type) {
        type.Name("TQ_SnowboardGame.UI.OverlayFade").Base<Component>();
    }

    void OnCreate() override { GetTransform().SetLocalScale(kOne); }

protected:
    /// From clear to opaque, or back. It replaces a fade under way, which then does not complete.
    void StartFade(eFadeState direction, float seconds);
    void SetAlpha(float alpha);
    virtual void OnFadeComplete() = 0;

    eFadeState fadeState = eFadeState::None;

private:
    TaskId m_tween;
};

} // namespace TQ_SnowboardGame::UI
