/*
 * Turns a pad button and a method registered by name into the same upward push. Tick and
 * OnHopButton log which way the request came, then both go through Hop, so the counter covers the
 * two together.
 */
#include "devtools/showcase/ShowcaseHopper.h"

#include "engine/gui/GuiText.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"

void ShowcaseHopper::Describe(TypeBuilder<ShowcaseHopper>& type) {
    type.Name("DevTools.ShowcaseHopper").Base<Component>();
    type.Field("counter", &ShowcaseHopper::m_counter);
    type.Method("OnHopButton", &ShowcaseHopper::OnHopButton);
}

void ShowcaseHopper::Tick() {
    if (Input::GetButton(PadButton::A).pressed) {
        Log::Info("The hopper saw the jump button");
        Hop();
    }
}

void ShowcaseHopper::OnHopButton() {
    Log::Info("The hopper was told to hop");
    Hop();
}

void ShowcaseHopper::Hop() {
    const Handle<RigidBody> body = GetComponent<RigidBody>();
    // Scaling the impulse by the mass cancels the body's weight: at the default speed a 2 kg body
    // gets 8 units of impulse and still gains 4 m/s.
    body->AddImpulse(kUp * m_hopSpeed * body->Mass());
    m_counter->SetText(fmt::format("Hops: {}", ++m_hops));
}
