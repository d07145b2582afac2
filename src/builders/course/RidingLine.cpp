/*
 * Registers the riding line, its points and its features under the names by which their fields are
 * described.
 */
#include "builders/course/RidingLine.h"

// The names are written out by hand, so a new kind needs its own entry here.
EnumNames DescribeEnum(RidingLine::Kind) {
    using enum RidingLine::Kind;
    return {{"Kicker", Kicker}, {"Rail", Rail},           {"Pipe", Pipe},
            {"Letter", Letter}, {"Snowflake", Snowflake}, {"Obstacle", Obstacle}};
}

void RidingLine::Point::Describe(TypeBuilder<Point>& type) {
    type.Field("position", &Point::position).Field("width", &Point::width);
}

void RidingLine::Feature::Describe(TypeBuilder<Feature>& type) {
    type.Field("kind", &Feature::kind).Field("distance", &Feature::distance).Field("offset", &Feature::offset);
    type.Field("length", &Feature::length).Field("width", &Feature::width);
    type.Field("position", &Feature::position).Field("end", &Feature::end);
}

void RidingLine::Describe(TypeBuilder<RidingLine>& type) {
    // The described name is separate from the C++ one, so renaming the class leaves it unchanged.
    type.Name("Course.RidingLine").Base<Component>();
    type.Field("points", &RidingLine::points).Field("features", &RidingLine::features);
    type.Field("finishDistance", &RidingLine::finishDistance);
}
