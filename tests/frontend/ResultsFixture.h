/*
 * Brings the game to the end of a ride in a test without anyone riding. Ride loads the first
 * track, builds one rider and stores it in the world's previousGameResults; Game hands out those
 * same results for further changes, and Open then shows them in a scene. Ride puts new results in
 * place, so changes through Game belong between Ride and Open.
 */
#pragma once

#include "../ui/UITest.h"
#include "app/Types.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "framework/players/TQAchievement.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQGameResults.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "scoring/session/SnowboardPlayerResults.h"

/// The started game, and sessions whose results are made up.
class ResultsFixture : public UITest {
protected:
    using Results = TQ_SnowboardGame::SnowboardPlayerResults;
    using Track = TQ_SnowboardGame::SnowboardLevelDefinition;
    using World = TQ_GameplayFramework::TQWorldInfo;
    using Mode = TQ_SnowboardGame::eSnowboardGameMode;

    static constexpr double kNoonIn2025 = 1'749'988'800;

    ResultsFixture() {
        RegisterAllTypes();
        Time::SetUtc(kNoonIn2025);
        Settings::Set("ads.rewardedVideos", false);
        Profile().isValidAge = true;
        Profile().playerName = "ZOEY";
    }

    void Launch() {
        LoadScene("TQ_Intro");
        Await("main_menu");
        RunFor(1.0f);
    }

    // A scene that does not come fails the test but lets it run on, with the awaited name in the
    // message. The half second afterwards gives the scene time to settle.
    void Await(std::string_view scene) {
        EXPECT_TRUE(AwaitReal([&] { return Scenes::Current() == scene; })) << scene;
        RunFor(0.5f);
    }

    static const Track& Freestyle(int order) {
        return *TQ_SnowboardGame::SnowboardGameDatabase::Instance()->GetOrderedLevelDefinition(order, Mode::Freestyle);
    }

    /// Loads the first track, and leaves the results of a ride to its finish, with that many new objectives.
    Results& Ride(std::int64_t score, int objectives = 0, bool asReplay = false) {
        const Track& track = Freestyle(0);
        TQ_SnowboardGame::SnowboardConst::GAME_MODE = Mode::Freestyle;
        Profile().SetCurrentTrack(track.id);
        World::Instance()->SetPendingGame(TQ_GameplayFramework::TQGameStartInfo{
            .GameModePrefab = track.GameModePrefab(), .GameOverScene = "session_results"});
        LoadScene(track.sceneName + "_LOWRES");
        Step(2);
        World::Instance()->ActiveGame()->SetIsReplay(asReplay);

        const auto rider = std::make_shared<Results>("ZOEY", false, score);
        rider->hasCompletedTrack = true;
        rider->bestCombo = score / 2;
        // Objectives that the profile already holds are passed over, so a second ride brings
        // further ones: after a ride with 2, the next with 2 takes the following two in the list.
        // With fewer left than asked for, the rider gets just those.
        for (const auto* objective : track.levelAchievements.All()) {
            if (std::ssize(rider->unlockedObjectives) == objectives ||
                Profile().GetIsObjectiveUnlocked(objective->Name()))
                continue;
            Profile().SetObjectiveUnlocked(objective->Name());
            rider->unlockedObjectives.push_back(objective->Name());
        }

        World::Instance()->previousGameResults = std::make_shared<TQ_GameplayFramework::TQGameResults>();
        Game().playerStateList = {rider};
        Game().isMatchComplete = true;
        Game().gameMode = Mode::Freestyle;
        Game().levelName = Scenes::Current();
        Game().levelID = track.id;
        // The player list shares ownership of the rider, so the reference outlives this call, but
        // not the results that hold it.
        return *rider;
    }

    static TQ_GameplayFramework::TQGameResults& Game() { return *World::Instance()->previousGameResults; }

    void Open(std::string_view scene) {
        LoadScene(scene);
        RunFor(0.5f);
    }

    /// Closes one popup after another, and gives all that there was to read.
    std::string ReadPopups() {
        std::string read;
        // The limit of ten ends the loop when a popup does not close on Escape, which would
        // otherwise hang the test.
        for (int count = 0; count < 10 && PopUpController::IsShowing(); ++count) {
            read += Screenful();
            Press({Key::Escape});
        }
        return read;
    }

    static std::string Screenful() { return Join(Gui::ReadableTexts(), "|") + "|"; }
    static std::string Destination() { return TQ_SnowboardGame::SnowboardMenuHelper::Instance()->KEY_CURRENT_SCENE; }
};
