#pragma once

#include "engine/render/ImageEffect.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

/// Lets earlier frames linger in the picture, the more the faster the camera moves. Runs above Med effects quality.
class SpeedBlur : public ImageEffect {
public:
    static void Describe(TypeBuilder<SpeedBlur>& type);

    float maxBlurAmount = 0.85f;
    float maxBlurSpeed = 20.0f; ///< metres a second
    bool extraBlur = false;     ///< also softens what lingers

    /// The share of the old picture to keep; 0 when no time has passed.
    float BlurAmount(float distance, float seconds) const;

    void OnBegin() override;
    void OnDeactivate() override;
    void OnPostProcess(const RenderTexture& source, RenderTexture* destination) override;

private:
    void StartAccumulating(const RenderTexture& source);

    Vector3 previousPosition;
    std::shared_ptr<RenderTexture> accumTexture;
    std::shared_ptr<RenderTexture> m_quarter;
    int m_lastFrame = 0;
};

} // namespace TQ_SnowboardGame
