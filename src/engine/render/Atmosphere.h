#pragma once

#include "engine/scene/Component.h"

struct FogSettings {
    static void Describe(TypeBuilder<FogSettings>& type);

    bool enabled = false;
    Color color{0.75f, 0.85f, 0.95f, 1.0f};
    float start = 50.0f; ///< metres from the camera
    float end = 500.0f;
    float density = 1.0f; ///< how much it hides from `end` on
};

/// A scene's fog and ambient light. It applies them when activated and takes the fog away when deactivated.
class Atmosphere : public Component {
public:
    static void Describe(TypeBuilder<Atmosphere>& type);

    /// The fog in force. It may be changed, with or without an Atmosphere in the scene.
    static FogSettings& Fog();

    FogSettings fog;
    Color ambientColor{0.5f, 0.55f, 0.65f, 1.0f}; ///< "_AmbientColor": light from the sky
    Color bounceColor{0.5f, 0.52f, 0.56f, 1.0f};  ///< "_BounceColor": light from the ground

    void OnActivate() override;
    void OnDeactivate() override;
};
