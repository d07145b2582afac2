#pragma once

#include "builders/course/CentreLine.h"

/// A place on the mountain, in metres: down the centre line from the start, and to the right of it.
struct Spot {
    float along = 0.0f;
    float across = 0.0f;
};

/// The shape of a course's mountain, as functions of a Spot. Any thread may ask.
class Terrain : public Asset {
public:
    /// How far beyond the edge of the piste a rider can go.
    static constexpr float kVerge = 13.0f;

    Terrain(const CourseDescription& course, const std::vector<Feature>& features);

    /// From the start to the finish.
    float Length() const { return m_length; }
    Station StationAt(float along) const { return m_line.At(along); }
    /// Where a feature stands, or is after `further` metres.
    Spot SpotOf(const Feature& feature, float further = 0.0f) const;

    Vector3 Point(Spot spot) const;
    Vector3 Normal(Spot spot) const;
    /// Upright, facing down the centre line.
    Quaternion Facing(float along) const;
    /// The spot above or below a point.
    Spot Locate(Vector3 point) const;

    /// Metres outside the piste; negative on it.
    float BeyondEdge(Spot spot) const { return std::abs(spot.across) - m_line.At(spot.along).halfWidth; }
    bool IsReachable(Spot spot, float margin = 0.0f) const;
    /// How thickly trees stand there, 0..1. `point` is the spot's.
    float Woodland(Spot spot, Vector3 point) const;

private:
    struct Mound {
        Spot top;
        Vector2 reach; ///< across and along
        float height;
    };

    static Vector2 Plan(const Station& station, float across);
    float Verges(const Station& station, float across, Vector2 place) const;
    float Mounds(Spot spot) const;
    /// Metres from the part of the mountain that the course shapes.
    float Remoteness(Spot spot) const;

    CentreLine m_line;
    float m_length;
    Vector2 m_noiseOrigin;
    std::vector<Mound> m_mounds;
};
