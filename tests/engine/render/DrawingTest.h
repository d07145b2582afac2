/*
 * Provides a fixture that draws a small scene into an offscreen window and lets tests ask for the
 * colour at a point of the world. A test places objects, calls Draw and then reads Seen or the
 * stored picture, which stays as it was until the next Draw.
 */
#pragma once

#include "engine/render/Camera.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/Types.h"
#include "engine/render/Window.h"
#include "engine/render/assets/Material.h"
#include "engine/render/renderers/MeshRenderer.h"
#include "support/EngineTest.h"

inline constexpr Pixel kRedPixel{255, 0, 0};
inline constexpr Pixel kGreenPixel{0, 255, 0};
inline constexpr Pixel kBluePixel{0, 0, 255};
inline constexpr Pixel kBlackPixel{0, 0, 0};

// GoogleTest finds this by argument-dependent lookup and prints a failed comparison as #RRGGBBAA.
inline void PrintTo(const Pixel& pixel, std::ostream* out) {
    *out << fmt::format("#{:02X}{:02X}{:02X}{:02X}", pixel.r, pixel.g, pixel.b, pixel.a);
}

/// An offscreen window of 200 x 100 with a black background. Its camera, 10 m before the origin, is orthographic and
/// shows x from -10 to 10 and y from -5 to 5.
class DrawingTest : public EngineTest {
protected:
    DrawingTest() {
        RegisterRenderTypes();
        // Comparing exact colours needs hard edges. Tests about smoothing switch it on themselves.
        RenderQuality::Current().smoothEdges = false;
        m_camera = Make(R"({"position": [0, 0, -10], "components": {"Camera": {"orthographic": true}}})")
                       .GetComponent<Camera>();
    }

    void Draw() {
        m_engine->Frame(kFrame, true);
        m_picture = m_window.ReadFrame();
    }

    /// Where the last frame shows that point of the world.
    Pixel Seen(float x, float y, float z = 0.0f) const {
        // Screen y counts up from the bottom, image rows down from the top. With the starting
        // camera, world (-6, 1.5) is at screen (40, 65), so column 40 and row 100 - 1 - 65 = 34.
        // The camera is asked at the time of the call, so changing it after Draw shifts the
        // lookup.
        const Vector3 screen = m_camera->WorldToScreenPoint({x, y, z});
        return m_picture.At(FloorToInt(screen.x), m_picture.Height() - 1 - FloorToInt(screen.y));
    }

    static std::shared_ptr<Material> Flat(std::string_view color, std::string_view state = "{}") {
        return Material::FromJson(Json::Map(
            {{"shader", "Shaders/Unlit"}, {"state", Json::Parse(state)}, {"values", Json::Map({{"_Color", color}})}}));
    }

    MeshRenderer& Square(std::shared_ptr<Material> material, Vector3 position, Vector3 scale = Vector3(2.0f)) {
        auto& square =
            *Make(R"({"components": {"MeshRenderer": {"mesh": "Meshes/Quad"}}})").GetComponent<MeshRenderer>();
        square.material = std::move(material);
        square.GetTransform().SetPosition(position);
        square.GetTransform().SetLocalScale(scale);
        return square;
    }

    // Members are built before the constructor body runs, so the window exists by the time the
    // camera is made.
    Window m_window{{.width = 200, .height = 100, .offscreen = true}};
    Handle<Camera> m_camera;
    Image m_picture;
};
