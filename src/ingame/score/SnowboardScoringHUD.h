#pragma once

#include "engine/scene/Component.h"
#include "gamedata/Namespace.h"
#include "ingame/score/SnowboardScoringMessage.h"
#include "ingame/tutorial/TutorialState.h"

class AudioClip;
class AudioSource;
class GuiText;

namespace TQ_GameplayFramework {
class TQController;
class TQGameState;
class TQPawn;
} // namespace TQ_GameplayFramework

namespace TQ_SnowboardGame {
class SnowboardPlayerController;
class SnowboardScoringComponent;
class SnowboardScoringTrick;
struct SnowboardScoringActiveSpecialTrick;
} // namespace TQ_SnowboardGame

namespace TQ_SnowboardGame::UI {

class ComboMeter;
class PointsRoller;
class SnowboardScoringMessageManager;
class TrickNames;

/// Turns what the rider's trick scorer reports into names, points, messages and sounds. It lives on the HUD's screen,
/// where it adds the components that show each of them.
class SnowboardScoringHUD : public Component {
public:
    static void Describe(TypeBuilder<SnowboardScoringHUD>& type);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void Tick() override;

    void SetController(SnowboardPlayerController* controller);
    void OnControllerChanged(TQController* controller);

    std::int64_t TotalPoints() const;
    SnowboardScoringMessageManager& MessageManager() const;
    PointsRoller& Roller() const;
    /// Queues the text of that key.
    void Announce(std::string_view key, eMessageType type, std::int64_t points = 0) const;

    /// The first and the sixth task count in percent.
    void TutorialUpdateTask(TutorialState state, int currentValue, int maxValue);
    void HideTutorialTask();

private:
    void OnPawnPosess(TQPawn& pawn);
    void OnPawnUnposess();
    void OnTrickUpdate(const SnowboardScoringTrick& trick);
    void OnTrickConsumed(const SnowboardScoringTrick& trick);
    void OnSpecialTrick(const SnowboardScoringTrick& trick, const SnowboardScoringActiveSpecialTrick& special);
    void OnPointsLost(std::int64_t points);
    void OnBalanceLost();
    void OnTrickReset();
    void OnSnowflakePickedUp();
    /// They are in the score already.
    void RollIn(std::int64_t points) const;
    void UpdateForcedMessage(const TQGameState& state);
    void UpdateOpponent(const TQGameState& state);

    Handle<SnowboardPlayerController> m_playerController;
    Handle<SnowboardScoringComponent> m_scorer;
    Handle<SnowboardScoringMessageManager> m_messageManager;
    Handle<PointsRoller> m_pointsRoller;
    Handle<TrickNames> m_trickNames;
    Handle<ComboMeter> m_comboMeter;
    Handle<GuiText> m_opponentNameText; ///< in the tutorial it carries the task's progress
    Handle<GuiText> m_opponentScoreText;

    SnowboardScoringMessage m_timeUpMessage;
    SnowboardScoringMessage m_levelCompletedMessage;
    SnowboardScoringMessage m_balanceMessage;
    int snowflakePickupCount = 0;

    Handle<AudioSource> comboAudioSource;
    std::shared_ptr<AudioClip> comboClip;
    std::shared_ptr<AudioClip> pointsLostClip;
    std::shared_ptr<AudioClip> balanceLostClip;
};

} // namespace TQ_SnowboardGame::UI
