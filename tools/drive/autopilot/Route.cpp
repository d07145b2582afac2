/*
 * Plans a lane down the course and then answers questions about it. The constructor turns the
 * features into stops, each a stretch to be ridden at one offset, and keeps the chain with the
 * best worth less cost. Locate maps a world position to distance and offset, PointAt maps a
 * distance back to a point on the planned lane, and Next finds what the chain has ahead.
 */
#include "drive/autopilot/Route.h"

namespace {

using Kind = RidingLine::Kind;

// Metres.
constexpr float kRunUp = 12.0f;  ///< ridden straight before a kicker or a rail
constexpr float kLineUp = 6.0f;  ///< before and after a letter, or the corner would be cut
constexpr float kFlight = 32.0f; ///< after a kicker, in which there is no steering
constexpr float kBerth = 2.0f;   ///< kept clear of whatever is not ridden
constexpr float kSameLane = 1.0f;

constexpr float kSteepestTraverse = 0.3f; ///< metres across for each metre down
constexpr float kCostOfCollision = 100.0f;
// 100 m across costs as much as a snowflake is worth, so this mostly decides between otherwise
// similar chains.
constexpr float kCostOfMetreAcross = 0.01f;
// Finite, so that every stop still gets a predecessor and the walk back from the finish reaches
// the start.
constexpr float kImpossible = 1e6f;

Vector3 Levelled(Vector3 v) {
    return ProjectOnPlane(v, kUp);
}

bool IsInTheWay(const RidingLine::Feature& feature) {
    return feature.kind == Kind::Obstacle || feature.kind == Kind::Rail || feature.kind == Kind::Kicker;
}

/// Whether a straight run between the two places touches the feature.
bool Crosses(CoursePlace from, CoursePlace to, const RidingLine::Feature& feature) {
    const float first = std::max(from.distance, feature.distance);
    const float last = std::min(to.distance, feature.distance + feature.length);
    if (first > last)
        return false;
    const auto beside = [&](float distance) {
        return Lerp(from.offset, to.offset, InverseLerp(from.distance, to.distance, distance)) - feature.offset;
    };
    // Half the berth, while the stops beside an obstacle keep all of it. For one 4 m wide the
    // reach is 3 m and those stops lie 4 m out, so passing there is no collision.
    const float reach = feature.width / 2.0f + kBerth / 2.0f;
    // The run is straight, so its extremes are at the two ends. It misses when both lie beyond the
    // same edge; ends on opposite sides mean that it cuts through.
    return std::min(beside(first), beside(last)) < reach && std::max(beside(first), beside(last)) > -reach;
}

} // namespace

/// The best chain of stops from the start to the finish, by dynamic programming.
Route::Route(const RidingLine& line, float letterWorth) : m_points(line.points) {
    std::vector<Stop> stops = PossibleStops(line, letterWorth);
    std::vector<float> bestWorth(stops.size(), std::numeric_limits<float>::lowest());
    std::vector<std::size_t> cameFrom(stops.size(), 0);
    bestWorth.front() = 0.0f;
    for (std::size_t to = 1; to < stops.size(); ++to) {
        // Stops are in order, so bestWorth[from] is final by the time it is used here.
        for (std::size_t from = 0; from < to; ++from) {
            const float worth = bestWorth[from] + stops[to].worth - CostOfGoing(stops[from], stops[to], line);
            if (worth > bestWorth[to]) {
                bestWorth[to] = worth;
                cameFrom[to] = from;
            }
        }
        // A pickup over a kicker does not end the flight.
        stops[to].end = std::max(stops[to].end, stops[cameFrom[to]].end);
    }

    for (std::size_t index = stops.size() - 1; index > 0; index = cameFrom[index])
        m_stops.push_back(stops[index]);
    m_stops.push_back(stops.front());
    std::ranges::reverse(m_stops);
}

