/*
 * Turns a list of sections into one station per metre of level distance. The sections are first
 * written out as a plan for each metre, with fixed stretches added before the start and after the
 * finish; the plans are smoothed, and then summed step by step into positions. Lookups rely on
 * that spacing: station 0 lies kLeadIn metres before the start, so an index is the distance plus
 * 512.
 */
#include "builders/course/CentreLine.h"

namespace {

// The cross-sections would fold over each other beyond these.
constexpr float kWidestHeading = 48.0f;
constexpr float kTightestRadius = 75.0f;
constexpr float kWidestPiste = 70.0f;

// Turns curvature, in radians per metre, into sideways slope: a turn of 75 m radius tilts by 16 /
// 75, or about 0.21 m per metre.
constexpr float kTiltPerCurvature = 16.0f;

/// What the sections ask of one metre.
struct Plan {
    float heading = 0.0f;
    float pitch = 13.0f;
    float width = 36.0f;
    SidePair banks{10.0f};
    SidePair cliffs{0.0f};
    SidePair forest{0.7f};
};

// Appends one plan per metre, with the length rounded. What a section leaves out keeps the value
// of the section before, because the caller's plan is changed in place. The turn is spread evenly:
// 30 degrees over 60 m adds 0.5 a metre.
void Follow(std::vector<Plan>& metres, Plan& plan, const Section& section) {
    plan.pitch = section.pitch.value_or(plan.pitch);
    plan.width = section.width.value_or(plan.width);
    plan.banks = section.banks.value_or(plan.banks);
    plan.cliffs = section.cliffs.value_or(plan.cliffs);
    plan.forest = section.forest.value_or(plan.forest);
    for (int metre = 0; metre < RoundToInt(section.length); ++metre) {
        plan.heading += section.turn / section.length;
        metres.push_back(plan);
    }
}

// Has to run before Follow, which divides by the length. `heading` is the direction in which the
// section begins.
void Check(const Section& section, float heading) {
    if (section.length < 1.0f || section.length > 2000.0f)
        throw ContentError("its length must be from 1 to 2000");
    if (section.width.value_or(0.0f) > kWidestPiste)
        throw ContentError(fmt::format("it is wider than {} m", kWidestPiste));
    // Arc length is angle times radius, so a turn of 45 degrees needs at least 0.785 * 75, or
    // about 59 m.
    if (std::abs(section.turn) * kDegToRad * kTightestRadius > section.length)
        throw ContentError(fmt::format("it turns on a radius of less than {} m", kTightestRadius));
    if (std::abs(heading + section.turn) > kWidestHeading)
        throw ContentError(fmt::format("it ends more than {} degrees off the fall line", kWidestHeading));
}

std::vector<Plan> PlanMetres(const std::vector<Section>& sections) {
    constexpr float kStartPad = 26.0f;
    std::vector<Plan> metres;
    Plan plan;
    // This stretch and the start pad must add up to exactly kLeadIn, or the first section would
    // not begin at distance 0.
    Follow(metres, plan, {.length = CentreLine::kLeadIn - kStartPad, .pitch = 17.0f, .width = 0.0f});
    Follow(metres, plan, {.length = kStartPad, .pitch = 1.0f, .width = 36.0f});
    // Goes back to the defaults, so that the first section does not inherit the level pitch of the
    // start pad.
    plan = {};
    for (std::size_t index = 0; index < sections.size(); ++index) {
        AtPlace(fmt::format("section {}", index + 1), [&] { Check(sections[index], plan.heading); });
        Follow(metres, plan, sections[index]);
    }
    const SidePair low(5.0f);
    Follow(metres, plan,
           {.length = 25.0f, .pitch = 1.0f, .banks = low, .cliffs = SidePair(0.0f), .forest = SidePair(0.6f)});
    // Completes the kRunOut metres begun above. A negative pitch climbs, which helps riders to
    // stop.
    Follow(metres, plan, {.length = CentreLine::kRunOut - 25.0f, .pitch = -2.0f});
    // Undoes whatever heading is left, so that the rest runs straight down the fall line while the
    // piste narrows to nothing.
    Follow(metres, plan,
           {.length = 150.0f, .turn = -plan.heading, .pitch = 7.0f, .width = 0.0f, .banks = SidePair(0.0f)});
    Follow(metres, plan, {.length = CentreLine::kLeadOut - CentreLine::kRunOut - 150.0f, .pitch = 14.0f});
    return metres;
}

/// Averages a member over `radius` metres each way, twice, which leaves no kink in it or in its slope.
template <class Record, class Value>
void Smooth(std::vector<Record>& metres, Value Record::*member, int radius) {
    const int count = static_cast<int>(metres.size());
    std::vector<Value> before(count);
    for (int pass = 0; pass < 2; ++pass) {
        std::ranges::transform(metres, before.begin(), member);
        for (int index = 0; index < count; ++index) {
            Value sum{};
            // Sums differences from the middle value, which leaves an even stretch exactly as it
            // was. Past the ends the end value repeats: with radius 1, the last of 0, 0, 3 becomes
            // 3 + (-3 + 0 + 0) / 3 = 2. Reading from `before` keeps new values out of the same
            // pass.
            for (int other = index - radius; other <= index + radius; ++other)
                sum += before[Clamp(other, 0, count - 1)] - before[index];
            metres[index].*member += sum / static_cast<float>(2 * radius + 1);
        }
    }
}

} // namespace

