/*
 * Walks the room where rider, outfit, board and upgrades are chosen, and compares the readable
 * texts on screen with what the profile has stored. Enter loads the room, TapAll presses controls
 * by name with a pause for the slides, and Padlock gives a point to tap or drag from. Profile
 * changes and ForceBoardState come before Enter, so that the room is built from them.
 */
#include "../../ui/UITest.h"
#include "app/Types.h"
#include "customisation/room/CharacterRoomHandler.h"
#include "engine/core/Localization.h"
#include "engine/core/Settings.h"
#include "engine/gui/GuiSprite.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "platform/mediation/TQMediationController.h"
#include "presentation/rider/SnowboardBoardRotater.h"
#include "ui/Services.h"

using namespace TQ_SnowboardGame;
using namespace TQ_SnowboardGame::UI;
using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

namespace {

class CharacterRoomTest : public UITest {
protected:
    CharacterRoomTest() {
        RegisterAllTypes();
        Profile().isValidAge = true;
        Profile().playerName = "ZOEY";
        Profile().hasShownCharacterRoomHandlerTip = true;
        Profile().hasShownCharacterRoomHandlerBoardTip = true;
    }

    void Enter() {
        // The intro is needed just once per test. A second Enter reloads the room in the running
        // game.
        if (Scenes::Current().empty()) {
            LoadScene("TQ_Intro");
            ASSERT_TRUE(RunUntil([] { return Scenes::Current() == "main_menu"; }, 5.0f));
        }
        LoadScene("character_mod");
        RunFor(1.0f);
    }

    /// Each in turn, waiting for whatever slides.
    void TapAll(std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) {
            Tap(name);
            RunFor(0.8f);
        }
    }

    Vector2 Padlock() {
        return Scenes::Find("BG_LAYER")->Find("LOCK_PAD")->GetComponent<GuiSprite>()->ScreenRect().Center();
    }

    static std::vector<std::string> Texts() { return Gui::ReadableTexts(); }
    static std::string Destination() { return SnowboardMenuHelper::Instance()->KEY_CURRENT_SCENE; }
};

TEST_F(CharacterRoomTest, OnlyOwnedItemsBecomeThePlayersChoice) {
    Enter();
    // The first step passes JOYCE, who is owned and becomes the choice. The second reaches DARRYL,
    // who is not, so he is shown with a price but never stored.
    TapAll({"BTN_RIGHT_ARROW", "BTN_RIGHT_ARROW"});
    EXPECT_THAT(Texts(), IsSupersetOf({"DARRYL", "COST: 1,500 EXP", "UNLOCK"}));
    EXPECT_THAT(Texts(), Not(Contains(testing::AnyOf("CONTINUE", "UPGRADE"))));

    // Left from the first outfit wraps to the last. Pressing the tab of the open page again leaves
    // the browsed outfit on show.
    TapAll({"OUTFIT_BTN", "BTN_LEFT_ARROW", "OUTFIT_BTN"});
    EXPECT_THAT(Texts(), IsSupersetOf({"SUNNY SIDE", "COST: 400 EXP"}));

    TapAll({"BOARDS_BTN", "BTN_LEFT_ARROW", "BOARDS_BTN"});
    EXPECT_THAT(Texts(), IsSupersetOf({"GOLDEN EAGLE", "COST: 2,500 EXP", "+12", "57"}));

    TapAll({"CHARACTER_BTN"});
    EXPECT_THAT(Texts(), IsSupersetOf({"JOYCE", "45", "CONTINUE"}));
    EXPECT_EQ(Profile().currentCharacterID, "DB_CHARACTER_JOYCE");
    EXPECT_EQ(Profile().GetCharacterProgress("DB_CHARACTER_JOYCE").outfitIndex, 0);
    EXPECT_EQ(Profile().currentBoardID, "snowboard_01");
}

