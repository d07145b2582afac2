#pragma once

#include "ingame/widgets/CyclingButton.h"

namespace TQ_SnowboardGame::UI {

/// An option that moves on to its next value with each tap.
class UIButtonExtPauseMenu : public CyclingButton {
public:
    static void Describe(TypeBuilder<UIButtonExtPauseMenu>& type) {
        type.Name("TQ_SnowboardGame.UI.UIButtonExtPauseMenu").Base<CyclingButton>();
        type.Field("touchEnable", &UIButtonExtPauseMenu::touchEnable);
    }

    void OnCreate() override { SetUp(); }
    void OnActivate() override { SetNormal(); }

    void SetCurrentIndex(int index) { SetToggleState(index); }
    /// In its normal look.
    void SetToggleState(int index) override {
        CyclingButton::SetToggleState(index);
        SetNormal();
    }

    bool touchEnable = true;

private:
    void OnPointer(const GuiPointer& pointer) override {
        if (touchEnable)
            CyclingButton::OnPointer(pointer);
    }
    void OnLetGo(const GuiPointer&) override { NextItem(); }
};

} // namespace TQ_SnowboardGame::UI
