#pragma once

#include "engine/core/Math.h"

class SceneObject;

namespace QL::UI::Utils::UIUtils {

/// An active copy beside the element.
SceneObject& DuplicateUIElement(const SceneObject& aElement);
/// Activates the element and gives it the sibling's parent, with no local offset, turn or scale.
void PlaceUISibling(SceneObject& aElement, const SceneObject& aSibling);
/// Destroys every other child of its parent at once.
void KillSiblings(const SceneObject& aElement);
/// Makes it cover exactly that part of its parent.
void FillParent(SceneObject& aElement, Vector2 aAnchorMin, Vector2 aAnchorMax);

} // namespace QL::UI::Utils::UIUtils
