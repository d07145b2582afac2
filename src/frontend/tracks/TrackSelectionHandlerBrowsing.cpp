/*
 * Shows one track and handles the ways to move to another or read its objectives. Arrows and
 * swipes both end in StepLevel, which writes the new id to the profile and lets ShowLevel redraw
 * from there. ShowLevel also sets isLocked, on which buying and starting a game depend. OnViewList
 * and OnAchievementClose are a pair: one sets isViewingAchievement and pushes the navigation, the
 * other undoes both.
 */
#include "engine/core/Localization.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiToggle.h"
#include "frontend/tracks/TrackSelectionHandler.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "ui/ObjectiveIcon.h"
#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"
#include "ui/text/EN_LANG.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

void TrackSelectionHandler::ShowLevel() {
    SnowboardPlayerProfile* profile = SnowboardPlayerProfile::Current();
    const SnowboardLevelDefinition& track = Track();
    // A picture belongs to a track when its object name equals the track's id; a track without
    // such a picture shows none.
    for (SceneObject* picture : Part("TRACK_INFO/LOCATIONS").Children())
        Gui::Hide(*picture, picture->Name() != track.id);
    SetText("TRACK_INFO/UI_COMPO/TITLE_TEXT", track.Name());
    SetText("TRACK_INFO/UI_COMPO/DESC_TEXT", track.Description());
    SetText("TRACK_INFO/COMPLETED_TEXT",
            fmt::format("{}/{}", track.GetAchievementUnlockedCount(profile), track.GetAchievementCount()));

    // Kept in a field for Tick and IsLocked, so whatever changes the track or unlocks it must call
    // ShowLevel afterwards, as StepLevel and OnPurchaseConfirm do.
    isLocked = !track.IsUnlocked(profile);
    Button("BTN_CONTINUE")->SetActive(!isLocked);
    Button("BTN_PURCHASE")->SetActive(isLocked);
    Part("BG_LAYER/LOCK_PAD").SetActive(isLocked);
    Part("TRACK_INFO/UI_COMPO/AVAILABLE_TEXT").SetActive(!isLocked);
    Part("TRACK_INFO/UI_COMPO/ACHIEVEMENT_GROUP").SetActive(isLocked);
    SetText("TRACK_INFO/UI_COMPO/COST_TEXT", "");
    if (isLocked) {
        SetText("TRACK_INFO/UI_COMPO/COST_TEXT", Localization::Text("char_selection_cost_text") + " " +
                                                     TextWith("char_selection_btn_cost_exp", track.price));
        SetText("TRACK_INFO/UI_COMPO/ACHIEVEMENT_GROUP/INFO_TEXT", track.HowToUnlock());
    }
}

void TrackSelectionHandler::StepLevel(int by) {
    PlaySoundById(UISound::CHANGE_SELECTION_SOUND);
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    const eSnowboardGameMode mode = Track().type;
    const int count = database.GetModeLevelCount(mode);
    // Adding count keeps the sum from going negative. With 5 tracks, stepping back from order 0
    // gives (0 - 1 + 5) % 5 = 4, and stepping on from 4 gives 10 % 5 = 0.
    if (const SnowboardLevelDefinition* next =
            database.GetOrderedLevelDefinition((Track().order + by + count) % count, mode))
        SnowboardPlayerProfile::Current()->SetCurrentTrack(next->id);
    ShowLevel();
}

void TrackSelectionHandler::OnInputChange(const GuiPointer& pointer) {
    if (pointer.event != GuiPointerEvent::Release && pointer.event != GuiPointerEvent::Tap)
        return;
    const Vector2 drag = pointer.position - pointer.pressPosition;
    Log::Info("({}, {}) {}", drag.x, drag.y, Length(drag));
    // A drag up to the limit changes nothing. Beyond it the sign of x decides: to the right steps
    // on like the right arrow, to the left steps back.
    if (Length(drag) > SnowboardConst::LONG_SWIPE_DX)
        StepLevel(drag.x >= 0.0f ? 1 : -1);
}

void TrackSelectionHandler::OnViewList() {
    Utils::LogEventWithParameter("TrackSelection_ButtonClicked", "TrackSelectionButtonsClicked", "Objectives");
    PlaySoundById(UISound::CLICK_SOUND);
    Part("ACHIEVEMENT_INFO").SetActive(true);
    SetText("ACHIEVEMENT_INFO/TITLE_TEXT", Localization::Text("popup_objectives_title"));
    for (int index = 0; index < Track().GetAchievementCount(); ++index) {
        // Rows in the template count from 1, so index 0 fills "LIST/1". A track with more
        // objectives than the template has rows makes Part throw.
        const std::string row = fmt::format("ACHIEVEMENT_INFO/LIST/{}", index + 1);
        SetText(row + "/TEXT", Track().GetAchievementDescription(index));
        ShowObjectiveIcon(&Part(row), Track().levelAchievements.At(index));
        Part(row + "/MARK")
            .GetComponent<GuiToggle>()
            ->SetOn(Track().IsAchievementUnlocked(index, SnowboardPlayerProfile::Current()));
    }
    isViewingAchievement = true;
    PushNavBy(&Part("ACHIEVEMENT_INFO/BTN_CLOSE"));
}

void TrackSelectionHandler::OnAchievementClose() {
    isViewingAchievement = false;
    PlaySoundById(UISound::CLICK_SOUND);
    Part("ACHIEVEMENT_INFO").SetActive(false);
    PopNav();
}

void TrackSelectionHandler::OnHowUnlock() {
    PlaySoundById(UISound::CLICK_SOUND);
    PopUpController::Require().ShowLargeInfoPopup(Track().HowToUnlock(), Localization::Text(EN_LANG::TIPS_TITLE));
}

// With the panel open, the first press only closes it and the next one leaves the screen.
void TrackSelectionHandler::OnControllerBack() {
    if (isViewingAchievement)
        OnAchievementClose();
    else
        OnBack();
}

} // namespace TQ_SnowboardGame::UI
