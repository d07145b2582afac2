/*
 * Ties an effect's material to its active time: GetMaterial makes it on demand and OnDeactivate
 * drops it.
 */
#include "engine/render/ImageEffect.h"

#include "engine/render/assets/Material.h"
#include "engine/render/assets/Shader.h"

void ImageEffect::Describe(TypeBuilder<ImageEffect>& type) {
    type.Name("ImageEffect").Base<Component>();
    type.Field("shader", &ImageEffect::shader);
}

void ImageEffect::OnBegin() {
    if (!shader)
        SetEnabled(false);
}

void ImageEffect::OnDeactivate() {
    m_material.reset();
}

Material& ImageEffect::GetMaterial() {
    // A shader assigned after this point is not picked up until the effect has been deactivated
    // and used again.
    if (!m_material)
        m_material = std::make_shared<Material>(shader);
    return *m_material;
}
