#pragma once

#include <limits>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace TQ_SnowboardGame {

/// A light that dazzles the lens. A FlareBatch draws it.
class LensFlare : public Component {
public:
    struct Element {
        static void Describe(TypeBuilder<Element>& type);

        std::string shape;     ///< of the atlas
        float position = 0.0f; ///< 0 at the light, 1 in the middle of the screen, 2 opposite the light
        Vector2 size{0.1f};    ///< in screen heights
        Color color;
    };

    static void Describe(TypeBuilder<LensFlare>& type);

    /// The active ones.
    static std::span<LensFlare* const> All();

    std::vector<Element> elements;
    LayerMask occluders = LayerMask::All();
    float fadeSeconds = 0.15f;
    /// Metres. A lamp's flare shrinks beyond the first and is gone at the second; the sun's does neither.
    float fullSizeDistance = std::numeric_limits<float>::max();
    float reach = std::numeric_limits<float>::max();

    /// Starts dark again.
    void Reinitialize() { m_brightness = 0.0f; }
    /// Fades towards what that camera sees of the light.
    void Update(const Camera& camera, float seconds);
    float Brightness() const { return m_brightness; }
    /// The share of their size at which the elements show.
    float Scale() const { return m_scale; }
    /// From -1 to 1 across and up the screen.
    Vector2 ScreenPosition() const { return m_screenPosition; }

    void OnActivate() override;
    void OnDeactivate() override;

private:
    bool IsHiddenFrom(Vector3 eye) const;

    float m_brightness = 0.0f;
    float m_scale = 1.0f;
    Vector2 m_screenPosition;
};

} // namespace TQ_SnowboardGame
