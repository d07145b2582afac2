#pragma once

#include "engine/scene/Component.h"

class GuiText;

namespace TQ_SnowboardGame::UI {

/// On a child of a label: a fattened copy of its text, drawn behind it.
class TQTextGlow : public Component {
public:
    static void Describe(TypeBuilder<TQTextGlow>& type);

    /// `spread` is how far the glow reaches, in ems.
    void Init(Color glowColor, float spread);
    void UpdateText();
    void Hide(bool isHidden);
    /// Multiplies the colour given to Init.
    void SetColor(Color color);

private:
    void InitTextGlow(Color glowColor, float spread);

    Handle<GuiText> m_parentText;
    Handle<GuiText> m_glowText;
};

} // namespace TQ_SnowboardGame::UI
