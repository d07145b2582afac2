/*
 * Places labels and buttons by the measured width of a text and does it again whenever that text
 * changes. Each component subscribes to textChanged in OnCreate, and its Reposition works out a
 * distance from current world widths. The two neighbours of a reference label hand that distance
 * to PlaceAt, which adds side and offset, while AlignAroundGO places its two labels itself. Pivots
 * matter throughout: a label has to hang from the edge that its computed position stands for.
 */
#include "ui/text/LabelAlignment.h"

#include "engine/gui/GuiSprite.h"
#include "gamedata/SnowboardConst.h"

namespace TQ_SnowboardGame::UI {

namespace {

constexpr int kLeftColumn = 0;
constexpr int kRightColumn = 2;

float WorldX(const Component& component) {
    return component.GetTransform().Position().x;
}

// Reads the position first and writes y and z back unchanged, so a layout step along x cannot
// disturb the other axes.
void SetWorldX(const Component& component, float x) {
    const Vector3 position = component.GetTransform().Position();
    component.GetTransform().SetPosition({x, position.y, position.z});
}

// Changes only the column of the pivot and keeps its row, so the label's vertical placement stays
// as it was set up.
void SetColumn(GuiText& label, int column) {
    label.pivot = PivotAt(column, RowOf(label.pivot));
    label.align.reset();
}

} // namespace

EnumNames DescribeEnum(eLabelAlign) {
    return {{"Before", eLabelAlign::Before}, {"After", eLabelAlign::After}};
}

void LabelNeighbour::Describe(TypeBuilder<LabelNeighbour>& type) {
    type.Name("TQ_SnowboardGame.UI.LabelNeighbour").Base<Component>();
    type.Field("align", &LabelNeighbour::m_align);
    type.Field("refLabel", &LabelNeighbour::m_refLabel);
    type.Field("forcedOffset", &LabelNeighbour::m_forcedOffset);
}

// The side multiplies the forced offset too, so a positive offset widens the gap either way:
// distance 0.4 and offset 0.05 give +0.45 for After and -0.45 for Before. The reference is used
// unchecked, so callers test it first.
void LabelNeighbour::PlaceAt(float distance) {
    const float side = m_align == eLabelAlign::After ? 1.0f : -1.0f;
    SetWorldX(*this, WorldX(*m_refLabel) + side * (distance + m_forcedOffset));
}

void AlignAfterLabel::Describe(TypeBuilder<AlignAfterLabel>& type) {
    type.Name("TQ_SnowboardGame.UI.AlignAfterLabel").Base<LabelNeighbour>();
}

void AlignAfterLabel::OnCreate() {
    GuiText* own = GetComponent<GuiText>();
    if (!own || !m_refLabel)
        return;
    own->textChanged.Subscribe(this, &AlignAfterLabel::Reposition);
    m_refLabel->textChanged.Subscribe(this, &AlignAfterLabel::Reposition);
    // After hangs the label from its left edge and Before from its right, so it grows away from
    // the reference and its own length needs no part in the distance.
    SetColumn(*own, m_align == eLabelAlign::After ? kLeftColumn : kRightColumn);
}

// One full reference width reaches the far edge only if the reference hangs from the opposite one:
// its left edge for After, its right for Before.
void AlignAfterLabel::Reposition() {
    if (m_refLabel)
        PlaceAt(m_refLabel->WorldRect().width);
}

void AlignAroundGO::Describe(TypeBuilder<AlignAroundGO>& type) {
    type.Name("TQ_SnowboardGame.UI.AlignAroundGO").Base<Component>();
    type.Field("lhs", &AlignAroundGO::m_lhsText);
    type.Field("rhs", &AlignAroundGO::m_rhsText);
    type.Field("spaceBetween", &AlignAroundGO::m_spaceBetween);
    type.Field("iPadOffset", &AlignAroundGO::m_iPadOffset);
    type.Field("iPhoneOffset", &AlignAroundGO::m_iPhoneOffset);
    type.Field("useOffset", &AlignAroundGO::m_useOffset);
}

void AlignAroundGO::OnCreate() {
    // Comes before Reposition, which centres the labels on this object's world x. The offset
    // replaces the local x and applies even when a label is missing.
    if (m_useOffset) {
        const bool tablet =
            SnowboardConst::GAME_UI == UIType::UIIpad || SnowboardConst::GAME_UI == UIType::UIIpadRetina;
        Vector3 position = GetTransform().LocalPosition();
        position.x = tablet ? m_iPadOffset : m_iPhoneOffset;
        GetTransform().SetLocalPosition(position);
    }
    if (!m_lhsText || !m_rhsText)
        return;
    SetColumn(*m_lhsText, kLeftColumn);
    SetColumn(*m_rhsText, kRightColumn);
    m_lhsText->textChanged.Subscribe(this, &AlignAroundGO::Reposition);
    m_rhsText->textChanged.Subscribe(this, &AlignAroundGO::Reposition);
    Reposition();
}

void AlignAroundGO::Reposition() {
    if (!m_lhsText || !m_rhsText)
        return;
    // Widths 0.3 and 0.5 with a space of 0.1 give a half of 0.45. The left label then covers -0.45
    // to -0.15 and the right one -0.05 to 0.45, which leaves the 0.1 between them.
    const float half = (m_lhsText->WorldRect().width + m_rhsText->WorldRect().width + m_spaceBetween) / 2;
    SetWorldX(*m_lhsText, WorldX(*this) - half);
    SetWorldX(*m_rhsText, WorldX(*this) + half);
}

void AlignButtonWithLabel::Describe(TypeBuilder<AlignButtonWithLabel>& type) {
    type.Name("TQ_SnowboardGame.UI.AlignButtonWithLabel").Base<LabelNeighbour>();
    type.Field("isActive", &AlignButtonWithLabel::m_isActive);
    type.Field("labelAnchor", &AlignButtonWithLabel::m_labelAnchor);
}

void AlignButtonWithLabel::OnCreate() {
    if (m_refLabel) {
        m_refLabel->textChanged.Subscribe(this, &AlignButtonWithLabel::Reposition);
        return;
    }
    // Without a reference the button stays where it is. The parent's name helps to find the object
    // in the scene.
    const SceneObject* parent = GetObject().Parent();
    Log::Error("m_refLabelGO is missing on {} under {}", Name(), parent ? parent->Name() : "no parent");
}

void AlignButtonWithLabel::Reposition() {
    const GuiSprite* button = GetComponent<GuiSprite>();
    if (!m_isActive || !m_refLabel || !button)
        return;
    constexpr float kShareOfLabel[] = {-1.0f, 0.5f, 1.0f}; // by the anchor's column
    // With a centred reference half its width lies on either side, so a label of 0.4 and a button
    // of 0.1 give a distance of 0.3.
    const float label = m_refLabel->WorldRect().width * kShareOfLabel[ColumnOf(m_labelAnchor)];
    PlaceAt(button->WorldRect().width + label);
}

} // namespace TQ_SnowboardGame::UI
