#pragma once

// The widget tree. Elements are components on scene objects, drawn flat through one orthographic camera: parents
// first, then children in order, except that a child with a positive local z goes behind its parent. GuiGroup lifts a
// subtree above or below the rest. docs/screens.md tells how to author with them.

#include <string>
#include <vector>

#include "engine/core/Math.h"

class Camera;
class GuiControl;
class SceneObject;

/// Controls under a GuiCanvas form one group, and all others the other.
enum class GuiInputGroup { Sprites, Canvas };

/// Keeps pointers away from one group of controls. A scene load clears both the count and the flag.
class GuiInputLock {
public:
    void Lock() { ++m_count; }
    /// Takes back one Lock.
    void Unlock() { m_count = std::max(m_count - 1, 0); }
    /// Takes back every Lock; the block flag stays.
    void ClearLock() { m_count = 0; }
    void SetBlocked(bool blocked) { m_blocked = blocked; }
    /// By the count or by the flag.
    bool IsBlocked() const { return m_blocked || m_count > 0; }

private:
    int m_count = 0;
    bool m_blocked = false;
};

/// A control that a pointer can press right now.
struct GuiPressable {
    std::string name; ///< of its object; for a DebugGui button, its label
    std::string path;
    Vector2 screenPosition; ///< a point at which a press reaches it
};

namespace Gui {

inline constexpr float kHalfHeight = 10.0f;
/// What a screen is authored on, about the origin. Its root is then stretched sideways to the window.
inline constexpr Vector2 kDesignSize{33.684211f, 20.0f};

/// Makes the interface take its turns. Any element does this by itself; OnDebugGui alone does not.
void Start();

/// On the kept object "UI_Camera", whose depth-10 plane is z = -15. Each scene load puts its size back to kHalfHeight.
Camera& GetCamera();
/// Screen positions are pixels from the bottom left.
Vector2 ScreenToWorld(Vector2 screen);
Vector2 WorldToScreen(Vector2 world);
/// The sideways scale that makes kDesignSize fill the window.
float WindowStretch();

/// A finger that moves sideways by more than this many pixels in the frame in which it goes up has swiped, and presses
/// nothing. A game that turns pages by swipes sets its swipe distance here, so that the two agree. 10 unless set.
void SetFlickDistance(float pixels);

GuiInputLock& SpriteInput();
GuiInputLock& CanvasInput();

/// Hides or shows every element on the object and below it, active or not.
void Hide(SceneObject& object, bool hidden);

/// The control that a press there would reach, or null.
GuiControl* ControlAt(Vector2 screen);
/// In drawing order. Covered, locked, disabled and off-screen controls are left out.
std::vector<GuiPressable> Pressables();
/// What is on the screen, without colour tags, in drawing order.
std::vector<std::string> ReadableTexts();

} // namespace Gui
