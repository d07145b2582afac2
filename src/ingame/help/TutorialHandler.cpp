/*
 * Prepares and runs the help pages shown before the tutorial. OnBegin first settles which pages
 * there are and in what order, then wires the buttons, and only then shows a page, since SyncPage
 * finds a page by its number and its title by the same position in titlesKey. A change to the
 * order must therefore be made to both the names and the titles. Going back restores the earlier
 * game mode and switches scene, while continuing asks the tutorial controller to close the pages.
 */
#include "ingame/help/TutorialHandler.h"

#include "gamedata/SnowboardConst.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "ingame/tutorial/SnowboardTutorialController.h"
#include "platform/device/TQEtcetera.h"
#include "riding/input/TQInput_Old.h"
#include "scoring/session/SnowboardGame.h"
#include "ui/Services.h"
#include "ui/Utils.h"
#include "ui/sound/UISoundController.h"

namespace TQ_SnowboardGame::UI {

using LegacyInput::TQInput_Old;

namespace {

// As the template numbers them, and as it does once the first has gone.
constexpr int kSparePage = 3;
constexpr int kSecondControlsPage = 5;

/// On a TV box the second half of this page is left out.
constexpr int kPageWithoutSecondHalf = 3;

// An Amazon box gets its own page even when a gamepad is in use, as it is tested first. An empty
// answer stands for the plain page.
std::string_view ControlsVariant() {
    if (TQEtcetera::IsAmazonFireTV())
        return "_AMAZON";
    return SnowboardConst::GetInputMode() == SnowboardConst::eUIInputMode::GAMEPAD ? "_GENERIC" : "";
}

} // namespace

void TutorialHandler::Describe(TypeBuilder<TutorialHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.TutorialHandler").Base<PagedScreen>();
    type.Method("OnBack", &TutorialHandler::OnBack);
    type.Method("OnContinue", &TutorialHandler::OnContinue);
}

void TutorialHandler::OnEnableImpl() {
    TQInput_Old* input = TQInput_Old::Instance();
    input->BindNavigateEvent(this, &TutorialHandler::MoveHighlightOrTurn);
    input->BindOkEvent(this, &UIController::ConfirmHighlight);
    input->BindCancelEvent(this, &TutorialHandler::OnControllerBack);
    input->BindDeviceBackEvent(this, &TutorialHandler::OnControllerBack);
}

void TutorialHandler::OnBegin() {
    ChoosePages();
    ConfigButtons();
    SyncPage();
    onTutorialOpen.Raise();
    if (TQInput_Old::AnyActiveController())
        FindNextNav();
    if (Services::HasOverscan()) {
        AdaptTitleForTV();
        AdaptBottomBarForTV();
    }
    ShowBannerOverTitle();
}

void TutorialHandler::ChoosePages() {
    titlesKey = {"tutorial_controls_title",         "tutorial_title_modes",    "tutorial_improve_title",
                 "tutorial_skaterattributes_title", "tutorial_controls_title", "tutorial_controls_options_title",
                 "tutorial_controls_lets_started"};
    // Gone before the renumbering, or page 4 would become a second "3".
    if (SceneObject* spare = Pages().Find(std::to_string(kSparePage)))
        spare->DestroyNow();
    DecreasePageNumber(Pages(), kSparePage);
    if (TQEtcetera::IsGoogleTV())
        BringControlsForward();
}

void TutorialHandler::BringControlsForward() {
    // Counted from 1, page 5 is at index 4. Its title goes out, and another for the same page goes
    // in at index 1, as page 2.
    titlesKey.erase(titlesKey.begin() + kSecondControlsPage - 1);
    titlesKey.insert(titlesKey.begin() + 1, "tricks_main_controls_title");

    // Found before the loop, which gives the name "5" to page 4 as well. Going downwards, 4
    // becomes 5, 3 becomes 4 and 2 becomes 3, which leaves "2" free for this page.
    SceneObject* controls = Pages().Find(std::to_string(kSecondControlsPage));
    for (int number = kSecondControlsPage - 1; number > 1; --number) {
        if (SceneObject* page = Pages().Find(std::to_string(number)))
            page->SetName(std::to_string(number + 1));
    }
    if (controls)
        controls->SetName("2");
}

void TutorialHandler::DecreasePageNumber(const SceneObject& pages, int removedPage) {
    for (SceneObject* page : pages.Children()) {
        std::string name = page->Name();
        // Looks at the first character only, so a suffix survives, but numbers must have one
        // digit. With page 3 removed, "4" becomes "3" and "2" stays.
        if (!name.empty() && name.front() > '0' + removedPage && name.front() <= '9') {
            --name.front();
            page->SetName(std::move(name));
        }
    }
}

void TutorialHandler::ConfigButtons() {
    SceneObject* previous = Wire("BTN_PREV_ARROW", "OnLeft");
    SceneObject* next = Wire("BTN_NEXT_ARROW", "OnRight");
    SceneObject* back = Wire("BTN_BACK", "OnBack");
    SceneObject* proceed = Wire("BTN_CONTINUE", "OnContinue");
    AddNavButton(proceed, {back}, {}, {next}, {});
    AddNavButton(next, {previous}, {}, {}, {proceed});
    AddNavButton(previous, {}, {next}, {}, {back});
    AddNavButton(back, {}, {proceed}, {previous}, {});
}

void TutorialHandler::SyncPage() {
    const int number = pageIndex + 1;
    // Only page 1 has variants: it may be "1", "1_AMAZON" or "1_GENERIC".
    const std::string name = fmt::format("{}{}", number, number == 1 ? ControlsVariant() : "");
    ShowPage(name);
    if (TQEtcetera::IsTvBox() && number == kPageWithoutSecondHalf) {
        for (const char* part : {"TITLE2_TEXT", "DESC2_TEXT"})
            Utils::TrySetChildActive(Pages().Find(name), part, false, true);
    }
}

void TutorialHandler::OnControllerBack(eInputEvent& evt) {
    // Even when it is consumed: the HUD hears the back key first, and takes it for a request to resume.
    evt.isDirty = true;
    OnBack();
}

void TutorialHandler::OnBack() {
    PlaySoundById(UISound::BACK_SOUND);
    SnowboardConst::GAME_MODE = SnowboardConst::PRE_TUTORIAL_GAME_MODE;
    if (SnowboardGame* game = SnowboardGame::Active())
        game->ResumeGame();
    SwitchTo(SnowboardMenuHelper::Instance()->KEY_PREV_SCENE);
}

void TutorialHandler::OnContinue() {
    PlaySoundById(UISound::CONTINUE_SOUND);
    // The fade runs on the sound controller, not on this screen, which is about to close.
    if (UISoundController* sound = UISoundController::GetInstance())
        sound->StartRoutine(sound->VolumeFadeOut());
    CloseBannerAd();
    if (SnowboardTutorialController::Instance)
        SnowboardTutorialController::Instance->CloseTutorialPages();
}

} // namespace TQ_SnowboardGame::UI
