/*
 * Builds the loading picture under an object that outlives the scene change, then fills in its
 * title, tip and layout. OnCreate advances a picture index kept in the profile and spawns the
 * prefab, and OnBegin then looks up the parts by name. The pending game decides between the plain
 * title and the track title, while the tip comes from a static pool shared by successive loading
 * screens. On devices with overscan the parts are moved inward last, once their texts are set.
 */
#include "frontend/loading/LoadingScreenHandler.h"

#include "engine/core/Localization.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiText.h"
#include "framework/overscan/TQOverscanHelper.h"
#include "framework/session/TQWorldInfo.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "platform/device/TQEtcetera.h"
#include "platform/device/TQScreen.h"
#include "ui/Services.h"
#include "ui/Utils.h"
#include "ui/screens/UIController.h"
#include "ui/text/EN_LANG.h"
#include "ui/text/LabelLocalizeText.h"

namespace TQ_SnowboardGame::UI {

namespace {

// Both constants are positions in EN_LANG::TIPS_STRING, so inserting or reordering tips there
// changes which ones get filtered out.
constexpr int kNeverShownTip = 21;
constexpr int kTouchControlsTip = 7;

// False both when no game is pending and when the pending one is the tutorial, which therefore
// gets the plain loading title.
bool IsTrackComing() {
    const TQGameStartInfo* pending = TQWorldInfo::Instance()->GetPendingGame();
    return pending && pending->GameModePrefab != "SnowboardTutorialGame";
}

// Changing the key alone leaves the old text on the label until Refresh is called. The label must
// carry a LabelLocalizeText, as it is dereferenced unchecked.
void SetKey(SceneObject* label, std::string key) {
    LabelLocalizeText& text = *label->GetComponent<LabelLocalizeText>();
    text.key = std::move(key);
    text.Refresh();
}

// Accepts null, so a picture prefab may lack a part that is only shifted.
void MoveSideways(SceneObject* object, float distance) {
    if (object)
        object->GetTransform().SetLocalPosition(object->GetTransform().LocalPosition() + kRight * distance);
}

} // namespace

void LoadingScreenHandler::Describe(TypeBuilder<LoadingScreenHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.LoadingScreenHandler").Base<LoadingScreen>();
}

SceneObject* LoadingScreenHandler::Part(std::string_view name) const {
    return GetObject().FindDescendant(name);
}

void LoadingScreenHandler::OnCreate() {
    // The spawned prefabs become children of this object, so they stay on screen with it while the
    // scene is replaced.
    GetObject().KeepAcrossScenes();
    int& index = SnowboardPlayerProfile::Current()->lastLoadingScreenIndex;
    // The reference writes the new index back to the profile, so the next loading screen continues
    // from it. A stored 6 gives (6 + 1) % 7 = 0 and picture LOADING_01; a negative value counts as
    // 0 and gives LOADING_02.
    index = (std::max(index, 0) % NB_LOADING_SCREENS + 1) % NB_LOADING_SCREENS;
    Scenes::Spawn(fmt::format("{}LOADING_0{}_{}{}", SnowboardConst::UI_PREFAB_BASE_PATH, index + 1,
                              SnowboardConst::GetResolutionText(), SnowboardConst::PrefabLanguageSuffix()),
                  &GetObject());
    // Over a track only: after a quick-play run the mode stays Quickplay while the menus load.
    if (SnowboardConst::GAME_MODE == eSnowboardGameMode::Quickplay && IsTrackComing())
        Scenes::Spawn(fmt::format("{}UIQuickplayLoading", SnowboardConst::CANVAS_UI_PREFAB_BASE_PATH), &GetObject());
}

void LoadingScreenHandler::OnBegin() {
    // Reseeds the shared generator, not a private one, so later draws by other users of it follow
    // from this seed too. It has to come before DrawTip to affect the tip.
    Random::Shared() = Random(static_cast<std::uint64_t>(Time::FrameCount()));
    ShowTitle();
    Part("TIPS")->GetComponent<GuiText>()->SetText(ToUpper(Localization::Text(DrawTip())));
    if (Services::HasOverscan())
        AdaptForTV();
    if (UIController::AreAdsAvailable())
        Part("LOGO")->SetActive(false);
}

// Exactly one of the two title groups is left active. The track is looked up by scene name; if the
// database has none, the track group stays visible with its labels untouched.
void LoadingScreenHandler::ShowTitle() {
    Part("LOADING_REG")->SetActive(!IsTrackComing());
    Part("LOADING_LEVEL")->SetActive(IsTrackComing());
    if (!IsTrackComing())
        return;
    const SnowboardLevelDefinition* track =
        SnowboardGameDatabase::Instance()->GetLevelDefinationBySceneName(LevelToLoad);
    if (!track) {
        Log::Error("Error: Level doesn't exist.");
        return;
    }
    // The keys are built from data: a track whose localizationKey is "abc" needs an entry
    // "loading_title_abc", and a new gameplay type needs a lower-case "loading_gamemode_" entry.
    SetKey(Part("LEVELNAME_TEXT"), "loading_title_" + track->localizationKey);
    SetKey(Part("GAMEMODE_TEXT"), "loading_gamemode_" + ToLower(EnumToString(track->gameplayType)));
}

// The pool holds indices, not texts. Clearing it first keeps an index from being listed twice if
// this is called while tips remain.
void LoadingScreenHandler::InitializeTipPool() {
    tipPool.clear();
    for (int tip = 0; tip < std::ssize(EN_LANG::TIPS_STRING); ++tip) {
        if (tip != kNeverShownTip && !(tip == kTouchControlsTip && TQEtcetera::IsGoogleTV()))
            tipPool.push_back(tip);
    }
}

std::string LoadingScreenHandler::DrawTip() {
    if (tipPool.empty())
        InitializeTipPool();
    const int tip = tipPool[Random::Shared().Range(0, static_cast<int>(tipPool.size()))];
    // Erasing by value removes just the drawn tip, since each index is in the pool once. When the
    // last one goes, the next call refills the pool, so a tip can follow itself only across a
    // refill.
    std::erase(tipPool, tip);
    return EN_LANG::TIPS_STRING[tip];
}

void LoadingScreenHandler::AdaptForTV() {
    using Support::eOverscanAxis;
    using Support::TQOverscanHelper;
    constexpr float kInset = 1.5f;

    // The bar runs off the screen, so it is the indicator on it that has to be inside.
    const TQOverscanHelper::Objects titles = {Part("LEVELNAME_TEXT"), Part("GAMEMODE_TEXT")};
    const TQOverscanHelper::Objects group = {Part("LOADING_BAR_BOTTOM"),
                                             Part("LOADING_BAR_RIGHT"),
                                             Part("TIPS"),
                                             Part("INDICATOR"),
                                             Part("TITLE_TEXT"),
                                             titles[0],
                                             titles[1]};
    // The whole group shifts vertically by what the indicator needs, which keeps the spacing
    // between bar, texts and indicator.
    TQOverscanHelper::MoveRendererGroupInsideOverscan(Gui::GetCamera(), group,
                                                      TQOverscanHelper::Objects{Part("INDICATOR")}, eOverscanAxis::Y);
    for (SceneObject* label : {Part("TIPS"), Part("TITLE_TEXT"), titles[0], titles[1]})
        MoveSideways(label, kInset);
    MoveSideways(Part("INDICATOR"), -kInset);
    // The label gives up 1.5 units for each side, 3 in all, so that the shifted tip wraps earlier
    // and does not run out on the right.
    Part("TIPS")->GetComponent<GuiText>()->maxWidth -= 2 * kInset;
    // The track labels are filled only when a track is coming, so only then is there a text to
    // fit. This relies on ShowTitle having run before.
    if (IsTrackComing())
        TQOverscanHelper::ResizeOutOfBoundsGroup<GuiText>(Gui::GetCamera(), titles, eOverscanAxis::None);
}

void LoadingScreenHandler::OnActivate() {
    LoadingScreen::OnActivate();
    if (TQPlugin::TQScreen* screen = Services::ResizableScreen())
        screen->OnScreenResize.Subscribe(this, &LoadingScreenHandler::OnScreenResize);
}

// Undoes the subscription made in OnActivate, so that no resize event reaches an inactive or
// destroyed handler.
void LoadingScreenHandler::OnDeactivate() {
    LoadingScreen::OnDeactivate();
    if (TQPlugin::TQScreen* screen = Services::ResizableScreen())
        screen->OnScreenResize.Unsubscribe(this);
}

void LoadingScreenHandler::OnScreenResize() {
    UIController::FitToScreen(&GetObject(), minWidthRatio);
}

} // namespace TQ_SnowboardGame::UI
