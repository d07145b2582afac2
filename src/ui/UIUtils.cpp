/*
 * Copies, places, clears and stretches UI elements relative to their parent. A duplicate is cloned
 * under the source's parent and then goes through PlaceUISibling, so it ends up active and without
 * the source's local offset, turn or scale.
 */
#include "ui/UIUtils.h"

#include "engine/gui/GuiAnchor.h"

namespace QL::UI::Utils::UIUtils {

SceneObject& DuplicateUIElement(const SceneObject& aElement) {
    SceneObject& copy = aElement.Clone(aElement.Parent());
    PlaceUISibling(copy, aElement);
    return copy;
}

void PlaceUISibling(SceneObject& aElement, const SceneObject& aSibling) {
    aElement.SetParent(aSibling.Parent(), false);
    aElement.GetTransform().SetLocalScale(kOne);
    aElement.GetTransform().SetLocalPose(kZero, kIdentity);
    aElement.SetActive(true);
}

void KillSiblings(const SceneObject& aElement) {
    if (!aElement.Parent())
        return;
    const std::vector<SceneObject*>& children = aElement.Parent()->Children();
    // Walks a copy, because destroying a child changes the parent's own list; the handles allow a
    // test for children that are already gone.
    for (const Handle<SceneObject>& child : std::vector<Handle<SceneObject>>(children.begin(), children.end())) {
        if (child && child.Get() != &aElement)
            child->DestroyNow();
    }
}

void FillParent(SceneObject& aElement, Vector2 aAnchorMin, Vector2 aAnchorMax) {
    GuiAnchor& anchor = aElement.GetOrAddComponent<GuiAnchor>();
    anchor.anchorMin = aAnchorMin;
    anchor.anchorMax = aAnchorMax;
    anchor.anchoredPosition = anchor.sizeDelta = {};
    anchor.Apply();
}

} // namespace QL::UI::Utils::UIUtils
