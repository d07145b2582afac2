/*
 * Compares the window size with the last recorded one in LateTick and, on a change, runs the
 * subclass hook and then the event. It also tests touches against areas given as screen fractions.
 */
#include "platform/device/TQScreen.h"

#include "engine/input/Input.h"

namespace TQPlugin {

void TQScreen::Describe(TypeBuilder<TQScreen>& type) {
    type.Name("TQPlugin.TQScreen").Base<TQPluginBase>();
}

Rect TQScreen::SafeArea() {
    return m_fakeSafeArea != Rect{} ? m_fakeSafeArea : Rect{0.0f, 0.0f, Screen::Size().x, Screen::Size().y};
}

bool TQScreen::IsScreenRectTouched(Rect area) {
    // On a 1280x720 screen, (640, 360) becomes (0.5, 0.5).
    const auto isInside = [area](Vector2 position) { return area.Contains(position / Screen::Size()); };
    return std::ranges::any_of(Input::Touches(), isInside, &Touch::position) || isInside(Input::PointerPosition());
}

void TQScreen::OnCreate() {
    TQPluginBase::OnCreate();
    m_lastWidth = Width();
    m_lastHeight = Height();
}

void TQScreen::LateTick() {
    if (Width() == m_lastWidth && Height() == m_lastHeight)
        return;
    m_lastWidth = Width();
    m_lastHeight = Height();
    // The hook runs first, so listeners read an up-to-date IsScreenError().
    OnScreenResizeImpl();
    OnScreenResize.Raise();
}

} // namespace TQPlugin
