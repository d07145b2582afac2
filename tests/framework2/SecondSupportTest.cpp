#include "framework2/level/TQGrindTrack.h"
#include "framework2/support/Formats.h"
#include "framework2/support/Workarounds.h"
#include "support/EngineTest.h"

namespace {

using namespace TQGameplay;

class SecondSupportTest : public EngineTest {};

TEST_F(SecondSupportTest, ARailIsFoundEvenThroughTheOrigin) {
    const TQGrindTrack rails[] = {TQGrindTrack(), TQGrindTrack({{0, 0, 9}, {20, 0, 9}}),
                                  TQGrindTrack({{0, 0, 0}, {10, 0, 0}, {20, 0, 0}})};
    const GrindTrackPoint middle = TQGrindTrack::FindClosestPointAlongTrack({7, 1, 0}, rails, 0.0f);
    EXPECT_EQ(middle.Track, &rails[2]);
    EXPECT_EQ(middle.Position, Vector3(7, 0, 0));
    EXPECT_EQ(middle.Direction, -kRight);
    EXPECT_FALSE(middle.AtEnd);

    EXPECT_TRUE(TQGrindTrack::FindClosestPointAlongTrack({-5, 0, 0}, rails, 5.0f).AtEnd);
    EXPECT_FALSE(TQGrindTrack::FindClosestPointAlongTrack({-5, 0, 0}, rails, 4.9f).IsValid);
}

TEST_F(SecondSupportTest, JsonKeepsItsOwnMemoryOfErrors) {
    using namespace Support::MiniJsonExtensions;
    EXPECT_EQ(hashtableFromJson(toJson(Table{{"v", kUp}})), (Table{{"v", kUp}}));
    EXPECT_FALSE(arrayListFromJson("{}").has_value());
    EXPECT_FALSE(hashtableFromJson(R"({"a" 1})").has_value());
    EXPECT_FALSE(Support::TQMiniJSON::lastDecodeSuccessful());
    EXPECT_TRUE(Shared::TQMiniJSON::lastDecodeSuccessful());
}

TEST_F(SecondSupportTest, OnlyAnActiveWorkaroundIsApplied) {
    const TQGameServerCrashWorkaround disabled;
    EXPECT_FALSE(TQGameServerCrashWorkaround::didRun);
    EXPECT_FALSE(WasLogged("Applying workaround"));
    const TQViewportMissingWorkaround active;
    EXPECT_TRUE(WasLogged("Applying workaround"));
}

} // namespace
