/*
 * Fills the result screen: its buttons, the paths between them, the figures of the run and, in
 * multiplayer, the comparison with the opponent. Parts of the prefab are looked up by name, so the
 * strings here must match the names in the prefab. The figures come from m_session, and the career
 * total comes from the current profile. ShowCareerTotal is also called during the count-up, so it
 * writes one label and nothing else.
 */
#include "engine/core/Localization.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiText.h"
#include "framework/overscan/TQOverscanHelper.h"
#include "frontend/ScreenSupport.h"
#include "frontend/results/SessionResultHandler.h"
#include "gamedata/definitions/SnowboardLevelDefinition.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "scoring/session/SnowboardPlayerResults.h"
#include "ui/Utils.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

using Localization::Grouped;

SceneObject* SessionResultHandler::Part(std::string_view name) const {
    // RequirePart returns a reference, so callers use this pointer without a null check.
    return &RequirePart(prefabGO, name);
}

void SessionResultHandler::SetText(std::string_view name, std::string_view text) const {
    SetPartText(prefabGO, name, text);
}

bool SessionResultHandler::IsMatch() {
    return SnowboardConst::GAME_MODE == eSnowboardGameMode::Multiplayer;
}

const TQPlayerResults& SessionResultHandler::RemotePlayerResults() const {
    // Static because the method returns a reference, which must outlive the call. It keeps the
    // match display and the shared story working when the session has no opponent.
    static const TQPlayerResults kPlaceholder("TORNADO92", true, 231);
    if (const TQPlayerResults* opponent = m_session->Opponent())
        return *opponent;
    Log::Error("MISSING REMOTE PLAYER");
    return kPlaceholder;
}

void SessionResultHandler::ConfigButtons() {
    // The handlers are named by string, so the compiler does not notice when a method is renamed
    // and its button is not.
    Utils::QuickButtonSetup(prefabGO, "BTN_CONTINUE", this, "OnContinue", SnowboardConst::BACK_CONTINUE_BUTTON_SCALE);
    Utils::QuickButtonSetup(prefabGO, "BTN_MAIL", this, "OnMail");
    Utils::QuickButtonSetup(prefabGO, "BTN_TWITTER", this, "OnTwitter");
    Utils::QuickButtonSetup(prefabGO, "BTN_CHAR", this, "OnCharacter");
    Utils::QuickButtonSetup(prefabGO, "BTN_BOARD", this, "OnBoard");
    Utils::QuickButtonSetup(prefabGO, "BTN_EXIT", this, "OnExit");
    Utils::QuickButtonSetup(prefabGO, "BTN_LB", this, "OnLB");
    // Both buttons are set up first and then hidden where their service cannot be used.
    // ConfigNavigation has to allow for that.
    Part("BTN_MAIL")->SetActive(CanMail());
    Part("BTN_TWITTER")->SetActive(CanPost());
}

void SessionResultHandler::ConfigNavigation() {
    // Mail and post may be hidden, so each list that names one of them ends with a button that
    // ConfigButtons does not hide: exit below, continue above.
    SceneObject* next = Part("BTN_CONTINUE");
    SceneObject* mail = Part("BTN_MAIL");
    SceneObject* post = Part("BTN_TWITTER");
    SceneObject* exit = Part("BTN_EXIT");
    SceneObject* rider = Part("BTN_CHAR");
    SceneObject* board = Part("BTN_BOARD");
    SceneObject* scores = Part("BTN_LB");

    // The owner, then what lies left, right, above and below.
    AddNavButton(next, {}, {}, {mail, post, exit}, {});
    AddNavButton(mail, {}, {}, {post, exit}, {next});
    AddNavButton(post, {}, {}, {exit}, {mail, next});
    AddNavButton(exit, {}, {rider}, {}, {post, next});
    AddNavButton(rider, {exit}, {board}, {}, {post, next});
    AddNavButton(board, {rider}, {scores}, {}, {post, next});
    AddNavButton(scores, {board}, {}, {}, {post, next});
}

void SessionResultHandler::AdaptForTV() {
    using Support::TQOverscanHelper;
    // The order matters: corner.back() below picks BTN_LB because it comes last.
    const TQOverscanHelper::Objects corner = {Part("BTN_EXIT"), Part("BTN_CHAR"), Part("BTN_BOARD"), Part("BTN_LB")};
    TQOverscanHelper::MoveRendererGroupInsideOverscan(Gui::GetCamera(), corner, {corner.back()},
                                                      Support::eOverscanAxis::XY);
    AdaptTitleForTV();
    AdaptBottomBarForTV();
}

void SessionResultHandler::ShowRecord() {
    SetPartPicture(prefabGO, "PICTURE", m_session->Track());
    SetText("TEXT_TRACK", m_session->Track().Name());
    SetText("TEXT_TOTAL_SCORE", Grouped(m_session->Rider().score));
    SetText("TEXT_GAIN", ResultTexts::Gain(m_session->LevelExp()));
    ShowCareerTotal(SnowboardPlayerProfile::Current()->careerPoints);
}

void SessionResultHandler::ShowCareerTotal(std::int64_t points) const {
    SetText("TEXT_CAREER_TOTAL", Grouped(points));
}

void SessionResultHandler::ShowStatistics() {
    // Number and unit are separate labels. The longest air, for example, goes to TEXT_LONG_AIR and
    // its unit to TEXT_LONG_AIR_EXT.
    const auto showMeasure = [this](const std::string& name, const ResultTexts::Measure& measure) {
        SetText(name, measure.number);
        SetText(name + "_EXT", measure.unit);
    };
    const SnowboardPlayerResults& rider = m_session->Rider();
    SetText("TEXT_BEST_COMBO", Grouped(rider.bestCombo));
    showMeasure("TEXT_LONG_AIR", ResultTexts::Duration(rider.longestAir));
    showMeasure("TEXT_LONG_GRAB", ResultTexts::Duration(rider.longestGrab));
    showMeasure("TEXT_LONG_SLIDE", ResultTexts::SlideLength(rider.longestSlide));
    SetText("TEXT_NUM_TRICKS", std::to_string(rider.numberOfTricks));
    SetText("TEXT_TRICKS_LANDED", std::to_string(rider.tricksLanded));
    SetText("TEXT_TRICKS_BAILED", std::to_string(rider.tricksBailed()));
}

void SessionResultHandler::ShowMatch() {
    constexpr Vector3 kBelowOpponent{0.0f, -0.7f, 0.0f};

    // Both groups are switched before the early return, so that they are also hidden when the run
    // was not a match.
    Part("MM_RESULT")->SetActive(IsMatch());
    Part("MM_TEXT_GROUP")->SetActive(IsMatch());
    if (!IsMatch())
        return;
    const TQPlayerResults& opponent = RemotePlayerResults();
    // The rider's score goes first, so the verdict is given from the rider's side.
    SetText("RESULT_TEXT", ResultTexts::Verdict(ResultTexts::OutcomeOf(m_session->Rider().score, opponent.score)));
    SetText("TEXT_OPPONENT_NAME_LABEL",
            opponent.name.empty() ? Localization::Text("ingame_opponent") : opponent.name + ":");
    SetText("TEXT_OPPONENT_NAME", TextWith("pts_text_generic", opponent.score));
    // Sets a fixed local position rather than moving by an offset, so repeated calls do not push
    // the group further down.
    Part("STAT_TEXT_GROUP")->GetTransform().SetLocalPosition(kBelowOpponent);
}

} // namespace TQ_SnowboardGame::UI
