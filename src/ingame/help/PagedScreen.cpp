/*
 * Turns the pages of a screen in answer to arrows, swipes and the pad. Each turn goes through
 * Turn, which moves pageIndex and calls the derived class's SyncPage; that picks the name of the
 * page and hands it to ShowPage. Where the screen has a title text, titlesKey must be filled
 * before the first ShowPage and have an entry for each page.
 */
#include "ingame/help/PagedScreen.h"

#include "engine/gui/Gui.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiText.h"
#include "engine/input/Input.h"
#include "gamedata/SnowboardConst.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

void PagedScreen::Describe(TypeBuilder<PagedScreen>& type) {
    type.Name("TQ_SnowboardGame.UI.PagedScreen").Base<UIController>();
    type.Field("titleSprietText", &PagedScreen::titleSprietText);
    type.Method("OnLeft", &PagedScreen::OnLeft);
    type.Method("OnRight", &PagedScreen::OnRight);
}

void PagedScreen::Tick() {
    if (Input::Touches().empty())
        return;
    const Touch& touch = Input::Touches().front();
    // A finger that moved right brings back the previous page. Waiting for the end of the touch
    // makes one swipe turn one page.
    if (touch.phase == TouchPhase::Ended && std::abs(touch.delta.x) > SnowboardConst::LONG_SWIPE_DX)
        Turn(touch.delta.x > 0.0f ? -1 : 1);
}

void PagedScreen::MoveHighlightOrTurn(eInputNavigation direction, eInputEvent& evt) {
    const bool isSideways = direction == eInputNavigation::Left || direction == eInputNavigation::Right;
    const bool isAtEdge = CanUseCaurrentNav() && !GetNavigationObject(currentNav->owner, direction);
    // Up, down, and an event that is already dirty go to MoveHighlight. So does a press with no
    // usable highlight, which counts as not being at an edge.
    if (isSideways && isAtEdge && !evt.isDirty && CanTakePadInput())
        Turn(direction == eInputNavigation::Left ? -1 : 1);
    else
        MoveHighlight(direction, evt);
}

void PagedScreen::Turn(int by) {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    // At least 1, so that the remainder never divides by zero. Adding count keeps the sum from
    // going negative: from index 0 of 7, one back is (0 + 7 - 1) % 7 = 6.
    const int count = std::max(PageCount(), 1);
    pageIndex = (pageIndex + count + by) % count;
    SyncPage();
}

SceneObject& PagedScreen::Pages() const {
    SceneObject* pages = GetObject().FindDescendant("PAGES");
    if (!pages)
        throw ContentError(fmt::format("\"{}\" has no \"PAGES\"", Name()));
    return *pages;
}

void PagedScreen::ShowPage(std::string_view name) {
    for (SceneObject* page : Pages().Children())
        page->SetActive(page->Name() == name);
    if (auto* counter = Utils::FindPart<GuiText>(prefabGO, "PAGE_TEXT"))
        counter->SetText(PageCount() > 1 ? fmt::format("{}/{}", pageIndex + 1, PageCount()) : "");
    if (titleSprietText)
        titleSprietText->SetKey(titlesKey.at(pageIndex));
}

SceneObject* PagedScreen::Wire(std::string_view button, std::string method, Vector3 touchScale) {
    // The method goes by its name, so it has to be registered in a Describe, as OnLeft is.
    const GuiButton* control = Utils::QuickButtonSetup(prefabGO, button, this, std::move(method), touchScale);
    return control ? &control->GetObject() : nullptr;
}

} // namespace TQ_SnowboardGame::UI
