#pragma once

// What a course's author writes. docs/courses.md explains every field; lengths are metres and angles degrees.

#include "builders/scenery/Sky.h"
#include "builders/scenery/Tree.h"

enum class FeatureType { Kicker, Rail, Box, Pipe, Mound, Letter, Snowflake, Spawn, Prop, Grove, Net, Lift, Crowd };
enum class Side { Centre, Left, Right, Both };
enum class Reward { None, Letter, Snowflake };

EnumNames DescribeEnum(FeatureType);
EnumNames DescribeEnum(Side);
EnumNames DescribeEnum(Reward);

/// Something on or beside the piste. Each type has its own defaults for the sizes that are left out.
struct Feature {
    static void Describe(TypeBuilder<Feature>& type);

    FeatureType type = FeatureType::Prop;
    std::string name; ///< of a prop's model, or of a spawn point
    float at = 0.0f;
    float x = 0.0f; ///< to the right of the centre line, or outwards from the edge on that side
    Side side = Side::Centre;
    std::optional<float> length;
    std::optional<float> width;
    std::optional<float> height;
    std::optional<float> angle;
    float drift = 0.0f; ///< how far the far end, or each further copy, lies to the right
    float arch = 0.0f;
    float scale = 1.0f;
    std::optional<Color> color;
    Reward reward = Reward::None;
    int count = 1;
    float spacing = 20.0f;
};

/// A value for the left and one for the right.
using SidePair = Vector2;

/// A stretch of piste. What it leaves out, apart from the turn and the features, is as in the section before.
struct Section {
    static void Describe(TypeBuilder<Section>& type);

    float length = 100.0f;
    float turn = 0.0f;
    std::optional<float> pitch;
    std::optional<float> width;
    std::optional<SidePair> banks;
    std::optional<SidePair> cliffs;
    std::optional<SidePair> forest;
    std::vector<Feature> features;
};

/// The look that the courses of one part of the world share.
struct Region {
    static void Describe(TypeBuilder<Region>& type);

    Daylight daylight;
    SkySettings sky;
    std::vector<TreeKind> trees;
    Color accent;                 ///< of flags, posts and banners
    std::vector<Feature> start;   ///< `at` counts from the start
    std::vector<Feature> finish;  ///< `at` counts from the finish
    std::vector<Feature> wayside; ///< repeated at their spacing all the way down
    Json levelInfo;               ///< further fields of the level's settings
};

struct CourseDescription {
    static void Describe(TypeBuilder<CourseDescription>& type);

    /// Reads the region that it names, and lays its "look" over that. Throws ContentError.
    static CourseDescription Read(Json json);

    /// From the start to the finish.
    float Length() const;
    /// The sections' features and the region's, with `at` counted from the start, each on one side and without repeats.
    std::vector<Feature> AllFeatures() const;

    std::string title;
    std::string game = "Freestyle";
    Region region;
    int seed = 0;
    std::vector<Section> sections;
};
