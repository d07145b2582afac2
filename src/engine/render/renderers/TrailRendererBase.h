#pragma once

#include <span>
#include <vector>

#include "engine/core/Curve.h"
#include "engine/render/renderers/Renderer.h"

struct TrailSettings {
    static void Describe(TypeBuilder<TrailSettings>& type);

    float lifetime = 1.0f; ///< seconds that a point lasts
    float opacity = 1.0f;
    Color color = kWhite;
    Curve alphaOverLife{{0.0f, 1.0f}, {1.0f, 0.0f}}; ///< a factor, over 0..1
    float width = 1.0f;
    Curve widthOverLife{{0.0f, 1.0f}};
    bool simpleSize = false;         ///< ignores `widthOverLife`
    bool useForwardOverride = false; ///< the ribbon lies across each point's forward, instead of facing the camera
    Vector3 forwardOverride = kForward;
    float textureLength = 1.0f; ///< metres of trail to one repeat of v; u runs across
};

/// The trail keeps points by value. `width` and `tint` are for subclasses that give each point its own.
struct TrailPoint {
    Vector3 position;
    Vector3 forward = kForward;
    float width = 1.0f;
    Vector3 tint;
    float age = 0.0f;
    float distance = 0.0f;     ///< along its stroke
    bool startsStroke = false; ///< not joined to the point before it
};

/// Draws a fading ribbon through points. Each spell of emission is a stroke of its own.
/// A subclass decides when a point is added.
class TrailRendererBase : public Renderer {
public:
    static void Describe(TypeBuilder<TrailRendererBase>& type);

    TrailSettings settings;
    bool emit = false; ///< a request, which the next Tick follows

    bool IsEmitting() const { return m_emitting; }
    /// Oldest first.
    std::span<const TrailPoint> Points() const { return m_points; }
    /// Moves the whole trail.
    void Translate(Vector3 offset);
    /// Removes every point.
    virtual void Reset();

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    void OnCreate() override;
    void Tick() override;

protected:
    /// Of the stroke being drawn; null when it has none yet.
    const TrailPoint* NewestPoint() const;
    void MoveNewestPoint(Vector3 position);

    virtual void AddPoint(TrailPoint point, Vector3 position);
    virtual void OnStartEmit() {}
    virtual void OnTranslate(Vector3 /*offset*/) {}
    /// The oldest point makes way when there would be more.
    virtual int GetMaxNumberOfPoints() const = 0;
    /// `life` runs from 0 for a new point to 1.
    virtual Color GetPointColor(const TrailPoint& point, float life) const;
    virtual float GetVertWidth(const TrailPoint& point, float life) const;

private:
    void SubmitStroke(DrawList& list, std::span<const TrailPoint> stroke) const;

    std::vector<TrailPoint> m_points;
    bool m_emitting = false;
    bool m_strokeOpen = false;
};
