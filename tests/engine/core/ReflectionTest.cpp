/*
 * Checks that types described by a static Describe are read from JSON, copied, written back and
 * loaded as assets. Team covers an enum list, a map, an owned record, a shared asset and a
 * described base. The last tests check the parser's own rules on nesting and repeated keys.
 */
#include "support/EngineTest.h"

namespace {

enum class Stance { Regular, Goofy };
EnumNames DescribeEnum(Stance) {
    return {{"Regular", Stance::Regular}, {"Goofy", Stance::Goofy}};
}

struct Replicated {
    float tolerance;
};

struct Named {
    // The Replicated value is attached to the field as a marker, and is found again by its type.
    static void Describe(TypeBuilder<Named>& type) { type.Field("name", &Named::name, Replicated{0.5f}); }

    std::string name;
};

/// Its described base does not come first in memory.
struct Team : Asset, Named {
    static void Describe(TypeBuilder<Team>& type) {
        type.Name("Test.Team").Base<Named>();
        type.Field("stances", &Team::stances).Field("scores", &Team::scores).Field("coach", &Team::coach);
        type.Field("rival", &Team::rival);
    }

    std::vector<Stance> stances;
    std::map<std::string, std::int64_t> scores;
    std::shared_ptr<Named> coach;
    std::shared_ptr<Team> rival;
};

using Reflection = EngineTest;

TEST_F(Reflection, ARecordIsReadCopiedDeeplyAndWrittenBack) {
    // 7 is no name of a Stance and must come back as a number. 9007199254740993 is 2^53 + 1, which
    // would lose its last digit if it passed through a double.
    const Json json = Json::Parse(
        R"({"name": "A", "stances": ["Goofy", 7], "scores": {"x": 9007199254740993}, "coach": {"name": "C"}})");
    const Team team = FromJson<Team>(json);
    Team copy;
    CopyFields(TypeOf<Team>(), &copy, &team);

    EXPECT_EQ(copy.name, "A");
    // The coach is a record and not an asset, so the copy gets an object of its own.
    EXPECT_NE(copy.coach, team.coach);
    EXPECT_EQ(WriteJson(RecordOf(copy)).Dump(), json.Dump());
    EXPECT_EQ(Type::Find("Test.Team")->FindField("name")->Marker<Replicated>()->tolerance, 0.5f);
}

TEST_F(Reflection, AssetsAreSharedAndABrokenOneSaysWhere) {
    WriteContent("Red.json", R"({"rival": "Blue"})");
    WriteContent("Blue.json", R"({"name": "Blue"})");
    WriteContent("Bad.json", R"({"stances": ["Regular", "Gofy"]})");
    WriteContent("Loop.json", R"({"rival": "Loop"})");

    EXPECT_EQ(Resources::Load<Team>("Red")->rival, Resources::Load<Team>("Blue"));
    // Absent gives null without an error: the two errors expected below are those of Bad and Loop.
    for (const char* path : {"Absent", "Bad", "Loop"})
        EXPECT_EQ(Resources::Load<Team>(path), nullptr);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Bad: stances: item 1: \"Gofy\" is not one of Regular, Goofy",
                                                   testing::HasSubstr("contains itself")));
}

TEST_F(Reflection, EndlessNestingIsRefused) {
    EXPECT_THROW(Json::Parse(std::string(100000, '[')), ContentError);
}

TEST_F(Reflection, ARepeatedKeyKeepsItsFirstPlaceAndTakesItsLastValue) {
    // A large object is searched for repeats in another way than a small one.
    for (const int others : {1, 40}) {
        std::string text = R"({"twice": 1)";
        for (int key = 0; key < others; ++key)
            text += fmt::format(R"(, "k{}": {})", key, key);
        const Json json = Json::Parse(text + R"(, "twice": {"a": 2, "a": 3}})");
        ASSERT_EQ(json.Entries().size(), others + 1);
        EXPECT_EQ(json.Entries().front().first, "twice");
        EXPECT_EQ(json.Entries().front().second.Dump(), R"({"a":3})");
        EXPECT_EQ(json.Entries().back().first, fmt::format("k{}", others - 1));

        Json::Members repeated = json.Entries();
        repeated.emplace_back("twice", 4);
        // Members put together in code follow the parser's rule: the added 4 takes the place of
        // the first "twice", so writing and parsing again changes nothing.
        EXPECT_EQ(Json(repeated).Dump(), Json::Parse(Json(repeated).Dump()).Dump());
        EXPECT_THAT(Json(repeated).Dump(), testing::StartsWith(R"({"twice":4,"k0":0)"));
    }
}

} // namespace
