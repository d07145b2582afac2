#pragma once

#include "engine/gui/GuiPointer.h"
#include "engine/scene/Component.h"

class GuiSlider;

namespace TQ_SnowboardGame::UI {

/// Reports what is done to the slider on its object by method name. Each method is given the value, a float.
class UISliderExtention : public Component {
public:
    static void Describe(TypeBuilder<UISliderExtention>& type);

    void OnCreate() override;

    GuiSlider* Slider() const;
    /// For a pad. It stops just short of either end, and reports as a release.
    void ChangeSliderValueBy(float valueBy);
    void OnSliderValue();

    Handle<Component> ScriptTocall;
    std::string CallbackOnBegan;
    std::string CallbackOnMove;
    std::string CallbackOnRelease;

private:
    void OnInputChange(const GuiPointer& pointer);
    void Report(const std::string& method) const;
};

} // namespace TQ_SnowboardGame::UI
