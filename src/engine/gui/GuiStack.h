#pragma once

#include "engine/gui/GuiElement.h"

/// Lines up the active children of its object in a column, a row or a grid, starting at the object's position.
class GuiStack : public Component {
public:
    static void Describe(TypeBuilder<GuiStack>& type);

    void OnActivate() override { Apply(); }
    void LateTick() override { Apply(); }
    void Apply();

private:
    void PlaceByStep();
    void PlaceBySize();

    Vector2 m_step;    ///< from each child to the next; zero packs them by their own sizes instead
    int m_perLine = 0; ///< with a step: how many children before the next line; 0 for one line
    Vector2 m_lineStep;
    bool m_horizontal = false; ///< when packing: rightwards instead of downwards
    float m_gap = 0.0f;        ///< when packing
    float m_align = 0.0f;      ///< which part of the line lies at the object: 0 its start, 0.5 its middle, 1 its end
};
