/*
 * Runs the game settings page: music, sound effects, steering, sensitivity and video recording. An
 * arrow press steps or flips the value in the current profile through a Set method, which also
 * redraws the row and, for audio, applies the volume. SyncGameSettings takes a copy of the
 * profile's settings in m_oldSettings. OnRollBack writes that copy back and leaves for the main
 * menu, so changes count at once but can be undone until the next sync.
 */
#include "customisation/options/OptionMenuHandler.h"
#include "customisation/options/SettingValues.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiText.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/TQPlugins.h"
#include "platform/services/TQRecorder.h"
#include "ui/effects/SlideIn.h"
#include "ui/sound/UISoundController.h"

namespace TQ_SnowboardGame::UI {

using SettingValues::IndexOf;
using SettingValues::KeyOf;
using SettingValues::Stepped;

namespace {

// Unlit marks stay faintly visible, so the player can see how many steps a row has.
constexpr float kUnlitMarkOpacity = 0.18f;

// Needs the plugins, a recorder, support on the device and the recorder switched on. The null test
// has to come first.
bool CanRecordVideo() {
    const TQPlugin::TQRecorder* recorder = UIController::Plugins() ? UIController::Plugins()->Recorder() : nullptr;
    return recorder && recorder->IsSupported() && recorder->Enabled;
}

} // namespace

void OptionMenuHandler::DescribeSettings(TypeBuilder<OptionMenuHandler>& type) {
    // The direction is a template argument because registered methods take none: -1 for left, 1
    // for right.
    type.Method("AudioLeft", &OptionMenuHandler::StepMusic<-1>);
    type.Method("AudioRight", &OptionMenuHandler::StepMusic<1>);
    type.Method("SoundLeft", &OptionMenuHandler::StepSound<-1>);
    type.Method("SoundRight", &OptionMenuHandler::StepSound<1>);
    type.Method("SensitivityLeft", &OptionMenuHandler::StepSensitivity<-1>);
    type.Method("SensitivityRight", &OptionMenuHandler::StepSensitivity<1>);
    // With just two values to choose from, both arrows do the same, so one method serves left and
    // right. Video works likewise.
    type.Method("SteeringLeft", &OptionMenuHandler::FlipSteering);
    type.Method("SteeringRight", &OptionMenuHandler::FlipSteering);
    type.Method("VideoLeft", &OptionMenuHandler::FlipVideo);
    type.Method("VideoRight", &OptionMenuHandler::FlipVideo);
    // These arrows belong to rows that ConfigGameSettings hides, and they share one handler. The
    // names must still exist, as the control table refers to them.
    for (const char* arrow : {"LBDefaultLeft", "LBDefaultRight", "AutoSubmitLeft", "AutoSubmitRight"})
        type.Method(arrow, &OptionMenuHandler::OnFixedRow);
    type.Method("OnRollBack", &OptionMenuHandler::OnRollBack);
}

void OptionMenuHandler::ConfigGameSettings() {
    // clang-format off
    static constexpr ControlEntry kControls[] = {
        // part             method              left                              right              up                             down
        {"MUSIC_FX/LEFT",   "AudioLeft",        "STEERING/RIGHT TRUCKS_FX/RIGHT", "MUSIC_FX/RIGHT",  "SETTINGS_BTN",                "SOUND_FX/LEFT"},
        {"MUSIC_FX/RIGHT",  "AudioRight",       "MUSIC_FX/LEFT",                  "",                "SETTINGS_BTN",                "SOUND_FX/RIGHT"},
        {"SOUND_FX/LEFT",   "SoundLeft",        "TRUCKS_FX/RIGHT",                "SOUND_FX/RIGHT",  "MUSIC_FX/LEFT",               "BTN_BACK"},
        {"SOUND_FX/RIGHT",  "SoundRight",       "SOUND_FX/LEFT",                  "",                "MUSIC_FX/RIGHT",              "BTN_BACK"},
        {"STEERING/LEFT",   "SteeringLeft",     "BTN_BACK",                       "STEERING/RIGHT",  "SETTINGS_BTN",                "TRUCKS_FX/LEFT"},
        {"STEERING/RIGHT",  "SteeringRight",    "STEERING/LEFT",                  "MUSIC_FX/LEFT",   "SETTINGS_BTN",                "TRUCKS_FX/RIGHT"},
        {"TRUCKS_FX/LEFT",  "SensitivityLeft",  "BTN_BACK",                       "TRUCKS_FX/RIGHT", "STEERING/LEFT SETTINGS_BTN",  "VIDEO/LEFT BTN_TRICK_LIST"},
        {"TRUCKS_FX/RIGHT", "SensitivityRight", "TRUCKS_FX/LEFT",                 "SOUND_FX/LEFT",   "STEERING/RIGHT SETTINGS_BTN", "VIDEO/RIGHT BTN_TRICK_LIST"},
        {"VIDEO/LEFT",      "VideoLeft",        "BTN_BACK",                       "VIDEO/RIGHT",     "TRUCKS_FX/LEFT",              "BTN_TRICK_LIST"},
        {"VIDEO/RIGHT",     "VideoRight",       "VIDEO/LEFT",                     "SOUND_FX/LEFT",   "TRUCKS_FX/RIGHT",             "BTN_TRICK_LIST"},
        {"BTN_TRICK_LIST",  "MoveList",         "BTN_BACK",                       "SOUND_FX/LEFT",   "VIDEO/LEFT TRUCKS_FX/LEFT",   "BTN_HOW_TO_PLAY"},
        {"BTN_HOW_TO_PLAY", "HowToPlay",        "BTN_BACK",                       "SOUND_FX/LEFT",   "BTN_TRICK_LIST",              "BTN_TOS"},
        {"BTN_TOS",         "OnTosSite",        "BTN_BACK",                       "SOUND_FX/LEFT",   "BTN_HOW_TO_PLAY",             "BTN_TERMS BTN_BACK"},
        {"BTN_TERMS",       "OnTermsSite",      "BTN_BACK",                       "SOUND_FX/LEFT",   "BTN_TOS",                     "BTN_BACK"},
        {"LB_DEFAULT/LEFT",      "LBDefaultLeft"},
        {"LB_DEFAULT/RIGHT",     "LBDefaultRight"},
        {"LB_AUTO_SUBMIT/LEFT",  "AutoSubmitLeft"},
        {"LB_AUTO_SUBMIT/RIGHT", "AutoSubmitRight"},
        {"BTN_OWN_MUSIC",        "OwnMusic"},
    };
    // clang-format on
    AddControls(kControls);

    // A tap on a row's value does what its right arrow does.
    for (const std::string row : {"MUSIC_FX", "SOUND_FX", "STEERING", "TRUCKS_FX", "VIDEO"}) {
        // Copies the method name from the right arrow, so it must come after AddControls has gone
        // through the table. A row without a "TAB" part is skipped.
        if (GuiControl* value = Utils::FindPart<GuiControl>(&Part(row), "TAB"))
            value->Bind(this, Part<GuiControl>(row + "/RIGHT").method);
    }

    // Matches SetSteering, which ignores changes under the TV layout. The video row below is
    // paired with SetVideo in the same way.
    Part("STEERING").SetActive(!UsesTvLayout());
    Part("BTN_TERMS").SetActive(!UsesTvLayout());
    Part("VIDEO").SetActive(CanRecordVideo());
    for (const char* unused : {"BTN_OWN_MUSIC", "LB_AUTO_SUBMIT", "LB_DEFAULT", "PANEL_LB", "TEXT_LB"})
        Part(unused).SetActive(false);
}

void OptionMenuHandler::ShowGameSettings() {
    SyncGameSettings();
    // The exchange clears the flag as it reads it, so the two sides slide in on the first viewing
    // only. The settings are synced on every one.
    if (!std::exchange(isFirstViewing, false))
        return;
    const Tween slide{.seconds = simulationTime};
    SlideIn(&Part("SETTINGS/LEFT_SIDE"), 0, xOffSet, slide);
    SlideIn(&Part("SETTINGS/RIGHT_SIDE"), 0, -xOffSet, slide);
}

// Takes the copy and then applies it at once. The values stay the same, but the rows are redrawn
// and the volumes set to match the profile. After this call a rollback can't reach earlier values.
void OptionMenuHandler::SyncGameSettings() {
    m_oldSettings = {currentProfile->musicLevel, currentProfile->sfxLevel, currentProfile->steeringSystem,
                     currentProfile->sensitivityLevel, currentProfile->videoRecording};
    OnCancelGameSettings();
}

// Goes through the Set methods rather than writing to the profile directly, so that texts, marks
// and volumes return along with the values.
void OptionMenuHandler::OnCancelGameSettings() {
    SetMusicFX(m_oldSettings.musicLevel);
    SetSoundFX(m_oldSettings.sfxLevel);
    SetSteering(m_oldSettings.steeringSystem);
    SetSensitivity(m_oldSettings.sensitivityLevel);
    SetVideo(m_oldSettings.videoRecording);
}

void OptionMenuHandler::OnRollBack() {
    OnCancelGameSettings();
    SwitchTo(SnowboardConst::MAIN_MENU);
}

// Sets the row's text by key and lights its first marks. Rows without "MARKS", for which callers
// may leave out steps, show the text alone.
void OptionMenuHandler::ShowValue(std::string_view row, std::string key, int steps) {
    Part<GuiText>(fmt::format("{}/TOGGLE_TEXT", row)).SetKey(std::move(key));
    const SceneObject* marks = Utils::FindChildByName(&Part(row), "MARKS", true);
    if (!marks)
        return;
    int position = 0;
    // Positions count from 0, so steps = 2 lights marks 0 and 1 and dims the rest; steps = 0 dims
    // them all.
    for (GuiSprite* mark : marks->GetComponentsInChildren<GuiSprite>(true))
        mark->opacity = position++ < steps ? 1.0f : kUnlitMarkOpacity;
}

// The index is also the number of lit marks: "off" is 0 and lights none. The level is stored
// before AdjustMusicFX, which passes no level on.
void OptionMenuHandler::SetMusicFX(AudioLevel level) {
    ShowValue("MUSIC_FX", KeyOf(level), IndexOf(level));
    currentProfile->musicLevel = level;
    AdjustMusicFX();
}

void OptionMenuHandler::AdjustMusicFX() {
    if (UISoundController* sound = UISoundController::GetInstance())
        sound->AdjustUIMusicVolume();
}

void OptionMenuHandler::SetSoundFX(AudioLevel level) {
    ShowValue("SOUND_FX", KeyOf(level), IndexOf(level));
    currentProfile->sfxLevel = level;
    // The effects volume is a global factor looked up by level, so it has to be refreshed whenever
    // the level changes.
    SnowboardConst::GLOBAL_SFX_VOLUME = SnowboardConst::SOUNDFX_FACTOR[level];
}

// Under the TV layout the row is hidden and the profile keeps its steering, even during a rollback
// or sync.
void OptionMenuHandler::SetSteering(SteeringSystem value) {
    if (UsesTvLayout())
        return;
    ShowValue("STEERING", KeyOf(value));
    currentProfile->steeringSystem = value;
}

void OptionMenuHandler::SetSensitivity(SensitivityLevel level) {
    // One more than the index, because the lowest sensitivity is still a setting and lights one
    // mark, unlike "off" for audio.
    ShowValue("TRUCKS_FX", KeyOf(level), IndexOf(level) + 1);
    currentProfile->sensitivityLevel = level;
}

// Without a usable recorder the stored choice is left as it is.
void OptionMenuHandler::SetVideo(ToggleValue value) {
    if (!CanRecordVideo())
        return;
    ShowValue("VIDEO", KeyOf(value));
    currentProfile->videoRecording = value;
}

// Stepped goes round at the ends. With five levels, one down from index 0 is (0 + 5 - 1) % 5 = 4,
// and one up from 4 is (4 + 5 + 1) % 5 = 0.
template <int Step>
void OptionMenuHandler::StepMusic() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    SetMusicFX(Stepped(currentProfile->musicLevel, Step));
}

template <int Step>
void OptionMenuHandler::StepSound() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    SetSoundFX(Stepped(currentProfile->sfxLevel, Step));
}

// Steps from the level in the profile, so SetSensitivity must store each new level for the next
// press to build on.
template <int Step>
void OptionMenuHandler::StepSensitivity() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    SetSensitivity(Stepped(currentProfile->sensitivityLevel, Step));
}

void OptionMenuHandler::FlipSteering() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    // A value other than TILT becomes TILT, so the result is one of these two whatever was stored.
    SetSteering(currentProfile->steeringSystem == SteeringSystem::TILT ? SteeringSystem::STICK : SteeringSystem::TILT);
}

void OptionMenuHandler::FlipVideo() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    // Here a value other than ON turns recording on.
    SetVideo(currentProfile->videoRecording == ToggleValue::ON ? ToggleValue::OFF : ToggleValue::ON);
}

} // namespace TQ_SnowboardGame::UI
