#include "builders/course/Markers.h"
#include "builders/course/Park.h"
#include "builders/course/SnowShape.h"

namespace {

constexpr float kRowLength = 0.5f;
constexpr float kDyeReach = 0.9f;
constexpr float kDeckLength = 0.9f;
/// The face is shaded a little, or under a high sun it would vanish against the piste.
constexpr float kFaceSunshine = 0.62f;
/// The foot is sunk, so that a board meets no step.
constexpr float kFootDepth = 0.03f;

/// A parabola that leaves the slope at `angle`. The feature's place is that of the lip.
struct Ramp {
    Spot lip;
    float width;
    float height;
    float angle;
    float length = 2.0f * height / std::tan(angle * kDegToRad);
    int rows = CeilToInt(length / kRowLength) + 1;

    /// Metres before the lip.
    float Back(int row) const { return length * (1.0f - static_cast<float>(row) / static_cast<float>(rows - 1)); }
    float Lift(int row) const { return (height + kFootDepth) * std::pow(1.0f - Back(row) / length, 2.0f) - kFootDepth; }

    SnowVertex OnFace(int column, int row) const {
        const float inner = width / 2.0f - kDyeReach;
        const float offsets[] = {-width / 2.0f, -inner, inner, width / 2.0f};
        const float sideDye = column % 3 == 0 ? SmoothStep(0.0f, 0.15f * height, Lift(row)) : 0.0f;
        const float lipDye = InverseLerp(3.0f * kDyeReach, 0.0f, Back(row));
        return {
            {lip.along - Back(row), lip.across + offsets[column]}, Lift(row), std::max(sideDye, lipDye), kFaceSunshine};
    }

    /// The top edge and the foot of a flank. The two rows after the lip's are the deck and the foot of the back.
    SnowVertex OnFlank(float side, bool foot, int row) const {
        const bool pastLip = row >= rows;
        const float past = row == rows ? kDeckLength : kDeckLength + 1.3f * height;
        const float along = lip.along + (pastLip ? past : -Back(row));
        const float lift = !pastLip ? Lift(row) : row == rows ? height : -0.2f;
        if (foot)
            return {{along, lip.across + side * (width / 2.0f + 0.2f + std::max(lift, 0.0f))}, -0.2f};
        return {{along, lip.across + side * width / 2.0f}, lift};
    }
};

void AddLipFlags(Site& site, const Ramp& ramp) {
    const std::shared_ptr<Model> flag = Model::Find("LipFlag");
    for (const float side : {-1.0f, 1.0f}) {
        const Spot spot{ramp.lip.along + 0.4f, ramp.lip.across + side * (ramp.width / 2.0f + 0.1f)};
        const Quaternion outward = site.terrain.Facing(spot.along) * AngleAxis(side < 0.0f ? 180.0f : 0.0f, kUp);
        site.Place(*flag, spot, site.terrain.Point(spot) + kUp * ramp.height, outward, 1.0f, site.region.accent);
    }
}

} // namespace

void BuildKicker(Site& site, const Feature& kicker) {
    const Ramp ramp{site.terrain.SpotOf(kicker), kicker.width.value_or(8.0f), kicker.height.value_or(1.9f),
                    kicker.angle.value_or(21.0f)};
    if (ramp.angle < 5.0f || ramp.angle > 60.0f || ramp.height < 0.3f || ramp.width < 2.0f)
        throw ContentError("a kicker needs an angle from 5 to 60, a height of 0.3 and a width of 2");

    SnowShape shape(site);
    shape.AddSheet(4, ramp.rows, [&](int column, int row) { return ramp.OnFace(column, row); });
    shape.AddSheet(2, ramp.rows + 2, [&](int column, int row) { return ramp.OnFlank(-1.0f, column == 0, row); });
    shape.AddSheet(2, ramp.rows + 2, [&](int column, int row) { return ramp.OnFlank(1.0f, column == 1, row); });
    shape.AddSheet(2, 3, [&](int column, int row) {
        return ramp.OnFlank(column == 0 ? -1.0f : 1.0f, false, ramp.rows - 1 + row);
    });
    shape.Build("kicker");
    AddLipFlags(site, ramp);

    const Spot foot{ramp.lip.along - ramp.length, ramp.lip.across};
    const Vector3 lip = site.terrain.Point(ramp.lip) + kUp * ramp.height;
    site.lineFeatures.push_back(
        {RidingLine::Kind::Kicker, foot.along, foot.across, ramp.length, ramp.width, site.terrain.Point(foot), lip});
    site.KeepClear({ramp.lip.along + 15.0f, ramp.lip.across}, {ramp.width, 40.0f});
    AddReplayCamera(site, foot, ramp.width, {ramp.lip.along + 14.0f, ramp.lip.across - Sign(ramp.lip.across) * 9.0f},
                    ramp.height + 1.5f);

    // Close behind the lip, where the flights of slow and fast riders, with and without an ollie, have not yet parted.
    constexpr float kRewardDistance = 5.0f;
    const float climb = kRewardDistance * std::tan(ramp.angle * kDegToRad);
    AddReward(site, kicker.reward, {ramp.lip.along + kRewardDistance, ramp.lip.across}, ramp.height + climb + 1.0f);
}
