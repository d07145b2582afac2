#pragma once

#include "ui/controls/ButtonLooks.h"

namespace TQ_SnowboardGame::UI {

/// A tap on it asks the screens for name entry. The zone is the control on its object, or else the authored rectangle.
class UITextTouch : public Component {
public:
    static void Describe(TypeBuilder<UITextTouch>& type);

    static inline Event<> OnNameInputEvent;

    void OnBegin() override;

private:
    void OnTapped();

    Handle<SceneObject> bottomLeft;
    Vector2 size;
};

} // namespace TQ_SnowboardGame::UI
