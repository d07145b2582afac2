/*
 * Connects the rider's scoring events to the HUD's messages, trick names, combo meter and score
 * labels. The chain runs from controller to pawn to scorer: SetController follows the controller,
 * and its pawn events attach and detach the scorer. Scoring events then update the parts as they
 * happen, while Tick moves what needs time and chooses the forced message. The roller is given
 * figures from the player state's score, so handlers that roll points in rely on that score
 * already containing them.
 */
#include "ingame/score/SnowboardScoringHUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Localization.h"
#include "engine/gui/GuiText.h"
#include "framework/session/TQGameState.h"
#include "framework/session/TQWorldInfo.h"
#include "ingame/hud/HUDParts.h"
#include "ingame/score/ComboMeter.h"
#include "ingame/score/PointsRoller.h"
#include "ingame/score/SnowboardScoringMessageManager.h"
#include "ingame/score/TrickNames.h"
#include "riding/controllers/SnowboardPlayerController.h"
#include "scoring/pickups/SnowboardPickupSnowflake.h"
#include "scoring/session/SnowboardGame.h"
#include "scoring/session/SnowboardPlayerState.h"
#include "scoring/tricks/ScoringTable.h"
#include "scoring/tricks/SnowboardScoringComponent.h"

namespace TQ_SnowboardGame::UI {

using namespace HUDParts;

namespace {

constexpr int kDegreesInHalfSpin = 180;

// Makes a message without an effect, for use as a forced message that stands as long as its
// condition holds.
SnowboardScoringMessage StandingMessage(std::string_view key, eMessageType type) {
    return {.Message = Localization::Text(key), .Type = type, .Effect = eMessageEffect::none};
}

/// `count` includes this one.
std::int64_t SnowflakeWorth(int count) {
    const SnowboardScoringDefinition& table = ScoringTable();
    const std::array worths = {table.Snowflake1, table.Snowflake2, table.Snowflake3, table.Snowflake4};
    // The count starts at 1: the third snowflake takes index 2, which is Snowflake3, and from the
    // fifth on the worth is 0. A count of 0 would read outside the array.
    return count <= std::ssize(worths) ? worths[static_cast<std::size_t>(count - 1)] : 0;
}

} // namespace

void SnowboardScoringHUD::Describe(TypeBuilder<SnowboardScoringHUD>& type) {
    type.Name("TQ_SnowboardGame.UI.SnowboardScoringHUD").Base<Component>();
}

void SnowboardScoringHUD::OnCreate() {
    SceneObject& screen = GetObject();
    m_messageManager = &screen.AddComponent<SnowboardScoringMessageManager>();
    m_trickNames = &screen.AddComponent<TrickNames>();
    m_comboMeter = &screen.AddComponent<ComboMeter>();
    m_pointsRoller = &screen.AddComponent<PointsRoller>();
    // The roller needs its labels before the first Tick or scoring event writes to them.
    m_pointsRoller->Initialize(screen);

    // These are members because UpdateForcedMessage hands out their addresses on every frame.
    m_timeUpMessage = StandingMessage("ingame_msg_TimeUp", eMessageType::timeup);
    m_levelCompletedMessage = StandingMessage("ingame_msg_LevelCompleted", eMessageType::levelCompleted);
    m_balanceMessage = StandingMessage("ingame_msg_Balance", eMessageType::balance);

    comboAudioSource = &AddAudioSource(screen);
    comboClip = LoadClip("ingame_combo");
    pointsLostClip = LoadClip("points_lost");
    balanceLostClip = LoadClip("ingame_balancelost");

    m_opponentNameText = &Part<GuiText>(screen, "TOP/OPPONENT/OPPONENT_NAME_TEXT");
    m_opponentScoreText = &Part<GuiText>(screen, "TOP/OPPONENT/OPPONENT_SCORE_TEXT");
    m_opponentNameText->markup = false; // the other player chose it
}

void SnowboardScoringHUD::OnActivate() {
    // The event belongs to the class of pickups, not to one rider, so it is tied to this HUD being
    // active and not to the pawn.
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Subscribe(this, &SnowboardScoringHUD::OnSnowflakePickedUp);
}

void SnowboardScoringHUD::OnDeactivate() {
    SnowboardPickupSnowflake::OnSnowflakePickedUp.Unsubscribe(this);
}

SnowboardScoringMessageManager& SnowboardScoringHUD::MessageManager() const {
    return *m_messageManager;
}

PointsRoller& SnowboardScoringHUD::Roller() const {
    return *m_pointsRoller;
}

void SnowboardScoringHUD::Announce(std::string_view key, eMessageType type, std::int64_t points) const {
    m_messageManager->QueueMessage({.Message = Localization::Text(key), .Type = type, .Points = points});
}

std::int64_t SnowboardScoringHUD::TotalPoints() const {
    if (m_playerController)
        return m_playerController->PlayerState()->Score;
    Log::Error("Null player controller!");
    return 0;
}

void SnowboardScoringHUD::OnControllerChanged(TQController* controller) {
    // A controller of another type becomes null here, which detaches the HUD from the former one.
    SetController(dynamic_cast<SnowboardPlayerController*>(controller));
}

void SnowboardScoringHUD::SetController(SnowboardPlayerController* controller) {
    // The old controller is let go before the handle is replaced; otherwise its pawn events would
    // still reach this HUD.
    if (m_playerController) {
        m_playerController->OnPawnPosess.Unsubscribe(this);
        m_playerController->OnPawnUnposess.Unsubscribe(this);
    }
    // Called directly because the old controller's pawn events no longer arrive, and its scorer
    // must be detached too.
    OnPawnUnposess();
    m_playerController = controller;
    if (!controller)
        return;
    controller->OnPawnPosess.Subscribe(this, &SnowboardScoringHUD::OnPawnPosess);
    controller->OnPawnUnposess.Subscribe(this, &SnowboardScoringHUD::OnPawnUnposess);
    // A pawn that was taken over before this subscription raises no event for it, so it is
    // attached here.
    if (controller->Pawn())
        OnPawnPosess(*controller->Pawn());
}

void SnowboardScoringHUD::OnPawnPosess(TQPawn& pawn) {
    // A pawn without a scorer leaves m_scorer empty, and the combo meter then gets null.
    m_scorer = pawn.GetComponent<SnowboardScoringComponent>();
    if (!m_scorer)
        return;
    // Trick names listen to the scorer directly, with themselves as the subscriber. OnPawnUnposess
    // must therefore remove them under that same object, and each subscription added here needs
    // its counterpart there.
    m_scorer->OnTrickChanged.Subscribe(m_trickNames.Get(), &TrickNames::OnTrickChanged);
    m_scorer->OnTrickLanded.Subscribe(m_trickNames.Get(), &TrickNames::OnTrickLanded);
    m_scorer->OnTrickUpdate.Subscribe(this, &SnowboardScoringHUD::OnTrickUpdate);
    m_scorer->OnTrickConsumed.Subscribe(this, &SnowboardScoringHUD::OnTrickConsumed);
    m_scorer->OnSpecialTrick.Subscribe(this, &SnowboardScoringHUD::OnSpecialTrick);
    m_scorer->OnPointsLost.Subscribe(this, &SnowboardScoringHUD::OnPointsLost);
    m_scorer->OnBalanceLost.Subscribe(this, &SnowboardScoringHUD::OnBalanceLost);
    m_scorer->OnTrickReset.Subscribe(this, &SnowboardScoringHUD::OnTrickReset);
}

void SnowboardScoringHUD::OnPawnUnposess() {
    // Emptying the handle first makes a second call do nothing, which matters because both the
    // pawn event and SetController come here.
    SnowboardScoringComponent* scorer = std::exchange(m_scorer, nullptr);
    if (!scorer)
        return;
    scorer->OnTrickChanged.Unsubscribe(m_trickNames);
    scorer->OnTrickLanded.Unsubscribe(m_trickNames);
    scorer->OnTrickUpdate.Unsubscribe(this);
    scorer->OnTrickConsumed.Unsubscribe(this);
    scorer->OnSpecialTrick.Unsubscribe(this);
    scorer->OnPointsLost.Unsubscribe(this);
    scorer->OnBalanceLost.Unsubscribe(this);
    scorer->OnTrickReset.Unsubscribe(this);
}

void SnowboardScoringHUD::Tick() {
    m_pointsRoller->UpdatePoints();
    // Without a scorer the meter still runs, so that labels on their way can finish.
    m_comboMeter->Update(m_scorer ? &m_scorer->ScoringMultiplier() : nullptr);

    const SnowboardGame* game = SnowboardGame::Active();
    // The roll and the meter above go on without a game; only messages and the opponent depend on
    // its state.
    if (!game)
        return;
    UpdateForcedMessage(*game->GameState());
    if (TQWorldInfo::Instance()->HasNetworkConnected())
        UpdateOpponent(*game->GameState());
}

void SnowboardScoringHUD::UpdateForcedMessage(const TQGameState& state) {
    // The end of the run comes before the balance message, and time running out comes before
    // completion when both are set.
    if (state.TimeRunOut || state.GameOver) {
        m_messageManager->SetForcedMessage(state.TimeRunOut ? &m_timeUpMessage : &m_levelCompletedMessage);
        m_comboMeter->Hide();
    } else if (const SnowboardPawn* pawn = m_playerController ? m_playerController->Pawn() : nullptr) {
        const bool isSliding = pawn->PawnMode() == eSnowboardPawnMode::Grinding;
        m_messageManager->SetForcedMessage(isSliding ? &m_balanceMessage : nullptr);
    }
}

void SnowboardScoringHUD::UpdateOpponent(const TQGameState& state) {
    for (const TQPlayerState* player : state.Players()) {
        // Local players are passed over, so the labels keep their text until a remote player is in
        // the list.
        if (player->PlayerInfo->IsRemote()) {
            m_opponentNameText->SetText(player->PlayerInfo->GetName());
            m_opponentScoreText->SetText(Localization::Grouped(player->Score));
        }
    }
}

void SnowboardScoringHUD::OnTrickUpdate(const SnowboardScoringTrick& trick) {
    // An update without points is ignored, since SetCurrentCombo would stop the roll of the trick
    // before it.
    if (const std::int64_t points = trick.GetPoints(); points > 0)
        m_pointsRoller->SetCurrentCombo(points, TotalPoints());
}

void SnowboardScoringHUD::RollIn(std::int64_t points) const {
    // The score already holds these points, so they are taken off for the start of the roll. With
    // a score of 1500 and 300 new points the labels begin at 300 and 1200 and end at 0 and 1500.
    m_pointsRoller->SetCurrentCombo(points, TotalPoints() - points);
    m_pointsRoller->Roll();
}

void SnowboardScoringHUD::OnTrickConsumed(const SnowboardScoringTrick& trick) {
    const std::int64_t points = trick.GetPoints();
    m_comboMeter->OnTrickConsumed(m_scorer->ScoringMultiplier());
    // The points roll in whether or not there is praise to show; the return below skips only the
    // message and the sound.
    RollIn(points);

    std::string praise = trick.GetPointsMessage();
    if (praise.empty() || !trick.CanTrickConsumedBeDisplayed())
        return;
    // Lesser messages are cleared before the new one is queued, so the praise does not wait behind
    // them.
    m_messageManager->ClearMessagesLowerThanType(eMessageType::balance);
    m_messageManager->QueueMessage(
        {.Message = std::move(praise), .Type = eMessageType::trick_completed, .Points = points});
    // Praise for a trick without points is shown without the sound.
    if (points > 0)
        PlayClip(*comboAudioSource, comboClip);
}

void SnowboardScoringHUD::OnSpecialTrick(const SnowboardScoringTrick& trick,
                                         const SnowboardScoringActiveSpecialTrick& special) {
    const SnowboardScoringSpecialTrick& record = SnowboardScoringSpecialTrickManager::GetSpecialTrick(special.Type);
    std::string name = SnowboardScoringTrick::GetCountToName(special.Count) + Localization::Text(record.Name);
    // The spin is counted in half turns, so 3 of them add " 540" to the name.
    if (record.DisplayProperty == SnowboardScoringSpecialTrick::eDisplayProperty::showSpin)
        name += fmt::format(" {}", trick.HalfSpinCount() * kDegreesInHalfSpin);

    // With a count factor of 1, a record of 200 points, a multiplier of 1.5 and a distance penalty
    // of 0.25 this gives 225. A fraction is cut off when the message is made. The result is only
    // shown here and not added to the score.
    const float points = SnowboardScoringTrick::GetSpecialTrickTimesMultiplicator(special.Count) *
                         static_cast<float>(record.Points()) * trick.PointsMultiplier * (1.0f - trick.DistancePenalty);
    m_messageManager->QueueMessage(
        {.Message = std::move(name), .Type = eMessageType::special_trick, .Points = static_cast<std::int64_t>(points)});
}

void SnowboardScoringHUD::OnPointsLost(std::int64_t points) {
    // This takes the lost points out of hand and stops a roll, so the total jumps to the real
    // score at once.
    m_pointsRoller->SetCurrentCombo(0, TotalPoints());
    // Clearing comes before the announcement, which makes room for it and cannot remove it.
    m_messageManager->ClearMessagesLowerThanType(eMessageType::points_lost);
    Announce("ingame_msg_PointsLost", eMessageType::points_lost, points);
    PlayClip(*comboAudioSource, pointsLostClip);
    m_trickNames->ClearTrickNames();
}

// Unlike a loss of points this leaves the two scores as they are, so a roll in progress goes on.
void SnowboardScoringHUD::OnBalanceLost() {
    Log::Info("OnBalanceLost");
    m_messageManager->ClearMessagesLowerThanType(eMessageType::balance_lost);
    Announce("ingame_msg_balancelost", eMessageType::balance_lost);
    PlayClip(*comboAudioSource, balanceLostClip);
    m_trickNames->ClearTrickNames();
}

// Drops what is on show about the trick, messages of every type included, and adds no announcement
// or sound of its own.
void SnowboardScoringHUD::OnTrickReset() {
    m_trickNames->ClearTrickNames();
    m_pointsRoller->SetCurrentCombo(0, TotalPoints());
    m_messageManager->ClearAllMessages();
}

void SnowboardScoringHUD::OnSnowflakePickedUp() {
    SnowboardPlayerState* player = SnowboardPlayerState::Of(m_playerController.Get());
    // Leaving before the count goes up means that a pickup without a player does not use up one of
    // the paid ones.
    if (!player)
        return;
    // Counted before the lookup, so the first snowflake asks for the worth of 1 and not of 0.
    const std::int64_t worth = SnowflakeWorth(++snowflakePickupCount);
    // The points must be in the score before RollIn, which subtracts them from it again.
    player->AddPoints(worth);
    RollIn(worth);
    Announce("ingame_msg_snowflake", eMessageType::pickup, worth);
}

void SnowboardScoringHUD::TutorialUpdateTask(TutorialState state, int currentValue, int maxValue) {
    // These two tasks show a percentage held at the maximum, so 120 of 100 reads 100%. The others
    // show a plain count such as 2/3, which is not limited.
    const bool inPercent = state == TutorialState::Task1Navigate || state == TutorialState::Task6Slides;
    const std::string progress =
        inPercent ? fmt::format("{}%", std::min(currentValue, maxValue)) : fmt::format("{}/{}", currentValue, maxValue);
    // The opponent's name label doubles as the task line, so the text stays there until something
    // else writes to it.
    m_opponentNameText->SetText(Localization::Text("tutorialv2_hud_task_progress") + progress);
    m_opponentNameText->Hide(false);
}

void SnowboardScoringHUD::HideTutorialTask() {
    // Only hides the label; its text is kept, and the next task update shows it again.
    m_opponentNameText->Hide(true);
}

} // namespace TQ_SnowboardGame::UI
