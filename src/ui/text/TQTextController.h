#pragma once

#include "engine/scene/Component.h"

class GuiText;

namespace TQ_SnowboardGame::UI {

/// Fits the label on its object to its maximum width, and draws copies of it behind it as a shadow or an outline.
class TQTextController : public Component {
public:
    enum class eWrapMode { newline, cutbeginning, cutend };
    enum class eFontEffect { none, shadow, outline4, outline8 };

    static constexpr char EFFECT_ROOT_NAME[] = "EFFECT";
    static constexpr float EFFECT_Z_OFFSET = 0.5f;

    static void Describe(TypeBuilder<TQTextController>& type);

    void OnCreate() override;
    void LateTick() override;

    void UpdateText();
    /// The copies keep their own colour, and take this one's opacity.
    void SetColor(Color color);

    /// In the label's units. A maximum of 0 means that it is not fitted.
    float TextWidth() const;
    float TextHeight() const;
    float MaxWidth() const;

    eWrapMode m_wrapMode = eWrapMode::newline;
    eFontEffect m_effect = eFontEffect::none;
    Color m_effectColor = kBlack;
    Vector2 m_effectOffset{0.1f, -0.1f};

private:
    bool VerifyMembers();
    void RebuildEffect();
    void UpdateEffect();
    void FollowLabel();

    Handle<GuiText> m_label;
    std::string m_source;      ///< the text that was last fitted
    std::string m_wrappedText; ///< and what became of it
    float m_lastMaxWidth = 0.0f;
    std::vector<Handle<GuiText>> m_effectMeshes;
};

EnumNames DescribeEnum(TQTextController::eWrapMode);
EnumNames DescribeEnum(TQTextController::eFontEffect);

} // namespace TQ_SnowboardGame::UI
