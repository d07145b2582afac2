/*
 * Flattens the trees that contain active elements into one list in drawing order, which Find and
 * HitTest then search. Visit hands its context down by value, so an object passes frame, order,
 * opacity, control and clip to its children without touching its siblings. The list is a snapshot:
 * later changes to the scene show after the next Collect.
 */
#include "engine/gui/GuiScene.h"

#include "engine/gui/GuiCanvas.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/scene/Scenes.h"

namespace {

Rect Overlap(Rect a, Rect b) {
    const Vector2 low = glm::max(a.Min(), b.Min());
    // Rectangles that do not meet give size 0 and not a negative one: 0..10 and 20..30 start at 20
    // with no width.
    const Vector2 size = glm::max(glm::min(a.Max(), b.Max()) - low, 0.0f);
    return {low.x, low.y, size.x, size.y};
}

void ApplyGroup(const SceneObject& object, GuiScene::Entry& context) {
    const GuiGroup* group = object.GetComponent<GuiGroup>();
    if (!group)
        return;
    // An inner order replaces the outer one, but opacities multiply: 0.5 inside 0.5 gives 0.25.
    context.order = group->order.value_or(context.order);
    context.opacity *= group->opacity;
    if (dynamic_cast<const GuiCanvas*>(group))
        context.group = GuiInputGroup::Canvas;
}

} // namespace

GuiControl* GuiScene::Entry::Pressable() const {
    // Elements below a control carry it in their entries too; this picks the control's own entry.
    return control == element && control->interactive ? control : nullptr;
}

void GuiScene::Collect(std::span<GuiElement* const> active, bool asDrawn) {
    m_asDrawn = asDrawn;
    m_entries.clear();
    m_roots.clear();
    for (const GuiElement* element : active) {
        const SceneObject* root = &element->GetObject().Root();
        if (std::ranges::find(m_roots, root) == m_roots.end())
            m_roots.push_back(root);
    }
    // Walks the scenes' order of roots, so the order in which elements became active does not
    // decide what is drawn on top.
    for (const SceneObject* root : Scenes::Roots()) {
        if (std::ranges::find(m_roots, root) != m_roots.end())
            Visit(*root, {});
    }
    // The sort is not stable by itself; the sequence keeps equal orders as they were visited.
    std::ranges::sort(m_entries, {}, [](const Entry& entry) { return std::pair(entry.order, entry.sequence); });
}

void GuiScene::Visit(const SceneObject& object, Entry context) {
    if (!object.IsActiveSelf())
        return;
    context.frame = context.frame.Enter(object);
    ApplyGroup(object, context);

    GuiControl* control = object.GetComponent<GuiControl>();
    if (control) {
        // A hidden control takes its whole subtree along, whereas another hidden element is merely
        // left out below.
        if (control->IsHidden())
            return;
        context.control = control;
        if (m_asDrawn) {
            const Vector2 middle = control->CenterPoint();
            // Scales about the control's middle, for its children as well. With the middle at 10
            // and scale 0.9, the point 10 stays and 0 lands on 1.
            context.frame = context.frame.Moved(middle).Scaled(control->Paint(control).scale).Moved(-middle);
        }
    }

    const auto visitChildren = [&](bool behind) {
        for (const SceneObject* child : object.Children()) {
            if ((child->GetTransform().LocalPosition().z > 0.0f) == behind)
                Visit(*child, context);
        }
    };
    // Children with a positive z come before the object's own elements, and so lie behind them at
    // the same order.
    visitChildren(true);
    for (const auto& component : object.Components()) {
        context.element = dynamic_cast<GuiElement*>(component.get());
        context.sequence = static_cast<int>(m_entries.size());
        if (context.element && context.element->IsActive() && !context.element->IsHidden())
            m_entries.push_back(context);
    }
    // Set this late, the window clips neither the scroll view itself nor the children behind it.
    // Nested windows narrow each other.
    if (dynamic_cast<const GuiScrollView*>(control)) {
        const Rect window = control->DrawingFrame(context.frame).ToWorld(control->Extent());
        context.clip = Overlap(window, context.clip.value_or(window));
    }
    visitChildren(false);
}

const GuiScene::Entry* GuiScene::Find(const GuiElement& element) const {
    const auto found = std::ranges::find(m_entries, &element, &Entry::element);
    return found != m_entries.end() ? &*found : nullptr;
}

// Goes from the topmost entry down. A control whose own area holds the point ends the search,
// while one hit only in its grown area is remembered, the topmost first.
const GuiScene::Entry* GuiScene::HitTest(Vector2 world, bool grown) const {
    const Entry* nearMiss = nullptr;
    for (auto entry = m_entries.rbegin(); entry != m_entries.rend(); ++entry) {
        const GuiControl* control = entry->Pressable();
        if (!control || (entry->clip && !entry->clip->Contains(world)))
            continue;
        if (control->Covers(entry->frame, world, false)) {
            // A near miss yields to a neighbour but not to a backdrop: with order 5 it beats a
            // control of order 0 below it, and loses to another of order 5 unless that one fits
            // the screen.
            const bool isBackdrop = nearMiss && (control->fit == GuiFit::Screen || entry->order < nearMiss->order);
            return isBackdrop ? nearMiss : &*entry;
        }
        if (grown && !nearMiss && control->Covers(entry->frame, world, true))
            nearMiss = &*entry;
    }
    return nearMiss;
}
