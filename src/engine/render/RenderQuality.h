#pragma once

/// What the renderer trades for speed. A change shows in the next frame.
struct RenderQuality {
    /// Share of the screen's width and height that the world is drawn at. Orthographic cameras, and so the
    /// interface, always get every pixel.
    float renderScale = 1.0f;
    /// The most lines that the world is drawn with, however large the window grows; 0 for no limit.
    int maxWorldHeight = 0;
    /// Softens the world's jagged edges: by multisampling if there are samples, else with one cheap pass.
    bool smoothEdges = true;
    /// Counts as 0 on a software renderer, where multisampling would double the frame time.
    int antiAliasingSamples = 4;
    /// Ignored by software renderers.
    bool anisotropicFiltering = true;
    /// How many of the largest levels of every mipmapped texture go unused.
    int droppedMipLevels = 0;
    /// The most joints that move one vertex, 1 to 4.
    int skinWeights = 4;
    /// Scales the distances at which levels of detail change.
    float detailDistanceScale = 1.0f;

    static RenderQuality& Current();
};
