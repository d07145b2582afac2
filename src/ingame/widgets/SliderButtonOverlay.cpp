/*
 * Turns the pointer's horizontal position at a press into a value for the slider on the parent
 * object.
 */
#include "ingame/widgets/SliderButtonOverlay.h"

#include "engine/gui/GuiSlider.h"
#include "engine/input/Input.h"

namespace TQ_SnowboardGame::UI {

namespace {

// In screen pixels.
constexpr float kTrackStart = 60.0f;
constexpr float kTrackLength = 400.0f;

} // namespace

void SliderButtonOverlay::Describe(TypeBuilder<SliderButtonOverlay>& type) {
    type.Name("TQ_SnowboardGame.UI.SliderButtonOverlay").Base<Component>();
    type.Method("onPress", &SliderButtonOverlay::onPress);
}

void SliderButtonOverlay::onPress() {
    const SceneObject* parent = GetObject().Parent();
    GuiSlider* slider = parent ? parent->GetComponent<GuiSlider>() : nullptr;
    // A press at x = 260 gives (260 - 60) / 400 = 0.5. The ends of the track, 60 and 460, give 0
    // and 1.
    if (slider && GetComponent<GuiControl>())
        slider->SetValue((Input::PointerPosition().x - kTrackStart) / kTrackLength);
}

} // namespace TQ_SnowboardGame::UI
