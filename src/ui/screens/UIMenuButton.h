#pragma once

#include "ui/screens/UIWidget.h"

class GuiButton;

namespace TQ_SnowboardGame::UI {

/// Gives the button on its object a click sound, and an action that its screen sets.
class UIMenuButton : public UIWidget {
public:
    static void Describe(TypeBuilder<UIMenuButton>& type);

    void OnBegin() override;
    virtual void OnClick();
    GuiButton* button() const;

    std::function<void()> OnButtonClick;

private:
    UISound m_onClickSound = UISound::NONE;
};

} // namespace TQ_SnowboardGame::UI
