#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"

class DrawList;
class Material;
class RenderTexture;
class Texture;

struct RenderStats {
    int triangles = 0;
    int drawCalls = 0;
};

/// Drawing outside the renderers. In a frame that is not drawn, these calls do nothing.
class Graphics {
public:
    /// True throughout a frame that is drawn into a window.
    static bool IsDrawing();
    /// Of the last frame that was drawn.
    static const RenderStats& Stats();

    /// Stretches `source` over the whole of `destination` (null: the screen). A material gets it as "_MainTex".
    static void Blit(const Texture& source, RenderTexture* destination, const Material* material = nullptr);

    /// For OnAfterRender: a line one pixel wide, in world space, seen through the camera that has just drawn.
    static void DrawLine(Vector3 from, Vector3 to, Color color, const Material& material);

    /// Raised after the last camera of a drawn frame. What is added covers everything, in the order given;
    /// positions are screen pixels from the bottom left.
    static Event<DrawList&>& OnOverlay();
};
