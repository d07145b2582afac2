// The options of the touch controls.
#include "engine/input/Input.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/constants/PreferenceKeys.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ingame/hud/SnowboardHUD.h"
#include "ingame/pause/SkatingInGameOption.h"
#include "ingame/touch/SnowboardEditModeHandler.h"
#include "ingame/widgets/UIButtonExtPauseMenu.h"
#include "riding/input/TQInput_Old.h"
#include "ui/PreferencesExt.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

using LegacyInput::TQInput_Old;

namespace {

/// An option that is kept in the preferences, as one of `count` values.
struct StoredOption {
    // Forces a stored number into range, so it can serve as a toggle index or be cast to an enum.
    // With a count of 4, a stored 9 reads as 3 and a stored -2 as 0.
    int Value() const { return Clamp(PreferencesExt::GetInt(key, fallback), 0, count - 1); }
    // Wraps round: with a count of 4, 2 goes to 3 and 3 goes to 0. Nothing is stored here.
    int Next() const { return (Value() + 1) % count; }

    const char* key;
    // Used when the preference has not been set. It is a position in the toggle's list of states,
    // so opacity's 3 is "MAX" and the stick lock's 1 is "LOCKED".
    int fallback;
    int count;
};

// Each count must equal the number of states that the matching Toggle call lists, or the stored
// value and the toggle would wrap at different points.
constexpr StoredOption kLayout{SnowboardConst::KEY_UI_LAYOUT, 0, 3};
constexpr StoredOption kOpacity{SnowboardConst::KEY_UI_OPACITY, 3, 4};
constexpr StoredOption kHand{SnowboardConst::KEY_UI_PLAYING_HAND, 0, 2};
constexpr StoredOption kStickLock{SnowboardConst::KEY_STICK_LOCK, 1, 2};

// Requires a current profile. ConfigNavigationPage tests for one before calling this.
SnowboardPlayerProfile& Profile() {
    return *SnowboardPlayerProfile::Current();
}

// Requires the HUD to exist, unlike the page code, which tests INSTANCE first.
SnowboardHUD& HUD() {
    return *SnowboardHUD::INSTANCE;
}

// Judged by the reading: exactly zero counts as having no accelerometer. A device at rest still
// measures gravity, so a real sensor hardly ever gives that.
bool HasAccelerometer() {
    return Input::Acceleration() != kZero;
}

} // namespace

UIButtonExtPauseMenu* SkatingInGameOption::Toggle(SceneObject* page, std::string_view name,
                                                  std::initializer_list<const char*> states, std::string method,
                                                  int index) {
    auto* toggle = Utils::FindPart<UIButtonExtPauseMenu>(page, name);
    // A missing toggle stops the setup with its name in the message, whereas Button returns null
    // for a missing button.
    if (!toggle)
        throw ContentError(fmt::format("the pause menu has no toggle \"{}\"", name));
    // The states go in before the index is set, since the index picks one of them. Their order is
    // the order of the stored values.
    for (const char* state : states)
        toggle->AddState(state);
    toggle->scriptTocall = this;
    toggle->methodTocall = std::move(method);
    toggle->SetCurrentIndex(index);
    return toggle;
}

void SkatingInGameOption::ConfigAdjustPage() {
    m_opacityGesture =
        Toggle(adjustOptionGO, "3_OPACITY", {"LOW", "MED", "HIGH", "MAX"}, "NextOpacity", kOpacity.Value());
    m_handGesture = Toggle(adjustOptionGO, "4_HANDED", {"RIGHT_BTN", "LEFT_BTN"}, "OnChangeHand", kHand.Value());
    AddNavColumn({{Button(adjustOptionGO, "1_BTN_POSITION", "OnAdjustPosition"), {}},
                  {Button(adjustOptionGO, "2_BTN_NAVIGATION", "OnNavigation"), {}},
                  {&m_opacityGesture->GetObject(), "NextOpacityExtra"},
                  {&m_handGesture->GetObject(), "ChangeHandExtra"},
                  {Button(adjustOptionGO, "5_BTN_CONFIRM", "OnControlsClose"), {}}});
}

void SkatingInGameOption::ConfigNavigationPage() {
    // Leaves this page's toggle handles empty and its confirm button without a method, because the
    // starting indices come from the profile.
    if (!SnowboardPlayerProfile::Current()) {
        Log::Warning("CurrentProfile is null, try using from TQ_intro");
        return;
    }
    // Steering and sensitivity start from the profile, the stick lock from the preferences. The
    // enum values are used directly as indices, so the states must be listed in the enum's order.
    m_steeringGesture = Toggle(navigationGO, "1_STEERING", {"STICK", "TILT"}, "OnSteeringToggle",
                               static_cast<int>(Profile().steeringSystem));
    m_positionGesture = Toggle(navigationGO, "2_POSITION", {"AUTO", "LOCKED"}, "OnPositionType", kStickLock.Value());
    m_trucksGesture = Toggle(navigationGO, "3_TRUCKS", {"LOWEST", "LOW", "MEDIUM", "HIGH", "MAX"}, "OnTrucksToggle",
                             static_cast<int>(Profile().sensitivityLevel));
    AddNavColumn({{&m_steeringGesture->GetObject(), "SteeringToggleExtra"},
                  {&m_positionGesture->GetObject(), "PositionTypeExtra"},
                  {&m_trucksGesture->GetObject(), "TrucksToggleExtra"},
                  {Button(navigationGO, "4_BTN_CONFIRM", "OnNavigationConfirm"), {}}});
}

