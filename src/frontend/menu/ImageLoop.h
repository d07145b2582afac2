#pragma once

#include "engine/scene/Component.h"

class GuiSprite;

namespace TQ_SnowboardGame::UI {

/// Cross-fades the pictures on its children "UIBackground0" to "UIBackground4", round and round.
class ImageLoop : public Component {
public:
    static void Describe(TypeBuilder<ImageLoop>& type);

    void OnBegin() override;
    void Tick() override;

private:
    void NextPicture();
    void ShowFade();

    float m_LoopTimeDelta = 5.0f; ///< seconds from the start of one fade to the next
    float m_FadeTime = 1.0f;
    float m_delay = 2.0f; ///< seconds before the first

    std::vector<Handle<GuiSprite>> m_PackedSprites; ///< in the order shown
    float m_fTimeDeltaSum = 0.0f;
    float m_fAlphaSum = 0.0f;
    std::size_t m_nCurIndex = 0; ///< fading in
    std::size_t m_nPrevIndex = 0;
};

} // namespace TQ_SnowboardGame::UI