TEST_F(CharacterRoomTest, TheSecretRiderCannotBeRiddenUntilTheLastOtherIsBought) {
    for (const char* rider : {"DARRYL", "RACHEL", "LUCAS", "ZOEY", "TYLER"})
        Profile().GetCharacterProgress(std::string("DB_CHARACTER_") + rider).isPurchased = true;
    Profile().profileEXP = 4000;
    Enter();
    // One step left of the first rider wraps to the secret one.
    TapAll({"BTN_LEFT_ARROW"});
    // Two taps on the padlock ask to buy any other locked rider, as further down. Here they must
    // do nothing, and BTN_CONTINUE gives the reason.
    TapAt(Padlock());
    TapAt(Padlock());
    EXPECT_FALSE(PopUpController::IsShowing());
    TapAll({"BTN_CONTINUE"});
    EXPECT_THAT(Texts(), Contains(HasSubstr("Unlock every other rider")));

    TapAll({"BTN_CLOSE", "BTN_LEFT_ARROW"});
    TapAt(Padlock());
    TapAt(Padlock());
    TapAll({"BTN_YES"});
    EXPECT_THAT(Texts(), Contains(HasSubstr("meet Vevudira")));
    // The price takes all 4,000 EXP, so whatever the profile holds after the popups are closed is
    // the award.
    EXPECT_EQ(Profile().profileEXP, 0);

    TapAll({"BTN_CLOSE", "BTN_CLOSE"});
    const std::int64_t award = Profile().profileEXP;
    EXPECT_GT(award, 0) << "the achievement was not paid";
    // Leaves the EXP text on screen time to reach the new total.
    RunFor(5.0f);
    EXPECT_THAT(Texts(), Contains(Localization::Grouped(award) + " EXP"));
}

TEST_F(CharacterRoomTest, AYesBuysWhatTheQuestionNamedWhateverIsShownByThen) {
    CharacterRoomHandler::ForceBoardState();
    Enter();
    TapAll({"BTN_RIGHT_ARROW", "BTN_PURCHASE"});
    // Calls the handler directly, since the purchase question is still open over the screen. The
    // rider page is on show when the yes comes, and the board named in the question must still be
    // the one bought.
    Scenes::FindComponent<CharacterRoomHandler>()->Call("OnCharacter");
    RunFor(1.0f);
    TapAll({"BTN_YES"});
    EXPECT_THAT(Profile().boardPurchases, testing::ElementsAre("snowboard_02"));
    // A fresh profile's 2,750 EXP less 200 for the board.
    EXPECT_EQ(Profile().profileEXP, 2550);
}

TEST_F(CharacterRoomTest, AnOpenUpgradeHoldsThePlayerAndKeepsItsPreviewThroughAReward) {
    Profile().profileEXP = 150;
    Enter();
    // The speed preview takes 100 of the 150 EXP. The 50 left do not cover the spin step, which
    // brings up the refusal and then the offer of a video.
    TapAll({"BTN_UPGRADE", "BTN_SPEED", "BTN_SPIN"});
    EXPECT_THAT(Texts(), IsSupersetOf({"NOT ENOUGH EXP", "50 EXP"}));
    TapAll({"BTN_NO"});
    EXPECT_THAT(Texts(), Contains(HasSubstr("Watch a short video")));
    TapAll({"BTN_NO"});

    Services::Mediation()->rewardReceivedEvent.Raise(1000);
    // The reward is added to the previewed balance, 50 + 1,000. Redrawing from the profile would
    // show 1,150 and lose the preview.
    EXPECT_THAT(Texts(), Contains("1,050 EXP"));
    TapAll({"BTN_CLOSE"});

    for (const char* wayOut : {"BOARDS_BTN", "BTN_CONTINUE"}) {
        TapAll({wayOut});
        EXPECT_THAT(Texts(), Contains(HasSubstr("upgrade in progress"))) << wayOut;
        TapAll({"BTN_CLOSE"});
    }
    // Escape is the way to give the upgrade up. The previewed 100 EXP come back, 150 + 1,000 =
    // 1,150, and the speed stays unbought.
    Press({Key::Escape});
    RunFor(1.0f);
    EXPECT_THAT(Texts(), IsSupersetOf({"CHOOSE YOUR RIDER", "1,150 EXP"}));
    EXPECT_EQ(Profile().GetCharacterProgress("DB_CHARACTER_FRED").speedUpgradeStat, 0.0f);
}

