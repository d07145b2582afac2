#pragma once

#include "engine/render/LightProbes.h"

class Terrain;
class Texture;

/// Lets riders darken in the shadows that are baked into the piste.
class GroundShadows : public LightProbes {
public:
    static void Describe(TypeBuilder<GroundShadows>& type);

    float SunVisibility(Vector3 position) const override;

private:
    std::shared_ptr<Terrain> m_terrain;
    std::shared_ptr<Texture> m_map;
};
