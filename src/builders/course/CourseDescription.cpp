/*
 * Reads a course's JSON into typed data and flattens its features into one list. The Describe
 * functions tie JSON keys to members, and Read merges the region's file with the course's own
 * changes before they are applied. AllFeatures lays the sections end to end, so a section starts
 * at the sum of the lengths before it.
 */
#include "builders/course/CourseDescription.h"

namespace {

// The copies start at the origin plus the feature's own `at`: with origin 100, `at` 10, spacing 20
// and a count of 3 they lie at 110, 130 and 150. A count of zero or less adds nothing.
void AddCopies(std::vector<Feature>& all, const Feature& feature, float origin, int count) {
    for (int index = 0; index < count; ++index) {
        Feature copy = feature;
        copy.at += origin + feature.spacing * static_cast<float>(index);
        copy.x += feature.drift * static_cast<float>(index);
        // The left copy is pushed here and the right one by the common line below, so no feature
        // in the list has Side::Both, which Outward in Furniture.cpp would take for the right.
        if (feature.side == Side::Both) {
            copy.side = Side::Left;
            all.push_back(copy);
            copy.side = Side::Right;
        }
        all.push_back(copy);
    }
}

void AddAll(std::vector<Feature>& all, const std::vector<Feature>& features, float origin) {
    for (const Feature& feature : features)
        AddCopies(all, feature, origin, feature.count);
}

} // namespace

// The unnamed parameter only selects the overload by its type.
EnumNames DescribeEnum(FeatureType) {
    using enum FeatureType;
    return {{"Kicker", Kicker}, {"Rail", Rail},           {"Box", Box},     {"Pipe", Pipe}, {"Mound", Mound},
            {"Letter", Letter}, {"Snowflake", Snowflake}, {"Spawn", Spawn}, {"Prop", Prop}, {"Grove", Grove},
            {"Net", Net},       {"Lift", Lift},           {"Crowd", Crowd}};
}

EnumNames DescribeEnum(Side) {
    return {{"Centre", Side::Centre}, {"Left", Side::Left}, {"Right", Side::Right}, {"Both", Side::Both}};
}

EnumNames DescribeEnum(Reward) {
    return {{"None", Reward::None}, {"Letter", Reward::Letter}, {"Snowflake", Reward::Snowflake}};
}

void Feature::Describe(TypeBuilder<Feature>& type) {
    type.Field("type", &Feature::type).Field("name", &Feature::name);
    type.Field("at", &Feature::at).Field("x", &Feature::x).Field("side", &Feature::side);
    type.Field("length", &Feature::length).Field("width", &Feature::width).Field("height", &Feature::height);
    type.Field("angle", &Feature::angle).Field("drift", &Feature::drift).Field("arch", &Feature::arch);
    type.Field("scale", &Feature::scale).Field("color", &Feature::color).Field("reward", &Feature::reward);
    type.Field("count", &Feature::count).Field("spacing", &Feature::spacing);
}

void Section::Describe(TypeBuilder<Section>& type) {
    type.Field("length", &Section::length).Field("turn", &Section::turn).Field("pitch", &Section::pitch);
    type.Field("width", &Section::width).Field("banks", &Section::banks).Field("cliffs", &Section::cliffs);
    type.Field("forest", &Section::forest).Field("features", &Section::features);
}

void Region::Describe(TypeBuilder<Region>& type) {
    type.Field("daylight", &Region::daylight).Field("sky", &Region::sky).Field("trees", &Region::trees);
    type.Field("accent", &Region::accent).Field("start", &Region::start).Field("finish", &Region::finish);
    type.Field("wayside", &Region::wayside).Field("levelInfo", &Region::levelInfo);
}

void CourseDescription::Describe(TypeBuilder<CourseDescription>& type) {
    type.Field("title", &CourseDescription::title).Field("game", &CourseDescription::game);
    type.Field("region", &CourseDescription::region).Field("seed", &CourseDescription::seed);
    type.Field("sections", &CourseDescription::sections);
}

CourseDescription CourseDescription::Read(Json json) {
    Json region = Resources::ReadJson("Scenery/Regions/" + json.At("region").AsString());
    if (const Json* look = json.Find("look"))
        region.Merge(*look);
    // `look` points into this JSON, so erasing has to wait until the merge is done.
    json.Erase("look");
    json["region"] = std::move(region);

    auto course = FromJson<CourseDescription>(json);
    if (course.sections.empty())
        throw ContentError("a course needs at least one section");
    return course;
}

float CourseDescription::Length() const {
    float length = 0.0f;
    for (const Section& section : sections)
        length += section.length;
    return length;
}

std::vector<Feature> CourseDescription::AllFeatures() const {
    std::vector<Feature> all;
    float along = 0.0f;
    for (const Section& section : sections) {
        AddAll(all, section.features, along);
        along += section.length;
    }
    AddAll(all, region.start, 0.0f);
    // A negative `at` lies before the finish: -10 on a course of 300 m becomes 290.
    AddAll(all, region.finish, along);
    // The feature's own count is ignored. Over 300 m, `at` 10 and spacing 40 give 290 / 40 = 7.25,
    // hence 8 copies, the last at 290. The lower bound of 1 keeps a spacing of zero from dividing
    // by zero.
    for (const Feature& feature : region.wayside)
        AddCopies(all, feature, 0.0f, CeilToInt((along - feature.at) / std::max(feature.spacing, 1.0f)));
    // Being stable, the sort leaves features at the same distance in the order they were added.
    std::ranges::stable_sort(all, {}, &Feature::at);
    return all;
}
