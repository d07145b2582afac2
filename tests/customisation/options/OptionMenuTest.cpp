/*
 * Plays the options and extras screens through taps and pad keys, then reads the result from
 * labels, toggle states, the profile and the sound volumes. Open brings up the screen, so a
 * setting that shapes its layout, such as device.googleTv, is made before it. Pad tests call
 * WakePad before the first key, and a popup has to be closed before the controls beneath it are
 * used again.
 */
#include "OptionsTest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Localization.h"
#include "ui/sound/UISoundController.h"

using namespace TQ_SnowboardGame;
using namespace TQ_SnowboardGame::UI;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using OptionMenuTest = OptionsTest;

TEST_F(OptionMenuTest, LevelsGoRoundAndAreHeardAtOnce) {
    Profile().musicLevel = AudioLevel::MAX_LEVEL;
    Open();
    const AudioSource& music = *UISoundController::GetInstance()->UIMusic();
    EXPECT_EQ(Label("MUSIC_FX/TAB/TOGGLE_TEXT"), "Max") << "a stored level out of range reads as the nearest";

    // The stored value counts as Max, the last level, so one step right wraps to OFF and one step
    // left from there wraps back to Max, at volume 0.8.
    Click("MUSIC_FX/RIGHT");
    EXPECT_EQ(Profile().musicLevel, AudioLevel::OFF);
    EXPECT_EQ(music.Volume(), 0.0f);
    Click("MUSIC_FX/LEFT");
    EXPECT_EQ(music.Volume(), 0.8f);

    Click("SOUND_FX/LEFT");
    EXPECT_EQ(SnowboardConst::GLOBAL_SFX_VOLUME, 0.3f);
    // The tab itself changes the level too, not just the arrows beside it.
    for (int tap = 0; tap < 3; ++tap)
        Click("TRUCKS_FX/TAB");
    EXPECT_EQ(Profile().sensitivityLevel, SensitivityLevel::LOWEST);
}

TEST_F(OptionMenuTest, ATelevisionHidesWhatItCannotUseAndThePadPassesOverIt) {
    Settings::Set("device.googleTv", true);
    Profile().steeringSystem = SteeringSystem::TILT;
    Open();
    for (const char* hidden : {"STEERING/LEFT", "BTN_TERMS", "VIDEO/LEFT", "LB_DEFAULT/LEFT", "BTN_OWN_MUSIC"})
        EXPECT_FALSE(CanPress(hidden)) << hidden;
    // Hiding the steering control does not rewrite the stored choice.
    EXPECT_EQ(Profile().steeringSystem, SteeringSystem::TILT);

    WakePad();
    // A single Up lights BTN_TOS because the hidden BTN_TERMS is no stop for the pad. With nothing
    // hidden, as in the popup test below, BTN_HOW_TO_PLAY is three Ups away and BTN_TOS lies just
    // under it.
    Press({Key::Up});
    EXPECT_TRUE(IsLit("BTN_TOS"));
    Press({Key::Up, Key::Up, Key::Up, Key::Up});
    EXPECT_TRUE(IsLit("SETTINGS_BTN"));
}

TEST_F(OptionMenuTest, APopupKeepsThePadFromTheScreenAndGivesTheHighlightBack) {
    Open();
    WakePad();
    Press({Key::Up, Key::Up, Key::Up, Key::Space});
    ASSERT_TRUE(Popup().IsPopupActive());
    EXPECT_FALSE(IsLit("BTN_HOW_TO_PLAY"));
    Press({Key::Escape});
    // Gives a scene change time to show itself, since Escape is also the way out of a screen. It
    // must close the popup and go no further.
    RunFor(1.0f);
    ASSERT_EQ(Scenes::Current(), "option_menu");
    EXPECT_TRUE(IsLit("BTN_HOW_TO_PLAY"));

    // One more key shows that the pad moves again, and from the control that opened the popup.
    Press({Key::Down});
    EXPECT_TRUE(IsLit("BTN_TOS"));
}

