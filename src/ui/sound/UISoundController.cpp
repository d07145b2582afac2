/*
 * Owns the music and effect sources, kept across scenes, and decides which music plays. Scene
 * changes choose between UI, in-game and replay music, and PlayMusic records that choice in
 * currentPlayingState before it loads or resumes a clip. UI and replay music loop, while an
 * in-game song is awaited by a routine whose end calls OnMusicChange, which moves the playlist on.
 * ClearMusic cancels that wait, so a song that is stopped on purpose does not start the next one.
 */
#include "ui/sound/UISoundController.h"

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Scenes.h"
#include "framework/session/TQGame.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ui/Services.h"
#include "ui/sound/AudioSourceExtensions.h"

namespace TQ_SnowboardGame::UI {

namespace {

/// Of the distance left, in each frame.
constexpr float kFadeShare = 3.0f * Time::kPhysicsStep;

bool UsesOwnMusic() {
    const SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    return profile && profile->isUsingOwnMusic;
}

float MusicVolume() {
    const SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    // Without a profile the music is silent.
    return profile ? SnowboardConst::VOLUME_FACTOR[profile->musicLevel] : 0.0f;
}

/// A fade has arrived when this says so.
int Hundredths(float volume) {
    // A fade nears its target by ever smaller steps, so the comparison is made on rounded values:
    // 0.796 already counts as 0.8, since both give 80.
    return RoundToInt(volume * 100.0f);
}

/// Empty when the list has no such entry.
std::string SongAt(std::vector<std::string> SnowboardGameDatabase::*list, int index) {
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    return database && index >= 0 && index < std::ssize(database->*list) ? (database->*list)[index] : std::string();
}

bool IsGamePaused() {
    const TQWorldInfo* world = TQWorldInfo::Instance();
    // If the world, the game or its state is absent, the game counts as not paused.
    const TQGame* game = world ? world->ActiveGame() : nullptr;
    return game && game->GameState() && game->GameState()->GamePaused;
}

} // namespace

EnumNames DescribeEnum(UISoundController::eMusicPlayingState) {
    using enum UISoundController::eMusicPlayingState;
    return {{"UIMusic", UIMusic}, {"InGameMusic", InGameMusic}, {"ReplayMusic", ReplayMusic}, {"None", None}};
}

void UISoundController::Describe(TypeBuilder<UISoundController>& type) {
    type.Name("TQ_SnowboardGame.UI.UISoundController").Base<Component>();
}

// Creates the controller on demand, with OnCreate setting the instance. Callers must handle null,
// which is returned while the application quits so that no new object is made then.
UISoundController* UISoundController::GetInstance() {
    if (TQWorldInfo::ApplicationQuitting())
        return nullptr;
    if (!instance) {
        Scenes::Create("UISoundController").AddComponent<UISoundController>();
        Log::Warning("UISoundController instance was null, are you missing global objects?");
    }
    return instance;
}

void UISoundController::OnCreate() {
    // A second controller destroys its whole object and leaves the first in charge, before it adds
    // sources or subscribes to anything.
    if (instance) {
        GetObject().Destroy();
        return;
    }
    instance = this;
    GetObject().KeepAcrossScenes();
    m_effects = &GetObject().AddComponent<AudioSource>();
    m_music = &Scenes::Create("UIMusic", &GetObject()).AddComponent<AudioSource>();
    m_music->SetBypassReverb(true);

    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    m_playlist.Shuffle(database ? static_cast<int>(database->InGameMusic.size()) : 0, Random::Shared());
    TQWorldInfo::OnSceneChangeEvent.Subscribe(this, &UISoundController::OnSceneChange);
}

AudioSource* UISoundController::UIMusic() const {
    return m_music;
}

void UISoundController::PlaySoundById(UISound id) {
    const SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    // MAX_UI_SOUND and NONE stop here, so they never index the clip cache or reach the loader.
    if (!profile || id >= UISound::MAX_UI_SOUND)
        return;
    std::shared_ptr<AudioClip>& clip = m_effectClips[static_cast<int>(id)];
    // A clip is loaded on its first use and kept for later calls.
    if (!clip)
        clip = Resources::Load<AudioClip>(ResourcePathOf(id));
    m_effects->SetVolume(SnowboardConst::SOUNDFX_FACTOR[profile->sfxLevel]);
    m_effects->Play(clip);
}

void UISoundController::PlayUIMusic() {
    Log::Info("PlayUIMusic");
    // UI music never replaces in-game or replay music by itself. Those must be stopped first,
    // which sets the state back to None.
    if (currentPlayingState == eMusicPlayingState::None || currentPlayingState == eMusicPlayingState::UIMusic)
        PlayMusic(SongAt(&SnowboardGameDatabase::UIMusic, 0), eMusicPlayingState::UIMusic);
}

void UISoundController::PlayInGameMusic() {
    songName = SongAt(&SnowboardGameDatabase::InGameMusic, m_playlist.Current());
    PlayMusic(songName, eMusicPlayingState::InGameMusic);
    SmoothResumeInGame();
}

void UISoundController::PlayReplayMusic() {
    Log::Info("PlayReplayMusic");
    const SnowboardGameDatabase* database = SnowboardGameDatabase::Instance();
    PlayMusic(database ? database->ReplayMusic : "", eMusicPlayingState::ReplayMusic);
}

// While an ad shows, nothing changes, not even the state. With the player's own music the state is
// recorded but no clip is loaded, so later checks on the state still work. A file that is already
// loaded is resumed if silent and left alone if playing.
void UISoundController::PlayMusic(const std::string& file, eMusicPlayingState state) {
    if (Services::IsAdShowing())
        return;
    currentPlayingState = state;
    if (UsesOwnMusic())
        return;
    if (!m_music->Clip() || m_loadedSong != file)
        LoadMusicClip(file, state != eMusicPlayingState::InGameMusic);
    else if (!m_music->IsPlaying())
        AudioSourceExtensions::ResumeAudio(*m_music);
}

void UISoundController::LoadMusicClip(const std::string& file, bool loop) {
    Log::Info("{}", file);
    // Ends the wait for the previous song before its clip is replaced, so its callback cannot act
    // on the new one.
    ClearMusic();
    songName = m_loadedSong = file;
    m_music->SetClip(file.empty() ? nullptr : Resources::Load<AudioClip>("Music/" + file));
    if (!m_music->Clip()) {
        // Waiting for its end would move the playlist on in every frame.
        Log::Warning("There is no song \"{}\"; the music stays silent", file);
        return;
    }
    m_music->SetVolume(0.0f);
    // A looping clip would never fall silent, so in-game songs, whose end moves the playlist on,
    // are played without looping.
    m_music->SetLooping(loop);
    if (loop)
        AudioSourceExtensions::ResumeAudio(*m_music);
    else
        m_songEndWait = StartRoutine(AudioSourceExtensions::playAudio(m_music, [this] { OnMusicChange(); }));
    SmoothResumeInGame();
}

void UISoundController::ClearMusic() {
    // The member is emptied as its old routine is stopped, so no stale handle remains.
    Stop(std::exchange(m_songEndWait, {}));
    m_music->Stop();
    m_music->SetClip(nullptr);
}

void UISoundController::OnMusicChange() {
    Log::Info("Native music just changed!");
    // Let go of the clip, or a playlist of one song would resume it with no one waiting for its end.
    m_songEndWait = {};
    // The wait handle is already empty here, so this does not stop the routine that is making this
    // very call.
    ClearMusic();
    // During an application pause or quit, or once other music has taken over, the playlist stays
    // where it is.
    if (isPausing || currentPlayingState != eMusicPlayingState::InGameMusic)
        return;
    IncrementInGameMusicIndex();
    PlayInGameMusic();
    // Raised last, when songName already holds the new song.
    OnInGameMusicChange.Raise(songName);
}

// Stops the music of any state, not just UI music. StopInGameMusic and StopReplayMusic call it
// after checking that their own kind is current.
void UISoundController::StopUIMusic() {
    Log::Info("StopUIMusic");
    currentPlayingState = eMusicPlayingState::None;
    ClearMusic();
}

void UISoundController::PauseUIMusic() {
    // PauseAudio also sets the shared pause flag, without which the waiting routine would take the
    // silence for the song's end.
    if (!UsesOwnMusic())
        AudioSourceExtensions::PauseAudio(*m_music);
}

void UISoundController::AdjustUIMusicVolume() {
    // Ends a running fade at its next step, so that it does not overwrite the volume set here.
    fadeState = eFadeState::None;
    if (!UsesOwnMusic() && m_music->IsPlaying())
        m_music->SetVolume(MusicVolume());
}

void UISoundController::StopInGameMusic() {
    if (currentPlayingState == eMusicPlayingState::InGameMusic)
        StopUIMusic();
    else
        Log::Info("Can't stop InGameMusic Music because current music playing state is: {}",
                  EnumToString(currentPlayingState));
}

void UISoundController::StopReplayMusic() {
    if (currentPlayingState == eMusicPlayingState::ReplayMusic)
        StopUIMusic();
}

void UISoundController::IncrementInGameMusicIndex() {
    m_playlist.Advance(Random::Shared());
}

// Each frame covers a fixed share of the distance left, so the volume rises fast at first and then
// slowly. Any other value in fadeState ends the loop, which is how a fade-out takes over from a
// fade-in.
Routine UISoundController::VolumeFadeIn() {
    fadeState = eFadeState::FadeIn;
    const float target = MusicVolume();
    for (float volume = 0.0f; fadeState == eFadeState::FadeIn; volume += (target - volume) * kFadeShare) {
        m_music->SetVolume(volume);
        if (Hundredths(volume) >= Hundredths(target))
            break;
        co_await Wait::NextFrame();
    }
}

Routine UISoundController::VolumeFadeOut() {
    fadeState = eFadeState::FadeOut;
    for (float volume = MusicVolume(); fadeState == eFadeState::FadeOut; volume -= volume * kFadeShare) {
        m_music->SetVolume(volume);
        // A volume below 0.005 rounds to 0 and counts as silent. The clip is then let go, but
        // currentPlayingState stays as it was.
        if (Hundredths(volume) <= 0) {
            ClearMusic();
            break;
        }
        co_await Wait::NextFrame();
    }
}

void UISoundController::OnSceneChange(const TQGameStartInfo* startInfo) {
    const std::string& scene = Scenes::Current();
    Log::Info("{} {}", scene, EnumToString(currentPlayingState));
    // These scenes leave the current music untouched.
    if (Contains(scene, "dummy_"))
        return;
    // No start info means that no game is starting, so apart from the downloader the scene gets UI
    // music. The two stops come first because PlayUIMusic does nothing while another kind is
    // current.
    if (!startInfo) {
        if (Contains(scene, "downloader"))
            return;
        StopInGameMusic();
        StopReplayMusic();
        PlayUIMusic();
        return;
    }

    Log::Info("Game Info: {}", startInfo->GameModePrefab);
    if (startInfo->IsReplay) {
        Log::Info("Replay is starting: {}", startInfo->GameModePrefab);
        StopInGameMusic();
        PlayReplayMusic();
        return;
    }
    Log::Info("Game Is is starting: {}", startInfo->GameModePrefab);
    // The tutorial keeps whatever is playing. Any other game clears the music and moves the
    // playlist on, so a restart does not resume the song that was playing.
    if (startInfo->GameModePrefab != "SnowboardTutorialGame") {
        StopUIMusic();
        IncrementInGameMusicIndex();
        PlayInGameMusic();
    }
}

void UISoundController::OnAppPause(bool pause) {
    if (IsGamePaused() || SnowboardConst::GAME_MODE == eSnowboardGameMode::Tutorial ||
        !SnowboardPlayerProfile::Current()) {
        // In these cases a pause is never begun here, but a return to the foreground can still end
        // one.
        isPausing = isPausing && pause; // going to the background may have paused the game since
        return;
    }
    isPausing = pause;
    // Only a request is noted here. Tick carries it out once the in-game song is playing.
    if (pause && currentPlayingState == eMusicPlayingState::InGameMusic)
        wasPaused = true;
}

void UISoundController::Tick() {
    if (wasPaused && currentPlayingState == eMusicPlayingState::InGameMusic && m_music->IsPlaying()) {
        Log::Info("Pausing the music --->>>>");
        // Cleared before pausing, so one request pauses the music once.
        wasPaused = false;
        PauseUIMusic();
    }
}

void UISoundController::OnAppQuit() {
    // Keeps OnMusicChange from starting another song if the current one falls silent during the
    // quit.
    isPausing = true;
    Log::Info("UISoundController: the application is quitting");
}

} // namespace TQ_SnowboardGame::UI
