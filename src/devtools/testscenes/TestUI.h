#pragma once

#include "engine/scene/Component.h"

/// Tries the check of the storage permission, and shows an alert when it is not granted.
class TestUI : public Component {
public:
    static void Describe(TypeBuilder<TestUI>& type) { type.Name("TestUI").Base<Component>(); }

    void OnBegin() override;
};