/// From the start to the finish, in order.
std::vector<Route::Stop> Route::PossibleStops(const RidingLine& line, float letterWorth) {
    std::vector<Stop> stops;
    for (const Feature& feature : line.features) {
        const float begin = feature.distance;
        const float end = begin + feature.length;
        switch (feature.kind) {
        // The lane is held through run-up and flight: a kicker at 100 m, 10 m long, fixes the
        // offset from 88 to 142 m.
        case Kind::Kicker: stops.push_back({begin - kRunUp, end + kFlight, feature.offset, 3.0f, feature}); break;
        case Kind::Rail: stops.push_back({begin - kRunUp, end + kRunUp, feature.offset, 3.0f, feature}); break;
        // Worth as much as a collision costs, so the plan rarely gives up a pipe.
        case Kind::Pipe: stops.push_back({begin, end, feature.offset, kCostOfCollision, feature}); break;
        case Kind::Letter:
            stops.push_back({begin - kLineUp, begin + kLineUp, feature.offset, letterWorth, feature});
            break;
        case Kind::Snowflake: stops.push_back({begin, begin, feature.offset, 1.0f, feature}); break;
        case Kind::Obstacle:
            // One stop on each side lets the chain pass either way. They carry no feature, so Next
            // skips them.
            for (const float side : {-1.0f, 1.0f})
                stops.push_back({begin, end, feature.offset + side * (feature.width / 2.0f + kBerth)});
            break;
        }
    }
    std::ranges::stable_sort(stops, {}, &Stop::begin);
    // Added after the sort, because a run-up can begin before 0: a kicker at 5 m begins at -7 m
    // and would otherwise come ahead of the start.
    stops.insert(stops.begin(), Stop());
    stops.push_back({line.finishDistance, line.finishDistance});
    return stops;
}

float Route::CostOfGoing(const Stop& from, const Stop& to, const RidingLine& line) {
    const float across = std::abs(to.offset - from.offset);
    // Crossing 6 m takes at least 20 m of course. Where two stops overlap the room is negative, so
    // they can be chained only if their offsets differ by 1 m or less.
    if (across > kSameLane && across > (to.begin - from.end) * kSteepestTraverse)
        return kImpossible;
    const auto collisions = std::ranges::count_if(line.features, [&](const Feature& feature) {
        return IsInTheWay(feature) && Crosses({from.end, from.offset}, {to.begin, to.offset}, feature);
    });
    return across * kCostOfMetreAcross + static_cast<float>(collisions) * kCostOfCollision;
}

// Projects onto the course at the nearest point. Both the search and the heading are level, so a
// rider's height in the air changes nothing.
CoursePlace Route::Locate(Vector3 position) const {
    const auto nearest = std::ranges::min_element(m_points, {}, [&](const RidingLine::Point& point) {
        return LengthSquared(Levelled(point.position - position));
    });
    const float distance = static_cast<float>(nearest - m_points.begin()) * RidingLine::kSpacing;
    const Vector3 heading = HeadingAt(distance);
    const Vector3 away = position - nearest->position;
    return {distance + Dot(away, heading), Dot(away, Cross(kUp, heading))};
}

Vector3 Route::PointAt(float distance) const {
    const std::size_t segment = SegmentAt(distance);
    const Vector3 heading = HeadingAt(distance);
    // Before the first point or past the last segment this runs on in a straight line, since
    // SegmentAt clamps.
    const float beyond = distance - static_cast<float>(segment) * RidingLine::kSpacing;
    return m_points[segment].position + heading * beyond + Cross(kUp, heading) * OffsetAt(distance);
}

Vector3 Route::HeadingAt(float distance) const {
    const std::size_t segment = SegmentAt(distance);
    return Normalized(Levelled(m_points[segment + 1].position - m_points[segment].position));
}

const Route::Feature* Route::Next(Kind kind, float distance) const {
    for (const Stop& stop : m_stops) {
        // Tests the far end, so a feature being ridden is still returned until it is passed.
        if (stop.feature && stop.feature->kind == kind && stop.feature->distance + stop.feature->length >= distance)
            return &*stop.feature;
    }
    return nullptr;
}

std::size_t Route::SegmentAt(float distance) const {
    // The last point starts no segment, hence the 2; the line needs at least two points.
    return Clamp(FloorToInt(distance / RidingLine::kSpacing), 0, static_cast<int>(m_points.size()) - 2);
}

// Constant within a stop and blended between stops. Leaving one at 100 m with offset 0 for one
// that begins at 120 m with offset 4 gives 2 at 110 m. After the last stop its offset is kept.
float Route::OffsetAt(float distance) const {
    CoursePlace left; // where the last stop was left
    for (const Stop& stop : m_stops) {
        if (distance < stop.begin)
            return Lerp(left.offset, stop.offset, InverseLerp(left.distance, stop.begin, distance));
        if (distance <= stop.end)
            return stop.offset;
        left = {stop.end, stop.offset};
    }
    return left.offset;
}
