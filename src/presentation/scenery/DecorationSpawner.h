#pragma once

#include "engine/scene/Component.h"
#include "framework/quality/eQualityLevel.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame {

/// Puts a decoration in its own place, on devices that can afford it.
class DecorationSpawner : public Component {
public:
    static void Describe(TypeBuilder<DecorationSpawner>& type);

    Handle<SceneObject> decorationTemplate;
    eQualityLevel minLevelGeometryQuality = eQualityLevel::Med;

    void OnBegin() override;
};

} // namespace TQ_SnowboardGame
