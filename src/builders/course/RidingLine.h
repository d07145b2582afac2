#pragma once

#include <vector>

#include "engine/scene/Component.h"

/// The way down a course and what there is to ride on it, for whoever rides by program.
class RidingLine : public Component {
public:
    /// Metres between points, measured on the level like every `distance`.
    static constexpr float kSpacing = 2.0f;

    enum class Kind { Kicker, Rail, Pipe, Letter, Snowflake, Obstacle };

    struct Point {
        static void Describe(TypeBuilder<Point>& type);

        Vector3 position; ///< on the snow, in the middle of the piste
        float width = 0.0f;
    };

    struct Feature {
        static void Describe(TypeBuilder<Feature>& type);

        Kind kind = Kind::Kicker;
        float distance = 0.0f; ///< from the start to where it begins
        float offset = 0.0f;   ///< to the right of the line
        float length = 0.0f;
        float width = 0.0f;
        Vector3 position; ///< where it begins
        Vector3 end;      ///< a kicker's lip, a rail's or a pipe's lower end; otherwise the same
    };

    static void Describe(TypeBuilder<RidingLine>& type);

    std::vector<Point> points;     ///< from the start to a little beyond the finish
    std::vector<Feature> features; ///< by distance
    float finishDistance = 0.0f;
};

EnumNames DescribeEnum(RidingLine::Kind);
