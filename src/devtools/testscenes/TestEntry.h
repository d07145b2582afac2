#pragma once

#include "devtools/testscenes/TestScenes.h"
#include "engine/scene/Component.h"

/// Makes a scene lead straight to the test menu.
class TestEntry : public Component {
public:
    static void Describe(TypeBuilder<TestEntry>& type) { type.Name("TestEntry").Base<Component>(); }

    void OnBegin() override { TestScenes::OpenMenu(); }
};
