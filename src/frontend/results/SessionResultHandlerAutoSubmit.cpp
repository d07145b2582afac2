// The answers to "post my scores online?". Scores are posted under a name, so a yes needs a valid one first.

#include "frontend/results/SessionResultHandler.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/text/EN_LANG.h"

namespace TQ_SnowboardGame::UI {

// The yes is stored before the name is checked, so it already stands while the keyboard is open.
// StartSimulation also posts the scores, which is why it waits until a name is valid.
void SessionResultHandler::OnAutoSubmitYes() {
    SnowboardPlayerProfile& profile = *SnowboardPlayerProfile::Current();
    profile.autoSubmitScore = ToggleValue::ON;
    profile.hasShownAutoSubmitPopup = true;
    if (Utils::IsValidPlayerName(profile.playerName))
        StartSimulation();
    else
        TakeInput();
}

void SessionResultHandler::OnAutoSubmitNo() {
    SnowboardPlayerProfile::Current()->hasShownAutoSubmitPopup = true;
    StartSimulation();
}

void SessionResultHandler::TakeInput() {
    PopUpController::Require().TakeUserName("", this, "OnKeyboardDone", "OnKeyboardCancel", false, false,
                                            "popup_title_profile_name", EN_LANG::NEW_PROFILE, true);
}

// When TryRename returns false, the count-up is not started from here.
void SessionResultHandler::OnKeyboardDone(const std::string& text) {
    if (TryRename(text, "OnInvalidNameClose"))
        StartSimulation();
}

// Takes back the ON that OnAutoSubmitYes stored, and does so before StartSimulation calls
// PostScores.
void SessionResultHandler::OnKeyboardCancel() {
    SnowboardPlayerProfile::Current()->autoSubmitScore = ToggleValue::OFF;
    StartSimulation();
}

} // namespace TQ_SnowboardGame::UI
