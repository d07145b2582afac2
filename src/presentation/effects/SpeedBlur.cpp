/*
 * Keeps a running picture in accumTexture, blends each new frame into it and shows the result. The
 * share handed to the material comes from how far the camera's transform has moved since the last
 * processed frame. The running picture starts over from the current frame whenever it is missing,
 * out of date or of the wrong size.
 */
#include "presentation/effects/SpeedBlur.h"

#include <utility>

#include "engine/render/Graphics.h"
#include "engine/render/assets/Material.h"
#include "engine/render/assets/RenderTexture.h"
#include "framework/quality/TQQualitySettings.h"

namespace TQ_SnowboardGame {

namespace {

const ShaderName kBlurAmount = "_BlurAmmount";

} // namespace

void SpeedBlur::Describe(TypeBuilder<SpeedBlur>& type) {
    type.Name("TQ_SnowboardGame.SpeedBlur").Base<ImageEffect>();
    type.Field("maxBlurAmount", &SpeedBlur::maxBlurAmount);
    type.Field("maxBlurSpeed", &SpeedBlur::maxBlurSpeed);
    type.Field("extraBlur", &SpeedBlur::extraBlur);
}

float SpeedBlur::BlurAmount(float distance, float seconds) const {
    // Moving 0.3 metres in 0.03 seconds is 10 metres a second, half of maxBlurSpeed, so the
    // defaults give 0.425. The test on seconds also prevents a division by zero.
    return seconds > 0.0f && distance > 0.0f ? Lerp(0.0f, maxBlurAmount, distance / maxBlurSpeed / seconds) : 0.0f;
}

void SpeedBlur::OnBegin() {
    if (TQQualitySettings::effectsQuality <= eQualityLevel::Med) {
        SetEnabled(false);
        return;
    }
    ImageEffect::OnBegin();
    // Keeps the first measured distance from being counted from the world's origin.
    previousPosition = GetTransform().Position();
}

void SpeedBlur::OnDeactivate() {
    ImageEffect::OnDeactivate();
    // The next processed frame finds no texture and makes both again.
    accumTexture.reset();
    m_quarter.reset();
}

void SpeedBlur::OnPostProcess(const RenderTexture& source, RenderTexture* destination) {
    // After frames that were not drawn, the old picture shows some other place.
    const bool continues = std::exchange(m_lastFrame, Time::FrameCount()) + 1 == Time::FrameCount();
    if (!continues || !accumTexture || accumTexture->Width() != source.Width() ||
        accumTexture->Height() != source.Height())
        StartAccumulating(source);
    if (extraBlur) {
        // Shrinking to a quarter of each side and stretching back loses fine detail. It acts on
        // the stored picture, so older traces are softened again every frame.
        Graphics::Blit(*accumTexture, m_quarter.get());
        Graphics::Blit(*m_quarter, accumTexture.get());
    }

    const Vector3 position = GetTransform().Position();
    GetMaterial().SetFloat(kBlurAmount, BlurAmount(Distance(position, previousPosition), Time::Delta()));
    previousPosition = position;

    Graphics::Blit(source, accumTexture.get(), &GetMaterial());
    Graphics::Blit(*accumTexture, destination);
}

void SpeedBlur::StartAccumulating(const RenderTexture& source) {
    accumTexture = std::make_shared<RenderTexture>(source.Width(), source.Height(), false);
    // Made together with accumTexture, so that their sizes stay matched after a change of
    // resolution.
    m_quarter = std::make_shared<RenderTexture>(source.Width() / 4, source.Height() / 4, false);
    Graphics::Blit(source, accumTexture.get());
}

} // namespace TQ_SnowboardGame