CentreLine::CentreLine(const std::vector<Section>& sections) {
    std::vector<Plan> metres = PlanMetres(sections);
    Smooth(metres, &Plan::heading, 14);
    Smooth(metres, &Plan::pitch, 6);
    Smooth(metres, &Plan::width, 14);
    for (SidePair Plan::*member : {&Plan::banks, &Plan::cliffs, &Plan::forest})
        Smooth(metres, member, 22);

    // Added up in double precision, since rounding errors would otherwise pile up over thousands
    // of steps.
    glm::dvec3 centre(0.0);
    float lastHeading = 0.0f;
    for (const Plan& plan : metres) {
        const float heading = plan.heading * kDegToRad;
        // `right` is the direction of travel turned by a quarter. A growing heading turns towards
        // +x and gives a negative tilt, so the inside of the turn lies lower.
        m_stations.push_back({.centre = centre,
                              .right = {std::cos(heading), -std::sin(heading)},
                              .halfWidth = plan.width / 2.0f,
                              .tilt = (lastHeading - heading) * kTiltPerCurvature,
                              .banks = plan.banks,
                              .cliffs = plan.cliffs,
                              .forest = plan.forest});
        // Each step is 1 m long on the level, whatever the pitch; at 13 degrees it drops about
        // 0.23 m.
        centre += glm::dvec3(std::sin(heading), -std::tan(plan.pitch * kDegToRad), std::cos(heading));
        lastHeading = heading;
    }

    // A copy taken before the loop, which moves the very stations that At reads.
    const Vector3 start = At(0.0f).centre;
    for (Station& station : m_stations) {
        station.centre -= start;
        station.broadHeight = station.centre.y;
    }
    Smooth(m_stations, &Station::broadHeight, 90);
    Smooth(m_stations, &Station::tilt, 8);
}

// Blends the two nearest stations: 10.25 gives index 522 and a share of 0.25. The index stops one
// short of the last so that it has a neighbour, while the share is not clamped, so places beyond
// either end continue in a straight line.
Station CentreLine::At(float along) const {
    const int index = Clamp(static_cast<int>(along + kLeadIn), 0, static_cast<int>(m_stations.size()) - 2);
    const float share = along - (static_cast<float>(index) - kLeadIn);
    const auto blend = [&](auto member) {
        return glm::mix(m_stations[index].*member, m_stations[index + 1].*member, share);
    };
    return {blend(&Station::centre), blend(&Station::right), blend(&Station::broadHeight), blend(&Station::halfWidth),
            blend(&Station::tilt),   blend(&Station::banks), blend(&Station::cliffs),      blend(&Station::forest)};
}

// The binary search needs z to grow from station to station, which holds because headings stay
// well under 90 degrees. The answer is the first whole metre at or past `z`.
float CentreLine::AlongAtDepth(float z) const {
    const auto found =
        std::ranges::lower_bound(m_stations, z, {}, [](const Station& station) { return station.centre.z; });
    return static_cast<float>(found - m_stations.begin()) - kLeadIn;
}
