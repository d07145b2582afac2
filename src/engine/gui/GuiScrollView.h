#pragma once

#include "engine/gui/GuiControl.h"

/// A window onto content that is taller than itself: it clips its children, and a drag or the wheel moves `content`.
class GuiScrollView : public GuiControl {
public:
    static void Describe(TypeBuilder<GuiScrollView>& type);

    void OnCreate() override;
    bool KeepsDrag() const override { return true; }
    void Tick() override;

    /// How far the content has been moved up, in local units.
    float Scroll() const { return m_scroll; }
    /// Stops where the end of the content shows.
    void SetScroll(float scroll);

protected:
    void OnPointer(const GuiPointer& pointer) override;

private:
    Handle<SceneObject> m_content;
    Vector3 m_rest;
    float m_scroll = 0.0f;
    float m_scrollAtPress = 0.0f;
};
