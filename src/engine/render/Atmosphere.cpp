/*
 * Copies a scene's fog into the render system and its ambient colours into the global shader
 * values when the component is activated, so later edits to its fields have no effect until it is
 * activated again.
 */
#include "engine/render/Atmosphere.h"

#include "engine/render/RenderSystem.h"
#include "engine/render/assets/ShaderValues.h"

void FogSettings::Describe(TypeBuilder<FogSettings>& type) {
    type.Name("FogSettings");
    type.Field("enabled", &FogSettings::enabled);
    type.Field("color", &FogSettings::color);
    type.Field("start", &FogSettings::start);
    type.Field("end", &FogSettings::end);
    type.Field("density", &FogSettings::density);
}

void Atmosphere::Describe(TypeBuilder<Atmosphere>& type) {
    type.Name("Atmosphere").Base<Component>();
    type.Field("fog", &Atmosphere::fog);
    type.Field("ambientColor", &Atmosphere::ambientColor);
    type.Field("bounceColor", &Atmosphere::bounceColor);
}

FogSettings& Atmosphere::Fog() {
    return RenderSystem::Get().fog;
}

void Atmosphere::OnActivate() {
    Fog() = fog;
    ShaderValues::Global().SetColor("_AmbientColor", ambientColor);
    ShaderValues::Global().SetColor("_BounceColor", bounceColor);
}

// Puts back the default fog, which is disabled; the two colours stay as they were set.
void Atmosphere::OnDeactivate() {
    Fog() = {};
}
