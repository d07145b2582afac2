/*
 * Resolves which method a navigation entry calls and which items lie each way from it, and decides
 * whether an item can be a target.
 */
#include "ui/navigation/UIButtonNavigation.h"

#include "engine/gui/GuiControl.h"

namespace TQ_SnowboardGame::UI {

// An explicit name wins over the control's. The error is for an entry with neither a name nor a
// control; a control's empty method is returned without it.
std::string UIButtonNavigation::CallBack() const {
    if (!callBack.empty())
        return callBack;
    if (const GuiControl* control = owner ? owner->GetComponent<GuiControl>() : nullptr)
        return control->method;
    Log::Error("Call Back can't be null!");
    return {};
}

const NavItems& UIButtonNavigation::Towards(eInputNavigation direction) const {
    switch (direction) {
    case eInputNavigation::Up: return upNav;
    case eInputNavigation::Down: return downNav;
    case eInputNavigation::Left: return leftNav;
    default: return rigthNav;
    }
}

// Null is allowed and is no target, nor is an active item without a sprite.
bool IsNavTarget(const SceneObject* item) {
    const GuiSprite* sprite = item && item->IsActiveInHierarchy() ? item->GetComponent<GuiSprite>() : nullptr;
    return sprite && !sprite->IsHidden();
}

std::string_view NameOf(eInputNavigation direction) {
    constexpr std::string_view kNames[] = {"Up", "Down", "Left", "Right", "Qty"};
    // Indexed by the enum's value, so the names must keep the order of its enumerators.
    return kNames[static_cast<int>(direction)];
}

} // namespace TQ_SnowboardGame::UI
