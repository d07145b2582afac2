#pragma once

#include "engine/core/Screen.h"
#include "engine/core/Shapes.h"
#include "platform/TQPluginBase.h"

namespace TQPlugin {

/// Watches the size of the screen.
class TQScreen : public TQPluginBase {
public:
    static void Describe(TypeBuilder<TQScreen>& type);

    static int Width() { return Screen::Width(); }
    static int Height() { return Screen::Height(); }
    static float AspectRatio() { return Screen::Aspect(); }

    /// In pixels. Setting the all-zero rectangle goes back to the device's own, which is the whole window.
    static Rect SafeArea();
    static void SetSafeArea(Rect area) { m_fakeSafeArea = area; }
    Rect FakeSafeArea() const { return m_fakeSafeArea; }
    void SetFakeSafeArea(Rect area) { SetSafeArea(area); }

    /// Whether a finger or the mouse pointer is in a rectangle whose coordinates run from 0 to 1.
    static bool IsScreenRectTouched(Rect area);

    void OnCreate() override;
    void LateTick() override;

    virtual bool CanScreenResize() const { return false; }
    /// True while the window's proportions are refused.
    bool IsScreenError() const { return m_isScreenError; }

    /// Once in each frame in which the size has changed.
    Event<> OnScreenResize;

protected:
    virtual void OnScreenResizeImpl() {}

    bool m_isScreenError = false;

private:
    static inline Rect m_fakeSafeArea;

    int m_lastWidth = 0;
    int m_lastHeight = 0;
};

class TQScreenAndroid : public TQScreen {
public:
    static void Describe(TypeBuilder<TQScreenAndroid>& type) { type.Name("TQPlugin.TQScreenAndroid").Base<TQScreen>(); }

    bool CanScreenResize() const override { return true; }
};

} // namespace TQPlugin
