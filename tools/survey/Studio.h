#pragma once

#include <optional>
#include <string>

#include "engine/render/Window.h"
#include "engine/scene/Engine.h"

class RidingLine;

/// Where the camera stands, from the riding line, and how it is turned from looking down it.
struct Viewpoint {
    /// From "ALONG[,ACROSS,HEIGHT,YAW,PITCH]". Throws ContentError.
    static Viewpoint FromJson(const Json& text);

    float along = 0.0f;
    float across = 0.0f;
    float height = 2.8f;
    float yaw = 0.0f;
    float pitch = 15.0f;
};

/// A rider frozen in front of the camera.
struct Sitter {
    static void Describe(TypeBuilder<Sitter>& type);

    std::string model;
    std::string outfit;
    std::string board;
    std::string clip;
    Vector3 position; ///< as the camera sees it
    Vector3 rotation;
};

struct Shot {
    static void Describe(TypeBuilder<Shot>& type);

    Viewpoint view;
    float fieldOfView = 60.0f;
    std::optional<Sitter> rider;
};

/// A course without the game round it, and a camera.
class Studio {
public:
    /// Pictures are drawn at twice their size and halved. Throws ContentError.
    Studio(std::string_view scene, int width, int height);

    Image Take(const Shot& shot);

private:
    void Aim(const Viewpoint& view);

    Window m_window;
    Engine m_engine{{}};
    Handle<RidingLine> m_line;
    Handle<Camera> m_camera;
};
