#pragma once

#include "engine/gui/GuiPointer.h"
#include "ui/controls/ButtonLooks.h"

namespace TQ_SnowboardGame::UI {

/// A button whose label cycles through some keys, by a tap on it or on its children "UILeftButton" and "UIRightButton".
class UIButtonExtentionMulti : public Component {
public:
    static void Describe(TypeBuilder<UIButtonExtentionMulti>& type);

    void OnCreate() override { SetNormal(); }
    void OnBegin() override;

    void SetText(int index);
    void SetNormal() { ButtonLooks::Of(GetObject()).Show(eButtonState::Normal); }
    void SetHover() { ButtonLooks::Of(GetObject()).Show(eButtonState::Hover); }

    std::vector<std::string> LocalizedStrings;
    int currentIndex = 0;

private:
    void OnInputChange(const GuiPointer& pointer);
    void OnLeft(const GuiPointer& pointer) { StepOnTap(pointer, -1); }
    void OnRight(const GuiPointer& pointer) { StepOnTap(pointer, 1); }
    void StepOnTap(const GuiPointer& pointer, int by);
};

} // namespace TQ_SnowboardGame::UI
