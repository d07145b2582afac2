/*
 * Hands the component types of the renderer to RegisterTypes in a single call.
 */
#include "engine/render/Types.h"

#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/renderers/InstancedRenderer.h"
#include "engine/render/renderers/LodGroup.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "engine/render/renderers/ParticleRenderer.h"
#include "engine/render/renderers/ParticleSystem.h"
#include "engine/render/renderers/Projector.h"
#include "engine/render/renderers/SkinnedMeshRenderer.h"
#include "engine/render/renderers/TrailRenderer.h"

// ImageEffect and LightProbes are not in the list: both have a pure virtual method, so no object
// of exactly those types can be made.
void RegisterRenderTypes() {
    RegisterTypes<Atmosphere, Camera, InstancedRenderer, Light, LodGroup, MeshRenderer, ParticleRenderer,
                  ParticleSystem, Projector, SkinnedMeshRenderer, TrailRenderer>();
}