TEST_F(CharacterRoomTest, TheBoardPageOpensOnceOnRequestAndAFingerTurnsTheBoard) {
    CharacterRoomHandler::ForceBoardState();
    Enter();
    EXPECT_EQ(Scenes::Find("CharacterHolder"), nullptr);
    EXPECT_EQ(Scenes::Find("BTN_STANCE_REGULAR"), nullptr);

    // Both references point into the loaded scene, so they are not used after the second Enter
    // below.
    const SnowboardBoardRotater& rotater = *Scenes::FindComponent<SnowboardBoardRotater>();
    const Transform& board = rotater.rotationNode->GetTransform();
    InputFeed::Finger(0, Padlock());
    Step(2);
    // A resting finger stops the idle spin. At 7 turns a minute the board would otherwise turn 42
    // degrees a second, far beyond the tolerance after ten frames.
    const Vector3 held = board.Forward();
    Step(10);
    EXPECT_THAT(board.Forward(), IsNear(held, 1e-4f));
    for (int frame = 1; frame <= 5; ++frame) {
        InputFeed::Finger(0, Padlock() + Vector2(20.0f * frame, 0.0f));
        Step();
    }
    // The drag covers 5 x 20 = 100 units and turns the board about 18 degrees, or 0.18 a unit. The
    // arc cosine gives the size of the turn, not its direction.
    const float turned = glm::degrees(std::acos(glm::dot(held, board.Forward())));
    EXPECT_NEAR(turned, 18.0f, 2.0f);
    EXPECT_TRUE(Gui::SpriteInput().IsBlocked());

    InputFeed::LiftFinger(0);
    // The spin stays off for about two seconds after the finger lifts: still 0 at 1.9 seconds,
    // back to 7 at 2.1. Other input is freed before that.
    RunFor(1.9f);
    EXPECT_FALSE(Gui::SpriteInput().IsBlocked());
    EXPECT_EQ(rotater.rotationsPerMinute, 0.0f);
    RunFor(0.2f);
    EXPECT_EQ(rotater.rotationsPerMinute, 7.0f);

    Tap("OUTFIT_BTN");
    EXPECT_TRUE(Gui::SpriteInput().IsBlocked()) << "a second slide could start";
    // The forced board page was used up by the first visit, so this one opens on the riders.
    Enter();
    EXPECT_THAT(Texts(), Contains("CHOOSE YOUR RIDER"));
}

TEST_F(CharacterRoomTest, ChoicesThatNoLongerExistFallBackToTheFirst) {
    Profile().currentCharacterID = "DB_CHARACTER_GONE";
    Profile().currentBoardID = "snowboard_gone";
    // An index below the range is treated like an unknown id: the first outfit is shown.
    Profile().GetCharacterProgress("DB_CHARACTER_FRED").outfitIndex = -1;
    Enter();
    TapAll({"OUTFIT_BTN"});
    EXPECT_THAT(Texts(), Contains("FIRST LIGHT"));
    TapAll({"BOARDS_BTN"});
    EXPECT_EQ(Profile().currentCharacterID, "DB_CHARACTER_FRED");
    EXPECT_EQ(Profile().currentBoardID, "snowboard_01");
}

TEST_F(CharacterRoomTest, ARiderWithoutGesturesStandsStill) {
    // The gestures are cleared in the shared database before the room is built from it.
    auto& database = const_cast<SnowboardGameDatabase&>(*SnowboardGameDatabase::Instance());
    for (SnowboardCharacterDefinition& rider : database.CharacterDefinitions)
        rider.uiAnimation.clear();
    Enter();
    RunFor(4.0f); // past the first gesture
    EXPECT_EQ(Scenes::Current(), "character_mod");
}

TEST_F(CharacterRoomTest, ATelevisionShowsNoFreeExpAndContinuesToAMatch) {
    Settings::Set("device.googleTv", true);
    Enter();
    EXPECT_THAT(Texts(), Not(Contains("FREE EXP")));
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Multiplayer;
    // Tap does not wait as TapAll does, so the destination is polled for up to a second.
    Tap("BTN_CONTINUE");
    EXPECT_TRUE(RunUntil([] { return Destination() == "multi_player"; }, 1.0f));
}

} // namespace
