/*
 * Runs a timed cross-fade over a list of sprites with two indices, one fading out and one fading
 * in. OnBegin collects the sprites and prepares the first pair; Tick waits out the delay, then
 * advances the pair and the fade.
 */
#include "frontend/menu/ImageLoop.h"

#include "engine/gui/GuiSprite.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

void ImageLoop::Describe(TypeBuilder<ImageLoop>& type) {
    type.Name("TQ_SnowboardGame.UI.ImageLoop").Base<Component>();
    type.Field("loopTimeDelta", &ImageLoop::m_LoopTimeDelta);
    type.Field("fadeTime", &ImageLoop::m_FadeTime);
    type.Field("delay", &ImageLoop::m_delay);
}

void ImageLoop::OnBegin() {
    // This is the display order. Missing children are skipped, so the list can be shorter than
    // five.
    for (const int number : {1, 3, 4, 0, 2}) {
        if (GuiSprite* picture = Utils::FindPart<GuiSprite>(&GetObject(), fmt::format("UIBackground{}", number)))
            m_PackedSprites.push_back(picture);
    }
    // A fade needs two pictures, and disabling also keeps Tick from reaching the modulo by an
    // empty list's size.
    if (m_PackedSprites.size() < 2)
        SetEnabled(false);
    else
        NextPicture();
}

void ImageLoop::Tick() {
    if (m_delay > 0.0f) {
        m_delay -= Time::Delta();
        return;
    }
    m_fTimeDeltaSum += Time::Delta();
    if (m_fTimeDeltaSum >= m_LoopTimeDelta) {
        // Keeping the remainder stops the rhythm from drifting: at 5.02 of 5 seconds, 0.02 carries
        // over.
        m_fTimeDeltaSum -= m_LoopTimeDelta;
        NextPicture();
    }
    m_fAlphaSum = m_FadeTime > 0.0f ? Clamp01(m_fAlphaSum + Time::Delta() / m_FadeTime) : 1.0f;
    ShowFade();
}

void ImageLoop::NextPicture() {
    // With three pictures and current index 2, previous becomes 2 and current 0.
    m_nPrevIndex = std::exchange(m_nCurIndex, (m_nCurIndex + 1) % m_PackedSprites.size());
    m_fAlphaSum = 0.0f;
    for (std::size_t index = 0; index < m_PackedSprites.size(); ++index)
        m_PackedSprites[index]->Hide(index != m_nPrevIndex && index != m_nCurIndex);
    ShowFade();
}

void ImageLoop::ShowFade() {
    m_PackedSprites[m_nPrevIndex]->tint = kWhite.WithAlpha(1.0f - m_fAlphaSum);
    m_PackedSprites[m_nCurIndex]->tint = kWhite.WithAlpha(m_fAlphaSum);
}

} // namespace TQ_SnowboardGame::UI
