#pragma once

#include "ui/navigation/UIButtonNavigation.h"

namespace TQ_SnowboardGame::UI {

/// An item whose neighbours are found by where it is on the screen.
struct UIControllerNav {
    /// Confirm calls whatever the item's control calls.
    UIControllerNav(SceneObject* item);
    UIControllerNav(std::string function, SceneObject* item) : Function(std::move(function)), GO(item) {}

    /// It is active, and not hidden.
    bool IsReachable() const;
    Vector2 GetCenterPoint() const;
    Vector2 DistanceVectorOf(const UIControllerNav& other) const { return other.GetCenterPoint() - GetCenterPoint(); }
    /// By the longer axis; nothing for an exact diagonal.
    std::optional<eInputNavigation> DirectionOf(const UIControllerNav& other) const;
    NavEntry ToEntry() const;

    std::string Function;
    Handle<SceneObject> GO;
};

struct NavContext {
    /// The nearest item in that direction from `from`, or null. The earlier of two equally near ones wins.
    const UIControllerNav* GetClosestNav(const SceneObject* from, eInputNavigation direction) const;

    std::string Context;
    std::vector<UIControllerNav> Navigations;
};

} // namespace TQ_SnowboardGame::UI