TEST_F(OptionMenuTest, TheTrickListTakesThePadUntilItIsClosed) {
    Open();
    WakePad();
    Press({Key::Up, Key::Up, Key::Up, Key::Up, Key::Space});
    ASSERT_TRUE(CanPress("BTN_NEXT_ARROW"));
    // Left goes to the open list. If it reached the menu as well, the highlight could end up away
    // from BTN_TRICK_LIST.
    Press({Key::Left, Key::Escape});
    RunFor(1.0f);
    ASSERT_EQ(Scenes::Current(), "option_menu");
    EXPECT_FALSE(CanPress("BTN_NEXT_ARROW"));
    EXPECT_TRUE(IsLit("BTN_TRICK_LIST"));
}

TEST_F(OptionMenuTest, HowToPlayStartsTheTutorialAndRemembersTheMode) {
    Open();
    SnowboardConst::GAME_MODE = eSnowboardGameMode::Halfpipe;
    Click("BTN_HOW_TO_PLAY");
    Tap("BTN_YES");
    // The old mode is saved at the yes, while GAME_MODE is expected to read Tutorial once the
    // tutorial scene is running.
    EXPECT_EQ(SnowboardConst::PRE_TUTORIAL_GAME_MODE, eSnowboardGameMode::Halfpipe);
    ASSERT_TRUE(RunUntil([] { return Scenes::Current().starts_with("tutorial"); }, 30.0f));
    RunFor(1.0f);
    EXPECT_EQ(SnowboardConst::GAME_MODE, eSnowboardGameMode::Tutorial);
}

TEST_F(OptionMenuTest, ALinkOpensOnlyOnlineAndAfterAYes) {
    Settings::Set("links.privacyPolicy", "https://example.org/privacy");
    Open();
    Click("BTN_TERMS");
    Click("BTN_NO");
    EXPECT_THAT(m_opened, IsEmpty());
    Click("BTN_TERMS");
    Click("BTN_YES");
    EXPECT_THAT(m_opened, ElementsAre("https://example.org/privacy"));

    const auto expectRefused = [&](const char* button) {
        Click(button);
        EXPECT_THAT(Gui::ReadableTexts(), testing::Contains(Localization::Text("popup_inapp_error_text"))) << button;
        // Closes the refusal, so that the next click reaches the screen again.
        Press({Key::Escape});
    };
    expectRefused("BTN_TOS"); // it has no address
    Settings::Set("device.network", "none");
    // BTN_TERMS has an address and opened it above, so this refusal comes from the network setting
    // alone.
    expectRefused("BTN_TERMS");
    Click("PROFILES_BTN");
    expectRefused("BTN_MAIL");
}

TEST_F(OptionMenuTest, ARefusedNameIsAskedForAgain) {
    Open();
    Click("PROFILES_BTN");
    Click("BTN_RENAME");
    // "PLAYER" is the name a reset gives, and it is refused in any mix of capitals. Closing the
    // refusal brings the input popup back instead of ending the renaming.
    Enter("plAyer");
    EXPECT_EQ(Profile().playerName, "ZOEY");
    Press({Key::Escape});
    ASSERT_EQ(Popup().ShownPanel(), "POPUP_SINGLE_INPUT");

    // The space and the '!' are dropped and the rest goes to capitals, which leaves "BIGAIR".
    Enter("big air!");
    EXPECT_EQ(Profile().playerName, "BIGAIR");
    for (const char* label : {"TEXT_NAME", "1_NAME", "PROFILE_INFO/NAME"})
        EXPECT_EQ(Label(label), "BIGAIR") << label;
}

