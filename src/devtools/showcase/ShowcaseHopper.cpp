#include "devtools/showcase/ShowcaseHopper.h"

#include "engine/gui/GuiText.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"

void ShowcaseHopper::Describe(TypeBuilder<ShowcaseHopper>& type) {
    type.Name("DevTools.ShowcaseHopper").Base<Component>();
    type.Field("counter", &ShowcaseHopper::m_counter);
    type.Method("Hop", &ShowcaseHopper::Hop);
}

void ShowcaseHopper::Tick() {
    if (Input::GetButton(PadButton::A).pressed)
        Hop();
}

void ShowcaseHopper::Hop() {
    const Handle<RigidBody> body = GetComponent<RigidBody>();
    body->AddImpulse(kUp * m_hopSpeed * body->Mass());
    m_counter->SetText(fmt::format("Hops: {}", ++m_hops));
    Log::Info("{}", m_counter->Text());
}
