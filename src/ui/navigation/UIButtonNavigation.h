#pragma once

#include "engine/scene/Component.h"
#include "gamedata/Namespace.h"
#include "riding/input/InputTypes.h"

namespace TQ_SnowboardGame::UI {

using LegacyInput::eInputEvent;
using LegacyInput::eInputNavigation;
using LegacyInput::eTouchType;

enum class NavigationAction { HighLightItem, SelectItem, DoNathing };

using NavItems = std::vector<Handle<SceneObject>>;

/// An item that a pad can highlight, with the items to move to from it in order of preference.
struct UIButtonNavigation {
    /// The method that confirm calls: `callBack`, or else whatever the owner's control calls at that moment.
    std::string CallBack() const;
    const NavItems& Towards(eInputNavigation direction) const;

    Handle<SceneObject> owner;
    NavItems leftNav;
    NavItems rigthNav;
    NavItems upNav;
    NavItems downNav;
    NavigationAction selectionAction = NavigationAction::HighLightItem;
    NavigationAction deSelectionAction = NavigationAction::HighLightItem;
    std::string callBack;
};
using NavEntry = std::shared_ptr<UIButtonNavigation>;

/// It is active and shows a sprite, so the highlight may move to it.
bool IsNavTarget(const SceneObject* item);
std::string_view NameOf(eInputNavigation direction);

} // namespace TQ_SnowboardGame::UI
