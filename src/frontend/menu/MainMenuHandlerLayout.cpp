/*
 * Places, animates and wires the parts of the main menu prefab. Two tables describe the buttons,
 * and SetUpButtons turns each row into a click handler, a slide-in and a pad navigation entry. The
 * decoration slides in with a spring and then pulses with the menu music. AdaptForTV shifts whole
 * groups inside the overscan area and relies on running before any slide starts.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Localization.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiText.h"
#include "framework/overscan/TQOverscanHelper.h"
#include "frontend/ScreenSupport.h"
#include "frontend/menu/MainMenuHandler.h"
#include "gamedata/SnowboardConst.h"
#include "ui/Utils.h"
#include "ui/sound/AudioAnimation.h"
#include "ui/sound/MusicBarController.h"
#include "ui/sound/UISoundController.h"

namespace TQ_SnowboardGame::UI {

namespace {

// The axis constants index into a position vector.
constexpr int kAxisX = 0;
constexpr int kAxisY = 1;
constexpr float kOffScreen = 20.0f;

// One table row: the object's name in the prefab, the handler's registered name and the label's
// localization key. A null method means that the one already set on the GuiButton is kept.
struct MenuButton {
    const char* name;
    const char* method;
    const char* labelKey;
};

/// The template names the multiplayer button's method itself.
constexpr MenuButton kModeButtons[] = {
    {"1", "OnQuickPlay", "popup_btn_play"},
    {"2", "OnFreestyle", "main_menu_btn_freestyle"},
    {"3", "OnHalfPipe", "main_menu_btn_halfpipe"},
    {"4", "OnBigAir", "main_menu_btn_bigair"},
    {"MULTIPLAYER", nullptr, "main_menu_btn_multiplayer"},
};

constexpr MenuButton kSideButtons[] = {
    {"OPTIONS", "OnOptionMenu", ""},        {"EXTRAS", "OnExtras", ""}, {"HIGH_SCORE", "OnLeaderBoard", ""},
    {"ACHIEVEMENTS", "OnAchievements", ""}, {"EXIT", "OnExitGame", ""},
};

} // namespace

void MainMenuHandler::AnimateDecoration() {
    const Tween spring{.seconds = 0.5f, .ease = Ease::Spring};
    SlideIn(Part("LOGO"), kAxisY, kOffScreen, spring);

    AudioAnimation& pulse = GetObject().AddComponent<AudioAnimation>();
    // Without a sound controller the shapes still slide in, but the pulse gets no audio source
    // from here.
    if (const UISoundController* sound = UISoundController::GetInstance())
        pulse.RefAudio = sound->UIMusic();
    const auto addShape = [&](int axis, const AudioAnimationObject& shape) {
        // The value is relative to where the shape rests: one at 3 on its axis passes 3 - 20 =
        // -17. The buttons pass a flat -20 instead.
        SlideIn(shape.m_transform, axis, shape.m_transform->GetTransform().LocalPosition()[axis] - kOffScreen, spring);
        pulse.AddObject(shape);
    };
    addShape(kAxisX, {.m_transform = Part("SHAPE_1"),
                      .m_spectrum = 4,
                      .m_spectrumCap = 0.045f,
                      .m_scaleSmoothing = 0.03f,
                      .m_scaleFactor = Vector3(0.9f)});
    addShape(kAxisY, {.m_transform = Part("SHAPE_2"),
                      .m_spectrum = 0,
                      .m_spectrumCap = 0.15f,
                      .m_scaleFactor = Vector3(1.2f),
                      .m_rotationScale = 200.0f});
    addShape(
        kAxisY,
        {.m_transform = Part("SHAPE_3"), .m_spectrum = 8, .m_spectrumCap = 0.025f, .m_scaleFactor = Vector3(0.8f)});
}

void MainMenuHandler::SetUpButtons() {
    // The first to be listed gets a pad's highlight first.
    std::vector<UIControllerNav>& navigation = m_autoNavMap[m_autoNavContext].Navigations;
    const auto setUp = [&](std::span<const MenuButton> buttons, int axis) {
        // Each group starts again at baseDelay, so both arrive in parallel. With the defaults of
        // 0.35 and 0.1, the five buttons of a group take 0.35, 0.45, 0.55, 0.65 and 0.75 seconds.
        float seconds = baseDelay;
        for (const MenuButton& button : buttons) {
            SceneObject* object = Part(button.name);
            // Read into a string of its own before QuickButtonSetup configures that same button.
            const std::string method = button.method ? button.method : object->GetComponent<GuiButton>()->method;
            Utils::QuickButtonSetup(prefabGO, button.name, this, method, std::string(button.labelKey));
            SlideIn(object, axis, -kOffScreen, {.seconds = seconds});
            navigation.emplace_back(object);
            seconds += delayDt;
        }
    };
    // The mode buttons go first, which puts quick play at the head of the navigation entries added
    // here.
    setUp(kModeButtons, kAxisX);
    setUp(kSideButtons, kAxisY);
}

void MainMenuHandler::ShowUIMusicBar() {
    SceneObject& object = *Part("UI_MUSIC");
    object.SetActive(true);
    // Reuses an existing controller, so a repeated call does not add a second one. The timers and
    // text are set before ShowText starts the display.
    MusicBarController& bar = object.GetOrAddComponent<MusicBarController>();
    bar.ANIM_TIMER = baseDelay;
    bar.HIDE_TIMER = SnowboardConst::MAIN_MENU_MUSIC_SHOW_TIME;
    bar.UpdateMusicText(Localization::Text("ui_music"));
    bar.ShowText();
}

void MainMenuHandler::AdaptForTV() {
    using Support::eOverscanAxis;
    using Objects = Support::TQOverscanHelper::Objects;
    const auto moveInside = [](const Objects& group, const Objects& measured, eOverscanAxis axes) {
        Support::TQOverscanHelper::MoveRendererGroupInsideOverscan(Gui::GetCamera(), group, measured, axes);
    };
    moveInside({Part("LOGO")}, {Part("LOGO")}, eOverscanAxis::XY);
    moveInside(Part("MODES")->Children(), Part("MODES")->Children(), eOverscanAxis::X);

    Objects bar = Part("SIDE")->Children();
    // The whole row moves by what EXIT alone needs, which keeps the gaps between the side buttons.
    moveInside(bar, {Part("EXIT")}, eOverscanAxis::X);
    // For the vertical move, the background, profile and music parts join the row, so the bottom
    // bar rises as one piece, measured by the profile info.
    bar.insert(bar.end(), {Part("BLACK_BOTTOM"), Part("PROFILE_INFO"), Part("MUSIC_PARENT")});
    moveInside(bar, {Part("PROFILE_INFO")}, eOverscanAxis::Y);
}

} // namespace TQ_SnowboardGame::UI
