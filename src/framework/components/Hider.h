#pragma once

#include "engine/scene/Component.h"

/// Lets a message or an animation event switch its object off.
class Hider : public Component {
public:
    static void Describe(TypeBuilder<Hider>& type) {
        type.Name("Hider").Base<Component>();
        type.Method("DoHide", &Hider::DoHide);
    }

    void DoHide() { GetObject().SetActive(false); }
};
