#pragma once

// Components that keep a neighbour beside a text whose length changes. They move things along the world's x axis.

#include "engine/gui/GuiText.h"

namespace TQ_SnowboardGame::UI {

enum class eLabelAlign { Before, After };
EnumNames DescribeEnum(eLabelAlign);

/// Keeps its object before or after a reference label.
class LabelNeighbour : public Component {
public:
    static void Describe(TypeBuilder<LabelNeighbour>& type);

    void OnActivate() override { Reposition(); }
    /// By now a screen has been stretched to the window, which changes what a local offset is worth.
    void OnBegin() override { Reposition(); }

protected:
    virtual void Reposition() = 0;
    /// `distance` is from the reference's position, without the forced offset.
    void PlaceAt(float distance);

    eLabelAlign m_align = eLabelAlign::After;
    Handle<GuiText> m_refLabel;

private:
    float m_forcedOffset = 0.0f;
};

/// Puts the label on its object before or after a reference label.
class AlignAfterLabel : public LabelNeighbour {
public:
    static void Describe(TypeBuilder<AlignAfterLabel>& type);

    void OnCreate() override;

private:
    void Reposition() override;
};

/// Centres two labels side by side on its object.
class AlignAroundGO : public Component {
public:
    static void Describe(TypeBuilder<AlignAroundGO>& type);

    void OnCreate() override;
    void OnBegin() override { Reposition(); }

private:
    void Reposition();

    Handle<GuiText> m_lhsText;
    Handle<GuiText> m_rhsText;
    float m_spaceBetween = 0.0f;
    float m_iPadOffset = -0.1066f;
    float m_iPhoneOffset = -0.3f;
    bool m_useOffset = true;
};

/// Puts the button on its object before or after a reference label.
class AlignButtonWithLabel : public LabelNeighbour {
public:
    static void Describe(TypeBuilder<AlignButtonWithLabel>& type);

    void OnCreate() override;

private:
    void Reposition() override;

    bool m_isActive = true;
    GuiPivot m_labelAnchor = GuiPivot::Center; ///< the one that the reference is laid out with
};

} // namespace TQ_SnowboardGame::UI
