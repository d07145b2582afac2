/*
 * Runs the trick list from its first page to its closing. OnlyShowPage, if used, comes before
 * OnBegin, which picks the titles, wires the buttons and shows the first page through SyncPage.
 * From then on the arrows, a tap on the panel, a swipe or the pad turn the pages by way of
 * PagedScreen. The number of pages is the number of children left under "PAGES", and two static
 * events tell listeners of opening and closing.
 */
#include "ingame/help/TrickListHandler.h"

#include "engine/core/Text.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiButton.h"
#include "engine/scene/Scenes.h"
#include "gamedata/constants/SceneNames.h"
#include "riding/input/TQInput_Old.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

void TrickListHandler::Describe(TypeBuilder<TrickListHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.TrickListHandler").Base<PagedScreen>();
    type.Method("OnClose", &TrickListHandler::OnClose);
}

void TrickListHandler::OnEnableImpl() {
    BindStandardInput("OnClose");
    LegacyInput::TQInput_Old& input = *LegacyInput::TQInput_Old::Instance();
    // Drops a navigate handler this screen already has, so that one press is not handled twice.
    input.UnbindNavigateEvent(this);
    input.BindNavigateEvent(this, &TrickListHandler::MoveHighlightOrTurn);
}

void TrickListHandler::OnBegin() {
    titlesKey = {"tricks_main_controls_title", "tricks_basic_tricks",   "tricks_flip_tricks",     "tricks_grab_tricks",
                 "tricklist_page5_title",      "tricklist_page6_title", "tutorial_controls_title"};
    // The extra title goes in front, so the others move up by one: page 2 is then
    // "tricks_main_controls_title".
    if (Contains(Name(), "_REMOTE"))
        titlesKey.insert(titlesKey.begin(), "tricklist_appletv_title");

    SceneObject* close = Wire("BTN_CLOSE", "OnClose", {2.0f, 2.0f, 1.0f});
    prevArrowGO = Wire("BTN_PREV_ARROW", "OnLeft");
    nextArrowGO = Wire("BTN_NEXT_ARROW", "OnRight");
    if (auto* panel = Utils::FindPart<GuiButton>(prefabGO, "TRICKLIST_PANEL"))
        panel->input.Subscribe(this, &TrickListHandler::OnPanelPointer);

    // In a ride, the pause menu or the intro has dimmed the picture already.
    if (SceneObject* shade = GetObject().Find("OVERLAY_SHADE"))
        Gui::Hide(*shade, Scenes::Current() != SnowboardConst::OPTION_MENU);

    // Each arrow has no neighbour on its outer side, and that is where MoveHighlightOrTurn turns
    // the page.
    AddNavButton(nextArrowGO, {prevArrowGO}, {}, {close}, {});
    AddNavButton(close, {prevArrowGO}, {nextArrowGO}, {}, {nextArrowGO});
    AddNavButton(prevArrowGO, {}, {nextArrowGO}, {close}, {});

    SyncPage();
    onTrickListOpen.Raise();
    if (LegacyInput::TQInput_Old::AnyActiveController())
        FindNextNav();
}

void TrickListHandler::OnPanelPointer(const GuiPointer& pointer) {
    // Not at the end of a drag, or a swipe would turn two pages.
    if (pointer.event == GuiPointerEvent::Tap)
        OnRight();
}

int TrickListHandler::PageCount() const {
    return static_cast<int>(Pages().Children().size());
}

void TrickListHandler::OnlyShowPage(int page) {
    // A copy, so that destroying a page cannot upset the loop.
    const std::vector<SceneObject*> pages = Pages().Children();
    for (SceneObject* each : pages) {
        // The number may stand anywhere in the name: 1 keeps "1", but would also keep "10".
        if (!Contains(each->Name(), std::to_string(page)))
            each->DestroyNow();
    }
}

void TrickListHandler::SyncPage() {
    Log::Info("{}", pageIndex);
    ShowPage(std::to_string(pageIndex + 1));
    for (SceneObject* arrow : {prevArrowGO.Get(), nextArrowGO.Get()}) {
        if (arrow)
            arrow->SetActive(PageCount() > 1);
    }
}

void TrickListHandler::OnClose() {
    // Listeners hear of it while the screen still exists.
    onTrickListDone.Raise();
    PlaySoundById(UISound::CLICK_SOUND);
    // At once, so that the key that closed it cannot close it again.
    GetObject().SetActive(false);
    GetObject().Destroy();
}

} // namespace TQ_SnowboardGame::UI
