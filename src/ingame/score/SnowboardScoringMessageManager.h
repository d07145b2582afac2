#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "ingame/score/SnowboardScoringMessage.h"

class ClipPlayer;
class GuiSprite;
class GuiText;

namespace TQ_SnowboardGame::UI {

class AutoShake;

/// Shows one large message at a time, on the HUD's screen, and keeps the less important ones waiting.
class SnowboardScoringMessageManager : public Component {
public:
    static constexpr float MESSAGE_TIME = 3.0f; ///< seconds of game time

    static void Describe(TypeBuilder<SnowboardScoringMessageManager>& type);

    void OnCreate() override;
    void Tick() override;

    /// It replaces the message on screen, unless that one is more important or forced.
    void QueueMessage(SnowboardScoringMessage message);
    /// A forced message stays until null is set, and drops the waiting ones that are not more important.
    void SetForcedMessage(const SnowboardScoringMessage* message);
    const SnowboardScoringMessage* ForcedMessage() const { return m_forcedMessage ? &*m_forcedMessage : nullptr; }

    // These two leave the message on screen.
    /// That type too.
    void ClearMessagesLowerThanType(eMessageType type);
    void ClearMessagesExceptType(std::uint32_t bitMask);
    void ClearAllMessages();

private:
    /// The plate with the large text, or the points line.
    struct Line {
        static Line Find(const SceneObject& screen, std::string_view path);

        Handle<SceneObject> object;
        Handle<ClipPlayer> animation;
        Handle<AutoShake> shake;
    };

    static bool IsNegativeMessage(const SnowboardScoringMessage& message) {
        return message.Type == eMessageType::points_lost;
    }

    void Append(SnowboardScoringMessage message);
    void SortQueue();
    bool HasTimedOut() const;
    /// The most important one, if any is waiting.
    void ShowQueuedMessage();
    void ShowMessage(const SnowboardScoringMessage& message);
    void FitBacksplash() const;
    void PlayShowEffect() const;
    /// The points line's only if the current message has points.
    void PlayClips(std::string_view onPlate, std::string_view onPoints) const;
    void HideMessage();
    void StopAnimation() const;
    void ClearMessage() const;

    std::vector<SnowboardScoringMessage> m_arMessages;
    std::optional<SnowboardScoringMessage> m_currentMessage;
    std::optional<SnowboardScoringMessage> m_forcedMessage;

    Line m_plate;
    Line m_points;
    Handle<GuiText> m_largeMessageText;
    Handle<GuiText> m_bottomMessageText;
    Handle<GuiSprite> m_backsplash;
};

} // namespace TQ_SnowboardGame::UI