// No navigation column is built, because OnAdjustPosition does not open this page while a
// controller is active.
void SkatingInGameOption::ConfigPositionPage() {
    m_layoutGesture =
        Toggle(positionGO, "1_PRESET_LAYOUT", {"LAYOUT_1", "LAYOUT_2", "LAYOUT_3"}, "OnLayoutToggle", kLayout.Value());
    Button(positionGO, "2_BTN_DEFAULT", "OnResetDefault");
    Button(positionGO, "3_BTN_CONFIRM", "OnResetConfirm");
}

void SkatingInGameOption::NextOpacity() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    // The toggle has already moved on screen, so the stored value moves one step too: 3 ("MAX")
    // becomes 0 ("LOW").
    SetOpacity(static_cast<OpacityLevel>(kOpacity.Next()));
}

void SkatingInGameOption::SetOpacity(OpacityLevel level) {
    Profile().uiOpacityLevel = level;
    HUD().set_opacity(level);
    // NextOpacity works from this preference, not from the profile. If it were not written, each
    // press would arrive at the same level.
    PreferencesExt::SetInt(kOpacity.key, static_cast<int>(level));
    Log::Info("SetOpacity: {}", EnumToString(level));
}

void SkatingInGameOption::OnChangeHand() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    // Logs the value from before the change.
    Log::Info("OnChangeHand: {}", kHand.Value());
    const auto hand = static_cast<PlayingHand>(kHand.Next());
    // Profile, hand position and stick are all given the same new value, so that they cannot
    // disagree.
    Profile().playingHand = hand;
    HUD().EditModeHandler()->setHandPosition(hand);
    HUD().EditModeHandler()->SyncStickWithHand(hand);
}

void SkatingInGameOption::OnSteeringToggle() {
    const bool wantsTilt = Profile().steeringSystem != SteeringSystem::TILT;
    // The stick is always to be had, or a career that chose tilt elsewhere could not steer here.
    if (wantsTilt && (TQInput_Old::AnyActiveController() || !HasAccelerometer())) {
        PlaySoundById(UISound::LOCKED_SOUND);
        // The toggle has already stepped to TILT by now, so it is put back to STICK to match the
        // profile, which has not changed.
        m_steeringGesture->SetToggleState(static_cast<int>(SteeringSystem::STICK));
        return;
    }
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    SetSteer(wantsTilt ? SteeringSystem::TILT : SteeringSystem::STICK);
}

void SkatingInGameOption::SetSteer(SteeringSystem steer) {
    // OnSteeringToggle reads this field to decide which way to switch, so it has to follow what
    // the HUD is told.
    Profile().steeringSystem = steer;
    HUD().change_steer(steer);
    Log::Info("SetSteer{}", EnumToString(steer));
}

void SkatingInGameOption::OnPositionType() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    SetPType(static_cast<ToggleValue>(kStickLock.Next()));
}

void SkatingInGameOption::SetPType(ToggleValue type) {
    // Stored before the HUD is told, since sync_stick_lock is given no value.
    PreferencesExt::SetInt(kStickLock.key, static_cast<int>(type));
    HUD().sync_stick_lock();
    Log::Info("OnPositionType: {}", EnumToString(type));
}

void SkatingInGameOption::StepSensitivity(int by) {
    constexpr int kLevels = static_cast<int>(SensitivityLevel::MAX_LEVEL);
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    const int level = static_cast<int>(Profile().sensitivityLevel);
    // Adding kLevels first keeps the sum from going negative, as % would keep the sign: from level
    // 0 a step of -1 gives kLevels - 1, not -1.
    SetSensitivity(static_cast<SensitivityLevel>((level + kLevels + by) % kLevels));
}

void SkatingInGameOption::SetSensitivity(SensitivityLevel level) {
    Profile().sensitivityLevel = level;
    // The three values are taken from their tables at the same level, so they must be replaced
    // together. Changing the profile's level alone would leave the old ones in force.
    SnowboardConst::STEERING_VALUE = SnowboardConst::TIGHTNESS_FACTOR[level];
    SnowboardConst::INTERP_VALUE = SnowboardConst::INTERP_FACTOR[level];
    SnowboardConst::ACCEL_VALUE = SnowboardConst::ACCELE_SENSITIVITY_FACTOR[level];
    Log::Info("SnowboardConst.STEERING_VALUE-> {}", SnowboardConst::STEERING_VALUE);
}

void SkatingInGameOption::OnLayoutToggle() {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    // Asks for the preset after the stored one: 0 to 1, 1 to 2, and 2 back to 0.
    HUD().EditModeHandler()->SetLayout(kLayout.Next());
}

void SkatingInGameOption::SetLayout(int index) {
    m_layoutGesture->SetToggleState(index);
}

void SkatingInGameOption::OnResetDefault() {
    PlaySoundById(UISound::CLICK_SOUND);
    // Applies the stored preset again, not the first one: with 2 stored, layout 2 is set once
    // more.
    HUD().EditModeHandler()->SetLayout(kLayout.Value());
}

void SkatingInGameOption::StepTouchOption(const Handle<UIButtonExtPauseMenu>& toggle) {
    // These options concern touch, so an active controller gets the locked sound and the toggle
    // stays where it is.
    if (TQInput_Old::AnyActiveController())
        PlaySoundById(UISound::LOCKED_SOUND);
    else
        toggle->NextItem();
}

void SkatingInGameOption::TrucksToggleExtra() {
    // Not refused to a controller, unlike the toggles that go through StepTouchOption.
    m_trucksGesture->NextItem();
    m_trucksGesture->SetHover();
}

} // namespace TQ_SnowboardGame::UI
