#pragma once

#include <map>

#include "engine/gui/GuiFrame.h"
#include "engine/gui/GuiLook.h"
#include "engine/scene/Component.h"

class GuiControl;
class GuiPainter;

/// Which point of an element lies at its position.
enum class GuiPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
EnumNames DescribeEnum(GuiPivot);

/// 0 is the left column and the top row, 2 the right column and the bottom row.
constexpr int ColumnOf(GuiPivot pivot) {
    return static_cast<int>(pivot) % 3;
}
constexpr int RowOf(GuiPivot pivot) {
    return static_cast<int>(pivot) / 3;
}
constexpr GuiPivot PivotAt(int column, int row) {
    return static_cast<GuiPivot>(row * 3 + column);
}
/// From (0, 0) at the bottom left to (1, 1).
constexpr Vector2 FractionOf(GuiPivot pivot) {
    return {ColumnOf(pivot) * 0.5f, 1.0f - RowOf(pivot) * 0.5f};
}

/// Something drawn: a sprite, a control or a text. It can be measured at any time, active or not, drawn or not.
class GuiElement : public Component {
public:
    static void Describe(TypeBuilder<GuiElement>& type);

    void OnActivate() override;
    void OnDeactivate() override;

    /// A hidden element is neither drawn nor pressed, but its object stays active. Its children still show, unless it
    /// is a control; Gui::Hide takes a whole subtree.
    void Hide(bool hidden) { m_hidden = hidden; }
    bool IsHidden() const { return m_hidden; }

    /// In local units.
    virtual Vector2 Size() const = 0;
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    /// In the object's local space, with the offset.
    Rect LocalRect() const;
    Vector2 CenterPoint() const { return LocalRect().Center(); }
    /// The same, but narrower for an element that does not widen with its screen.
    Rect LocalRectAsDrawn() const;
    /// Where it is really drawn, in world units and in screen pixels.
    Rect WorldRect() const;
    Rect ScreenRect() const;

    /// The area that it covers in the frame that DrawingFrame gives.
    virtual Rect Extent() const;
    /// The frame that it is drawn in, about its pivot, given the frame of its object.
    virtual GuiFrame DrawingFrame(const GuiFrame& object) const = 0;
    virtual void Draw(GuiPainter& painter, const GuiFrame& object, const GuiPaint& paint) const = 0;
    /// Its colours in the present state of `control`, the nearest one on its object or above, which may be null.
    GuiPaint Paint(const GuiControl* control) const;

    GuiPivot pivot = GuiPivot::Center;
    Vector2 at;     ///< where the pivot lies in the object's local space
    Vector2 offset; ///< added to that by code; the children stay where they are
    Color color;
    std::optional<Color> color2; ///< the far end of a gradient
    Color tint;                  ///< multiplies every colour, whatever the look
    float opacity = 1.0f;
    /// By state of the control: "Over", "Active", "Disabled", or a state of a toggle.
    std::map<std::string, GuiLook, std::less<>> looks;

protected:
    virtual GuiPaint BasePaint() const;

private:
    friend class GuiSystem;

    bool m_hidden = false;
    std::size_t m_place = 0; ///< among the active elements
};
