/*
 * Writes fixed light values into the global shader values at each activation. Nothing is put back
 * on deactivation, so they hold until other code sets them.
 */
#include "presentation/scenery/ResetShaderGlobals.h"

#include "engine/render/assets/ShaderValues.h"

namespace TQ_SnowboardGame {

void ResetShaderGlobals::Describe(TypeBuilder<ResetShaderGlobals>& type) {
    type.Name("TQ_SnowboardGame.ResetShaderGlobals").Base<Component>();
}

void ResetShaderGlobals::OnActivate() {
    constexpr Color kGrey{0.5f, 0.5f, 0.5f};
    ShaderValues& global = ShaderValues::Global();
    global.SetFloat("_DynamicLightingBrightness", -0.2f);
    global.SetColor("_UnlitCharacterMultiply", kGrey);
    global.SetColor("_AmbientColor", kGrey);
    global.SetColor("_SunColor", kWhite);
    // The last component is 0 because this is a direction and not a point.
    global.SetVector("_SunDirection", {-1.0f, -1.0f, -1.0f, 0.0f});
}

} // namespace TQ_SnowboardGame
