/*
 * Picks one child of the object at random, activates it and deactivates the others.
 */
#include "ui/controls/UIShowRandomChild.h"

#include "engine/core/Random.h"

namespace TQ_SnowboardGame::UI {

void UIShowRandomChild::Describe(TypeBuilder<UIShowRandomChild>& type) {
    type.Name("TQ_SnowboardGame.UI.UIShowRandomChild").Base<Component>();
}

void UIShowRandomChild::OnlyShowOneChild() {
    // Works on a copy of the list, so changes to the children during the loop do not disturb it.
    const std::vector<SceneObject*> children = GetObject().Children();
    const int chosen = Random::Shared().Range(0, static_cast<int>(children.size()));
    for (int index = 0; index < std::ssize(children); ++index)
        children[index]->SetActive(index == chosen);
}

} // namespace TQ_SnowboardGame::UI
