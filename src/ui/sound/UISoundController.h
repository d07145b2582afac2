#pragma once

#include "engine/scene/Component.h"
#include "gamedata/Namespace.h"
#include "ui/sound/Playlist.h"
#include "ui/sound/UISound.h"

class AudioClip;
class AudioSource;

namespace TQ_GameplayFramework {
struct TQGameStartInfo;
}

namespace TQ_SnowboardGame::UI {

/// Plays the interface's effects and all music, for the whole run. It changes the music by itself with every scene.
class UISoundController : public Component {
public:
    enum class eMusicPlayingState { UIMusic, InGameMusic, ReplayMusic, None };
    enum class eFadeState { FadeIn, FadeOut, None };

    static void Describe(TypeBuilder<UISoundController>& type);

    /// Made on demand, with a warning; null while the application quits.
    static UISoundController* GetInstance();
    /// With the song's name, when the playlist moves on by itself.
    static inline Event<const std::string&> OnInGameMusicChange;

    void OnCreate() override;
    void Tick() override;
    void OnAppPause(bool pause) override;
    void OnAppQuit() override;

    /// Cuts off the effect before it.
    void PlaySoundById(UISound id);

    /// Never interrupts in-game or replay music. Like the other two, it is dropped while an ad fills the screen.
    void PlayUIMusic();
    /// Goes on with the current song if that is paused.
    void PlayInGameMusic();
    void PlayReplayMusic();
    /// These three work on music of any kind.
    void StopUIMusic();
    void PauseUIMusic();
    void AdjustUIMusicVolume();
    void StopInGameMusic();
    void StopReplayMusic();
    void IncrementInGameMusicIndex();

    /// Start these on the controller. A fade ends when another one, or AdjustUIMusicVolume, takes over.
    Routine VolumeFadeIn();
    /// Stops the music at its end.
    Routine VolumeFadeOut();
    void SmoothResumeInGame() { StartRoutine(VolumeFadeIn()); }
    void SmoothStopInGame() { StartRoutine(VolumeFadeOut()); }

    AudioSource* UIMusic() const;
    const std::string& GetInGameSongKey() const { return songName; }
    eMusicPlayingState PlayingState() const { return currentPlayingState; }

private:
    void OnSceneChange(const TQGameStartInfo* startInfo);
    void OnMusicChange();
    void PlayMusic(const std::string& file, eMusicPlayingState state);
    void LoadMusicClip(const std::string& file, bool loop);
    void ClearMusic();

    static inline Handle<UISoundController> instance;

    Handle<AudioSource> m_effects;
    Handle<AudioSource> m_music;
    std::array<std::shared_ptr<AudioClip>, static_cast<int>(UISound::MAX_UI_SOUND)> m_effectClips;
    eFadeState fadeState = eFadeState::None;
    eMusicPlayingState currentPlayingState = eMusicPlayingState::None;
    Playlist m_playlist;
    std::string songName;
    std::string m_loadedSong; ///< the one that the music source holds
    TaskId m_songEndWait;
    bool isPausing = false; ///< the application is in the background or quitting
    bool wasPaused = false; ///< in-game music is to be paused in the next frame
};

EnumNames DescribeEnum(UISoundController::eMusicPlayingState);

} // namespace TQ_SnowboardGame::UI
