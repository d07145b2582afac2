/*
 * Checks helpers for texts, child searches, touch zones and audio routines against literal
 * expected results. The text checks are plain calls, the search test builds a small hierarchy from
 * JSON, and the audio test drives a routine through simulated time with RunFor.
 */
#include "framework/utilities/GameUtil.h"
#include "framework/utilities/TQAudioSourceExtensions.h"
#include "framework/utilities/TQUtils.h"
#include "support/EngineTest.h"

namespace {

using namespace std::chrono_literals;
using namespace TQPlugin;

using Utilities = EngineTest;

TEST_F(Utilities, TimeTextsShowTheTrueHours) {
    // The short format keeps 120 h as hours, while the one with colons turns 49 h into 2 days and
    // 01. The long format leaves seconds out, so 30 s give an empty text. Fractions are cut, not
    // rounded: 59.999 s shows 99 hundredths instead of moving on to a full minute.
    const std::pair<std::string, const char*> texts[] = {
        {TQUtils::GetShortFormatTimeSpan(120h + 5min), "120h 05m 00s"},
        {TQUtils::GetShortFormatTimeSpan(9s), "00m 09s"},
        {TQUtils::GetShortFormatTimeSpan(-1s), "0m 00s"},
        {TQUtils::GetFormatTimeSpan(59s), "00:59"},
        {TQUtils::GetFormatTimeSpan(49h + 2min + 3s), "2 days 01:02:03"},
        {TQUtils::GetLongFormatTimeSpan(24h + 1min), "1 day 1 minute"},
        {TQUtils::GetLongFormatTimeSpan(30s), ""},
        {GameUtil::getFormattedTime(59.999f, true), "00:59:99"},
        {GameUtil::getFormattedTime(6000.0f, false), "100:00"},
        {GameUtil::GetFormatedTimeForAchievement(125), "2:05"},
        {GameUtil::GetFormatedTimeForLB(61 * 3600 + 125), "61:02:05"},
    };
    for (const auto& [text, expected] : texts)
        EXPECT_EQ(text, expected);
}

TEST_F(Utilities, ChecksWhatPlayersType) {
    // Spaces and punctuation go, while letters of other scripts, digits and the underscore stay.
    // So does the combining mark after the e, which is a character of its own.
    EXPECT_EQ(GameUtil::ValidateName(" Zoe\u0308 !_Иван-눈 9#"), "Zoe\u0308_Иван눈9");
    EXPECT_FALSE(GameUtil::ContainsOnlyASCIICharacter("é"));

    // A last label of 17 letters is still accepted; the one with 18 below is not. A space needs a
    // quoted local part, and a bracketed address needs all four numbers.
    for (const char* valid :
         {"a.b+c@snow.example.org", "\"a b\"@x.io", "a@[10.0.0.1]", "a@bücher.de", "A@b.abcdefghijklmnopq"})
        EXPECT_TRUE(GameUtil::IsValidEmail(valid)) << valid;
    // The case with a trailing line break requires the match to cover the text to its very end.
    for (const char* invalid : {"", "a", "a.@x.io", "a..b@x.io", "a@b@x.io", "a b@x.io", "a@x", "a@x..io", "a@-x.io",
                                "a@x.io\n", "a@[10.0.1]", "a@b.abcdefghijklmnopqr"})
        EXPECT_FALSE(GameUtil::IsValidEmail(invalid)) << invalid;
}

TEST_F(Utilities, SearchesSkipInactiveBranchesUnlessAsked) {
    SceneObject& root = Make(R"({"name": "Root", "children": [
        {"name": "Off", "active": false, "children": [{"name": "Star"}]}, {"name": "On", "children": [{"name": "Star 2"}]}]})");
    EXPECT_EQ(GameUtil::FindChildByName(&root, "Root"), &root);
    // The only exact match lies below the inactive Off, and Star 2 does not count as Star, so
    // nothing is found.
    EXPECT_FALSE(TQUtils::TrySetChildActive(&root, "Star", false, false));
    EXPECT_EQ(TQUtils::FindChildByName(&root, "Star", true), root.Find("Off/Star"));
    // The keyword may be just part of a name, and this search enters the inactive branch without
    // being asked to.
    EXPECT_THAT(TQUtils::GetChildrenWithKeyword(&root, "Star"),
                testing::ElementsAre(root.Find("Off/Star"), root.Find("On/Star 2")));

    TQUtils::SetAllImmediateChildActive(&root, false, true);
    // Only the direct children change: the root stays on, and Star 2 keeps its own flag although
    // its parent is now off.
    EXPECT_TRUE(root.IsActiveSelf() && !root.Find("On")->IsActiveSelf() && root.Find("On/Star 2")->IsActiveSelf());
}

TEST_F(Utilities, TouchZonesGrowAboutTheirElement) {
    // 36 pixels to the unit.
    const Rect zone = GameUtil::CreateRectAroundUIShape({5.0f, -5.0f, 0.0f}, 2.0f, 1.0f, 2.0f, 2.0f);
    // The unit origin lies at pixel (640, 360), so the centre is 640 + 5 * 36 = 820 and 360 - 5 *
    // 36 = 180. The scale of 2 affects only the size: 2 * 36 * 2 = 144 and 1 * 36 * 2 = 72.
    EXPECT_THAT(zone.Center(), IsNear(Vector2(820.0f, 180.0f), 0.01f));
    EXPECT_THAT(zone.Size(), IsNear(Vector2(144.0f, 72.0f), 0.01f));
}

TEST_F(Utilities, APlayRoutineWaitsThroughAPause) {
    using TQAudio::TQAudioSourceExtensions;
    AudioSource& source = Scenes::Create("Speaker").AddComponent<AudioSource>();
    int completions = 0;
    const auto complete = [&] { ++completions; };
    // With no clip to wait for, the routine completes inside StartRoutine, before any time passes.
    source.StartRoutine(TQAudioSourceExtensions::playAudio(&source, complete));
    EXPECT_EQ(completions, 1) << "without a clip";

    const auto clip = Resources::Require<AudioClip>("Audio/Level_FX/finish_crowd");
    source.StartRoutine(TQAudioSourceExtensions::playAudio(&source, clip, complete));
    // The pause outlasts the whole clip, so a routine that merely counted elapsed time would
    // finish during it. After resuming, the full length is still to come: no completion 0.2 s
    // before its end, one by 0.2 s after it.
    TQAudioSourceExtensions::PauseAudio(source);
    RunFor(clip->Length() + 1.0f);
    TQAudioSourceExtensions::ResumeAudio(source);
    RunFor(clip->Length() - 0.2f);
    EXPECT_EQ(completions, 1);
    RunFor(0.4f);
    EXPECT_EQ(completions, 2);
}

} // namespace
