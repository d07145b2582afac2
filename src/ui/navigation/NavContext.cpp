/*
 * Finds the neighbour of a menu item by position. The search locates the starting item in the
 * list, keeps the reachable items that lie mainly in the wanted direction, and takes the nearest.
 */
#include "ui/navigation/NavContext.h"

#include "engine/gui/GuiControl.h"

namespace TQ_SnowboardGame::UI {

// Function stays empty without a control; an entry made by ToEntry then looks at its owner again
// when CallBack runs.
UIControllerNav::UIControllerNav(SceneObject* item) : GO(item) {
    if (const GuiControl* control = item ? item->GetComponent<GuiControl>() : nullptr)
        Function = control->method;
}

bool UIControllerNav::IsReachable() const {
    return GO && (GO->GetComponent<GuiSprite>() ? IsNavTarget(GO) : GO->IsActiveInHierarchy());
}

// GO must be set. GetClosestNav ensures this by testing IsReachable before it measures a
// candidate.
Vector2 UIControllerNav::GetCenterPoint() const {
    const GuiSprite* sprite = GO->GetComponent<GuiSprite>();
    return sprite ? sprite->WorldRect().Center() : Vector2(GO->GetTransform().Position());
}

std::optional<eInputNavigation> UIControllerNav::DirectionOf(const UIControllerNav& other) const {
    // An offset of (3, -1) is Right and (1, -3) is Down. The starting item's offset from itself is
    // (0, 0), which has no direction, so it is not its own neighbour.
    const Vector2 way = DistanceVectorOf(other);
    if (std::abs(way.x) > std::abs(way.y))
        return way.x < 0.0f ? eInputNavigation::Left : eInputNavigation::Right;
    if (std::abs(way.y) > std::abs(way.x))
        return way.y > 0.0f ? eInputNavigation::Up : eInputNavigation::Down;
    return std::nullopt;
}

NavEntry UIControllerNav::ToEntry() const {
    return std::make_shared<UIButtonNavigation>(UIButtonNavigation{.owner = GO, .callBack = Function});
}

const UIControllerNav* NavContext::GetClosestNav(const SceneObject* from, eInputNavigation direction) const {
    const auto reference =
        std::ranges::find_if(Navigations, [&](const UIControllerNav& each) { return each.GO.Get() == from; });
    // The null test matters because an item with an empty GO would match a null `from`.
    if (!from || reference == Navigations.end())
        return nullptr;

    const UIControllerNav* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::max();
    for (const UIControllerNav& candidate : Navigations) {
        if (!candidate.IsReachable() || reference->DirectionOf(candidate) != direction)
            continue;
        const float distance = LengthSquared(reference->DistanceVectorOf(candidate));
        if (distance < closestDistance) {
            closest = &candidate;
            closestDistance = distance;
        }
    }
    // The result points into Navigations, so it is valid only until that vector changes.
    return closest;
}

} // namespace TQ_SnowboardGame::UI