TEST_F(OptionMenuTest, AResetStartsTheCareerAgainButKeepsTheLanguageAndTheUpdateNotice) {
    Profile().profileEXP = 123'456;
    Profile().careerPoints = 7'000'000;
    Profile().playerEmail = "zoey@example.org";
    Profile().sfxLevel = AudioLevel::OFF;
    Profile().hasShownUpdatePopup = Profile().hasShownSessionInfo = true;
    Profile().AddNewBoardPurchase("snowboard_02");
    Open();
    Profile().profileLanguage = "FR";
    Click("PROFILES_BTN");
    Click("BTN_RESET");
    // A no must leave everything as it was: the career total still reads 7,000,000 and the one
    // bought board still counts as 1 of 22.
    Click("BTN_NO");
    EXPECT_EQ(Label("2_CAREER_TOTAL"), "7,000,000");
    EXPECT_EQ(Label("8_BOARD_TRUCK_WHEEL"), "1/22");

    Click("BTN_RESET");
    Click("BTN_YES");
    EXPECT_EQ(Label("2_CAREER_TOTAL"), "0");
    EXPECT_EQ(Label("8_BOARD_TRUCK_WHEEL"), "0/22");
    EXPECT_EQ(Label("PROFILE_INFO/PTS"), "2,750 EXP");
    EXPECT_EQ(Label("PLAYER_EMAIL"), Localization::Text("profile_enter_email_text"));
    EXPECT_EQ(Profile().playerName, "PLAYER");
    EXPECT_EQ(Profile().profileLanguage, "FR");
    EXPECT_TRUE(Profile().hasShownUpdatePopup);
    EXPECT_FALSE(Profile().hasShownSessionInfo);
    // The sound was OFF before the reset, so 0.6 shows that the new level is applied at once and
    // not merely stored.
    EXPECT_EQ(SnowboardConst::GLOBAL_SFX_VOLUME, 0.6f);
}

TEST_F(OptionMenuTest, ANewLanguageComesBackToItsPageAndBackForgetsThePage) {
    Open();
    Click("LANGUAGES_BTN");
    // The handle turns false when the page is destroyed, which tells a reload from a screen that
    // stayed.
    const Handle<SceneObject> page = Scenes::Find("LANGUAGES");
    Click("EN");
    RunFor(1.0f);
    EXPECT_TRUE(page) << "the language in use reloads nothing";

    Click("DE");
    // The scene has the same name before and after the reload, so this wait can succeed at once.
    // The second it then runs lets the reload happen, and the dead handle proves it.
    AwaitScene("option_menu");
    EXPECT_FALSE(page);
    EXPECT_EQ(Localization::Language(), "de");
    EXPECT_EQ(Profile().profileLanguage, "DE");
    EXPECT_EQ(StateOf("DE"), "ON");
    EXPECT_EQ(StateOf("EN"), "OFF");

    Click("BTN_BACK");
    AwaitScene("main_menu");
    // Loaded directly, because Open would go through the intro again. The music arrows can be
    // pressed only if the first page is showing and not the languages.
    LoadScene("option_menu");
    RunFor(1.0f);
    EXPECT_TRUE(CanPress("MUSIC_FX/LEFT"));
}

using ExtrasMenuTest = OptionsTest;

TEST_F(ExtrasMenuTest, EachLogoOpensItsOwnLinkOnceConfirmed) {
    Open("extras_menu");
    Click("1_LOGO");
    Press({Key::Escape});
    EXPECT_THAT(m_opened, IsEmpty());

    std::vector<std::string> links;
    for (int artist = 1; artist <= 9; ++artist) {
        links.push_back(Settings::Get(fmt::format("soundtrack.artist{}.link", artist)).AsString());
        Click(fmt::format("{}_LOGO", artist));
        Click("BTN_SMALL_CONFIRM");
    }
    // Compares the order as well as the links, so a logo that opens its neighbour's link fails.
    EXPECT_EQ(m_opened, links);
}

TEST_F(ExtrasMenuTest, ThePadEntersTheTabsAtThePageOnShow) {
    Settings::Set("device.googleTv", true); // so that the way up passes no logo
    Open("extras_menu");
    WakePad();
    Press({Key::Up});
    // The state names tell two things apart: HOVERON is lit and selected, HOVEROFF is lit but not
    // selected. Right therefore moves the highlight alone, and Space changes the page.
    EXPECT_EQ(StateOf("SOUND_BTN"), "HOVERON");
    Press({Key::Right});
    EXPECT_EQ(StateOf("CREDITS_BTN"), "HOVEROFF");
    Press({Key::Space});
    EXPECT_EQ(StateOf("CREDITS_BTN"), "HOVERON");
    EXPECT_EQ(StateOf("SOUND_BTN"), "OFF");
    EXPECT_EQ(Label("BG_LAYER/TITLE_TEXT"), "Credits");

    Press({Key::Escape});
    AwaitScene("main_menu");
    LoadScene("extras_menu");
    RunFor(1.0f);
    // A logo can be pressed again, so the screen has come back on the sound page and not on the
    // credits.
    EXPECT_TRUE(CanPress("5_LOGO"));
}

} // namespace
