#pragma once

#include "builders/course/RidingLine.h"

/// A place on a course: metres down its middle line, and metres to the right of it.
struct CoursePlace {
    float distance = 0.0f;
    float offset = 0.0f;
};

/// The way down a course that takes in the most kickers, rails and pickups without a sharp turn or a collision.
class Route {
public:
    using Feature = RidingLine::Feature;

    /// `letterWorth` weighs a letter against a kicker or a rail, each worth 3.
    Route(const RidingLine& line, float letterWorth);

    CoursePlace Locate(Vector3 position) const;
    /// On the route, at that distance.
    Vector3 PointAt(float distance) const;
    /// The level direction of the course's middle line.
    Vector3 HeadingAt(float distance) const;

    /// The first feature of that kind on the route that does not lie behind; null when there is none.
    const Feature* Next(RidingLine::Kind kind, float distance) const;

private:
    /// A stretch to be ridden at one offset.
    struct Stop {
        float begin = 0.0f;
        float end = 0.0f;
        float offset = 0.0f;
        float worth = 0.0f;
        std::optional<Feature> feature;
    };

    static std::vector<Stop> PossibleStops(const RidingLine& line, float letterWorth);
    static float CostOfGoing(const Stop& from, const Stop& to, const RidingLine& line);
    std::size_t SegmentAt(float distance) const;
    float OffsetAt(float distance) const;

    std::vector<RidingLine::Point> m_points;
    std::vector<Stop> m_stops;
};
