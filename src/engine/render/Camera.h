#pragma once

#include <array>
#include <memory>
#include <span>

#include "engine/render/View.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

class RenderTexture;
class Shader;

enum class CameraClear { Color, Depth, Nothing };

inline EnumNames DescribeEnum(CameraClear) {
    return {{"Color", CameraClear::Color}, {"Depth", CameraClear::Depth}, {"Nothing", CameraClear::Nothing}};
}

/// Draws the scene once a frame while enabled, looking along its object's forward axis; scale is ignored.
/// Its object's components get OnBeforeCull in every frame, drawn or not, and OnAfterRender in those drawn.
///
/// Screen points are pixels from the bottom left and viewport points run from 0 to 1. The z of both is the
/// distance in front of the camera.
class Camera : public Component {
public:
    static void Describe(TypeBuilder<Camera>& type);

    /// The first enabled camera tagged "MainCamera"; else the first perspective one that draws to the screen.
    static Camera* Main();
    /// The enabled cameras, in the order they were enabled. Enabling or disabling one ends the span's life.
    static std::span<Camera* const> All();

    bool orthographic = false;
    float fieldOfView = 60.0f;     ///< vertical, degrees
    float orthographicSize = 5.0f; ///< half the height shown
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    float depth = 0.0f; ///< cameras draw from the lowest depth to the highest
    LayerMask cullingMask = LayerMask::All();
    std::array<float, Layers::kCount> layerCullDistances{}; ///< 0 leaves a layer to the far plane
    CameraClear clear = CameraClear::Color;
    Color backgroundColor = kBlack;
    std::shared_ptr<RenderTexture> targetTexture; ///< null draws to the screen

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    View GetView() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// Starts on the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    /// Draws at once, enabled or not; nothing happens in a frame that is not drawn. With a replacement shader,
    /// every object is drawn with that in place of its material's.
    void Render(const Shader* replacement = nullptr);

    void OnActivate() override;
    void OnDeactivate() override;

private:
    /// Half the width and height that are in view at that distance.
    Vector2 HalfExtentsAt(float distance) const;
};
