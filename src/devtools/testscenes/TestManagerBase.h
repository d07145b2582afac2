#pragma once

#include "devtools/testscenes/TestScenes.h"
#include "engine/scene/Component.h"

/// The base of the test screens that lay their controls out in a box. It adds the log console, and the buttons for the
/// text size and for quitting.
class TestManagerBase : public Component {
public:
    static constexpr float GUILAYOUTBUTTONHEIGHT_PERCENT = 0.05f; ///< of the screen's height

    static void Describe(TypeBuilder<TestManagerBase>& type);

    /// Kept in the preferences, and read back within 0.01 to 1.
    static float TextSize();
    static void SetTextSize(float size);

    // For OnDebugGui.
    static void ApplyTextSize();
    static void BeginLeftBox(std::string_view id, float heightShare = 0.5f);
    /// Tall enough for a finger.
    static bool Button(std::string_view aLabel);

    void OnCreate() override;
    void OnDebugGui() final;

protected:
    virtual void DrawGUI() = 0;

    /// The last thing in a screen's box.
    static void DrawBackButton(std::string_view label = "Back to MainTestScene");
};
