/*
 * Shows the screen for a completed career and leads on to the scene recorded as the next one.
 * Creation sets the prefab name, by which the start then finds the Continue button. Where it came
 * from and where it goes are kept in a record on the shared menu helper, not in this object.
 */
#include "frontend/results/CongratsHandler.h"

#include "engine/gui/GuiText.h"
#include "frontend/ScreenSupport.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/menus/SnowboardMenuHelper.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ui/Services.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

void CongratsHandler::Describe(TypeBuilder<CongratsHandler>& type) {
    type.Name("TQ_SnowboardGame.UI.CongratsHandler").Base<UIController>();
    type.Method("OnContinue", &CongratsHandler::OnContinue);
}

void CongratsHandler::OnCreate() {
    SnowboardConst::GAME_STATE = GameState::UI;
    prefabName = "CONGRATS_";
}

void CongratsHandler::OnBegin() {
    constexpr float kHighlightDelay = 0.3f;

    UIController::OnBegin();
    Utils::QuickButtonSetup(prefabGO, "BTN_CONTINUE", this, "OnContinue", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE);
    AddNavButton(&RequirePart(prefabGO, "BTN_CONTINUE"), {}, {}, {}, {});
    PlayMenuMusic();
    // Set at the start and not in OnContinue, so it is recorded even if the player never presses
    // the button.
    SnowboardPlayerProfile::Current()->SetSawCongratsScreen();
    CallAfter(kHighlightDelay, [this] { RestoreHighlight(); });
    Utils::LogEventWithParameter("CongratsScreenReached", "CongratsScreenReached", "CongratsScreenReached");
    if (Services::HasOverscan())
        AdaptForTV();
}

void CongratsHandler::AdaptForTV() {
    constexpr float kTextIndent = 1.5f;
    constexpr float kTextWidth = 28.3f;

    AdaptTitleForTV();
    AdaptBottomBarForTV();
    if (GuiText* text = Utils::FindPart<GuiText>(prefabGO, "BOTTOM_TEXT")) {
        // The shift is relative to the present position, so a second call would move the text by
        // another 1.5. Without a BOTTOM_TEXT part, just the title and the bottom bar are adapted.
        text->GetTransform().SetLocalPosition(text->GetTransform().LocalPosition() + kRight * kTextIndent);
        text->maxWidth = kTextWidth;
    }
}

void CongratsHandler::OnContinue() {
    PlaySoundById(UISound::BACK_SOUND);
    CongratsHandlerHelper& record = SnowboardMenuHelper::Instance()->congratsHandlerHelper;
    record.PREV_SCENE = SnowboardMenuHelper::Instance()->KEY_PREV_SCENE;
    // The fallback is written into the shared record, so the record also names the main menu
    // afterwards.
    if (record.NEXT_SCENE.empty())
        record.NEXT_SCENE = SnowboardConst::MAIN_MENU;
    SwitchTo(record.NEXT_SCENE);
}

} // namespace TQ_SnowboardGame::UI
