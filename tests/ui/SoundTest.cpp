/*
 * Leads the sound controller through scene changes, pauses, fades and missing songs, and tests
 * Playlist on its own. The fixture collects the announced songs, which lets a test tell a playlist
 * that moved on from music that merely started or stopped. Scene changes are raised directly on
 * the world event, with the game's start info or with null for the menu.
 */
#include "UITest.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "ui/sound/UISoundController.h"

using namespace TQ_SnowboardGame;
using namespace TQ_SnowboardGame::UI;
using State = UISoundController::eMusicPlayingState;

namespace {

class MenuSoundTest : public UITest {
protected:
    MenuSoundTest() {
        Profile().musicLevel = AudioLevel::MAX;
        // The event is static and the lambda holds this fixture, so it is subscribed under
        // m_owner.
        UISoundController::OnInGameMusicChange.Subscribe(
            &m_owner, [this](const std::string& song) { m_announced.push_back(song); });
    }

    static UISoundController& Sound() { return *UISoundController::GetInstance(); }
    static AudioSource& Music() { return *Sound().UIMusic(); }
    // The info is often a temporary, so the pointer is good only until Raise returns.
    static void Enter(const TQGameStartInfo& game) { TQWorldInfo::OnSceneChangeEvent.Raise(&game); }
    static void EnterMenu() { TQWorldInfo::OnSceneChangeEvent.Raise(nullptr); }

    std::vector<std::string> m_announced;
};

TEST_F(MenuSoundTest, TheMusicFollowsTheScenes) {
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    Sound().PlayUIMusic();
    RunFor(1.0f);
    EnterMenu();
    Enter({.GameModePrefab = "SnowboardTutorialGame"});
    // More than 0.9 s of the one second played means that neither scene change restarted the song.
    EXPECT_GT(Music().PlayTime(), 0.9f) << "the menu song started again";

    Enter({.GameModePrefab = "SnowboardFreestyleGame"});
    Sound().PlayUIMusic();
    EXPECT_THAT(database.InGameMusic, testing::Contains(Sound().GetInGameSongKey()));
    Enter({.IsReplay = true});
    EXPECT_EQ(Sound().GetInGameSongKey(), database.ReplayMusic);
    EnterMenu();
    Step(2);
    EXPECT_EQ(Sound().PlayingState(), State::UIMusic);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_THAT(m_announced, testing::IsEmpty());
}

TEST_F(MenuSoundTest, OnlyTheRealEndOfASongMovesThePlaylistOn) {
    Sound().PlayInGameMusic();
    const std::string first = Sound().GetInGameSongKey();
    Sound().PauseUIMusic();
    Step(5);
    Sound().PlayInGameMusic();
    ASSERT_TRUE(Music().IsPlaying());
    // A pause stops the source as well, but it must not pass for the end of a song.
    EXPECT_THAT(m_announced, testing::IsEmpty());

    // At a thousand times the speed the song soon reaches its real end.
    Music().SetPitch(1000.0f);
    ASSERT_TRUE(RunUntil([&] { return !m_announced.empty(); }));
    EXPECT_THAT(m_announced, testing::ElementsAre(testing::Ne(first)));

    Music().SetPitch(1.0f);
    Sound().SmoothStopInGame();
    RunFor(3.0f);
    EXPECT_FALSE(Music().IsPlaying());
    // The fade ended the music without announcing another song: the single entry is the earlier
    // one.
    EXPECT_EQ(m_announced.size(), 1u);
}

TEST_F(MenuSoundTest, AFadeTakes84FramesAtFullVolume) {
    Sound().PlayUIMusic();
    Step(100);
    EXPECT_NEAR(Music().Volume(), 0.7953f, 1e-4f);
    Sound().SmoothStopInGame();
    // After 81 of the 84 frames the music still plays; after 85 the clip is gone.
    Step(81);
    EXPECT_TRUE(Music().IsPlaying());
    Step(4);
    EXPECT_EQ(Music().Clip(), nullptr);
}

TEST_F(MenuSoundTest, MissingSongsAndAnEmptyListLeaveSilence) {
    auto& database = const_cast<SnowboardGameDatabase&>(*SnowboardGameDatabase::Instance());
    // The lists are changed before either Play call, so the controller meets unknown keys and an
    // empty list.
    database.InGameMusic = {"gone", "gone too"};
    database.UIMusic.clear();
    Sound().PlayUIMusic();
    Sound().PlayInGameMusic();
    Step(10);
    EXPECT_FALSE(Music().IsPlaying());
    EXPECT_THAT(m_announced, testing::IsEmpty());
    EXPECT_TRUE(WasLogged("There is no song"));
}

TEST_F(MenuSoundTest, EveryEffectHasItsClip) {
    // MAX_UI_SOUND serves as the count, so a new effect has to stand before it to be checked.
    for (int id = 0; id < static_cast<int>(UISound::MAX_UI_SOUND); ++id)
        EXPECT_TRUE(Resources::Load<AudioClip>(ResourcePathOf(static_cast<UISound>(id)))) << id;
}

TEST(Playlist, PlaysEverySongInEachRoundAndNoneTwiceInARow) {
    Random random(3);
    Playlist playlist;
    playlist.Shuffle(3, random);
    // It is kept across the rounds, so the check also covers the seam: a round that ends with 2
    // must not be followed by one that starts with 2. -1 matches no song.
    int last = -1;
    for (int round = 0; round < 50; ++round) {
        std::vector<int> heard;
        for (int song = 0; song < 3; ++song, playlist.Advance(random)) {
            EXPECT_NE(playlist.Current(), last);
            heard.push_back(last = playlist.Current());
        }
        EXPECT_THAT(heard, testing::UnorderedElementsAre(0, 1, 2));
    }
}

} // namespace
