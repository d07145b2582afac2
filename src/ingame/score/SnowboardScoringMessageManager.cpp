/*
 * Puts large messages on a plate in the middle of the screen, one at a time, each with an optional
 * points line. QueueMessage shows a message at once or leaves it in m_arMessages, and Tick brings
 * up the next one when the current one has had its time. A forced message overrides that cycle:
 * while it is set, new messages only wait. m_currentMessage is empty as soon as hiding begins,
 * even while the closing clip still runs.
 */
#include "ingame/score/SnowboardScoringMessageManager.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiText.h"
#include "framework/quality/TQQualitySettings.h"
#include "gamedata/SnowboardConst.h"
#include "ingame/hud/HUDParts.h"
#include "ui/effects/AutoShake.h"
#include "ui/text/Texts.h"

namespace TQ_SnowboardGame::UI {

using namespace HUDParts;

namespace {

constexpr std::size_t kMaxWaiting = 6;
constexpr Color kNegativeColor{1.0f, 0.3f, 0.3f, 1.0f};

// As scales of the plate's authored width.
constexpr float BACKSPLASH_EXTRA_WIDTH = 0.05f;
constexpr float kNarrowestPlate = 0.35f;
constexpr float kWidestPlate = 100.0f;

} // namespace

SnowboardScoringMessageManager::Line SnowboardScoringMessageManager::Line::Find(const SceneObject& screen,
                                                                                std::string_view path) {
    return {&Child(screen, path), &Part<ClipPlayer>(screen, path), &Part<AutoShake>(screen, path)};
}

void SnowboardScoringMessageManager::Describe(TypeBuilder<SnowboardScoringMessageManager>& type) {
    type.Name("TQ_SnowboardGame.UI.SnowboardScoringMessageManager").Base<Component>();
}

void SnowboardScoringMessageManager::OnCreate() {
    m_plate = Line::Find(GetObject(), "CENTER/BACKSPLASH_PIVOT");
    m_points = Line::Find(GetObject(), "CENTER/BOTTOM_MESSAGE");
    m_largeMessageText = &Part<GuiText>(*m_plate.object, "LARGE_MESSAGE");
    m_backsplash = &Part<GuiSprite>(*m_plate.object, "BACKSPLASH");
    m_bottomMessageText = &Part<GuiText>(GetObject(), "CENTER/BOTTOM_MESSAGE");
    HideMessage();
}

void SnowboardScoringMessageManager::Tick() {
    // Showing the forced message again each frame renews its ShownTime, so it does not time out;
    // its type stays the same, so the opening effect is not replayed. A more important message
    // already on screen gets its full time first: with timeup (1) forced, levelCompleted (0) stays
    // until HasTimedOut.
    if (m_forcedMessage) {
        const bool letsCurrentFinish = m_currentMessage && m_forcedMessage->Type < m_currentMessage->Type;
        if (!letsCurrentFinish || HasTimedOut())
            ShowMessage(*m_forcedMessage);
    } else if (m_currentMessage && HasTimedOut()) {
        HideMessage();
        ShowQueuedMessage();
    } else if (!m_currentMessage && !m_plate.animation->IsPlaying() && !m_points.animation->IsPlaying()) {
        ClearMessage(); // the clip has only shrunk it
    }
}

// Needs a current message; Tick makes sure of one before it calls this.
bool SnowboardScoringMessageManager::HasTimedOut() const {
    return Time::Now() - m_currentMessage->ShownTime >= MESSAGE_TIME;
}

void SnowboardScoringMessageManager::QueueMessage(SnowboardScoringMessage message) {
    if (m_forcedMessage || (m_currentMessage && message.Type > m_currentMessage->Type)) {
        Append(std::move(message));
        return;
    }
    // One that came in this very frame has not been seen yet.
    if (m_currentMessage && m_currentMessage->ShownTime == Time::Now() && m_currentMessage->Message != message.Message)
        m_arMessages.push_back(*m_currentMessage);
    ShowMessage(message);
}

void SnowboardScoringMessageManager::Append(SnowboardScoringMessage message) {
    if (m_arMessages.size() >= kMaxWaiting) {
        // Sorting first makes the last entry the least important, and the latest among equals. The
        // new message then goes in whatever its own type.
        SortQueue();
        m_arMessages.pop_back();
    }
    m_arMessages.push_back(std::move(message));
}

void SnowboardScoringMessageManager::SortQueue() {
    // Stable, so that messages of one type come up in the order in which they were added.
    std::ranges::stable_sort(m_arMessages, {}, &SnowboardScoringMessage::Type);
}

void SnowboardScoringMessageManager::SetForcedMessage(const SnowboardScoringMessage* message) {
    // With the same type on screen, ShowMessage only swaps text and points, so a forced message
    // can be updated again and again without its effect starting over.
    const bool staysOn = message && m_currentMessage && m_currentMessage->Type == message->Type;
    if (m_forcedMessage && !staysOn)
        HideMessage();

    if (message) {
        m_forcedMessage = *message;
        ClearMessagesLowerThanType(message->Type);
    } else if (m_forcedMessage) {
        m_forcedMessage.reset();
        ShowQueuedMessage();
    }
    // Shows a new forced message now and not a frame later, unless a more important one still has
    // time left.
    Tick();
}

void SnowboardScoringMessageManager::ClearMessagesLowerThanType(eMessageType type) {
    // Less important means a higher number: for timeup (1) the types from 1 up go, and
    // levelCompleted (0) stays.
    std::erase_if(m_arMessages, [type](const auto& waiting) { return waiting.Type >= type; });
}

void SnowboardScoringMessageManager::ClearMessagesExceptType(std::uint32_t bitMask) {
    // A type stays if its bit is set in the mask. The type none is -1, which TypeBit turns into
    // bit 31.
    std::erase_if(m_arMessages, [bitMask](const auto& waiting) { return (TypeBit(waiting.Type) & bitMask) == 0; });
}

void SnowboardScoringMessageManager::ClearAllMessages() {
    m_arMessages.clear();
    // Emptied before HideMessage, which then finds nothing to animate and clears the plate at
    // once.
    m_currentMessage.reset();
    m_forcedMessage.reset();
    HideMessage();
}

void SnowboardScoringMessageManager::ShowQueuedMessage() {
    if (m_arMessages.empty())
        return;
    SortQueue();
    // ShowMessage copies the entry, so it can be erased only afterwards.
    ShowMessage(m_arMessages.front());
    m_arMessages.erase(m_arMessages.begin());
}

void SnowboardScoringMessageManager::ShowMessage(const SnowboardScoringMessage& message) {
    // Has to be worked out before m_currentMessage is overwritten.
    const bool isNewKind = !m_currentMessage || m_currentMessage->Type != message.Type;
    if (isNewKind)
        StopAnimation();
    m_currentMessage = message;
    m_currentMessage->ShownTime = Time::Now();

    m_largeMessageText->tint = IsNegativeMessage(message) ? kNegativeColor : kWhite;
    m_largeMessageText->SetText(message.Message);
    m_plate.object->GetTransform().SetLocalScale(kOne);
    m_plate.object->SetActive(true);
    FitBacksplash();

    m_points.object->GetTransform().SetLocalScale(kOne);
    m_points.object->SetActive(message.Points != 0);
    if (message.Points != 0)
        m_bottomMessageText->SetText(TextWith("pts_text_generic", message.Points));

    if (isNewKind && TQQualitySettings::uiAnimationActive)
        PlayShowEffect();
}

void SnowboardScoringMessageManager::FitBacksplash() const {
    const float ratio = SnowboardConst::DELTA_RATIO;
    // With a ratio of 1, a text 300 wide on a plate of 400 gives 0.05 + 0.75 = 0.8. A text 80 wide
    // gives 0.25, which is raised to 0.35.
    const float scale = ratio * BACKSPLASH_EXTRA_WIDTH + m_largeMessageText->Width() / (m_backsplash->Width() * ratio);
    m_backsplash->GetTransform().SetLocalScale({Clamp(scale, kNarrowestPlate, kWidestPlate), 1.0f, 1.0f});
}

void SnowboardScoringMessageManager::PlayShowEffect() const {
    switch (m_currentMessage->Effect) {
    case eMessageEffect::pop: PlayClips("PopOn", "PopOn"); break;
    case eMessageEffect::pop_and_shake: PlayClips("ScoringOn", "ScoringOnDelay"); break;
    case eMessageEffect::shake:
        m_plate.shake->Shake();
        if (m_currentMessage->Points != 0)
            m_points.shake->Shake();
        break;
    case eMessageEffect::none:
    // popoff appears without an effect and is animated only when it goes.
    case eMessageEffect::popoff: break;
    }
}

void SnowboardScoringMessageManager::PlayClips(std::string_view onPlate, std::string_view onPoints) const {
    m_plate.animation->Play(onPlate);
    if (m_currentMessage->Points != 0)
        m_points.animation->Play(onPoints);
}

void SnowboardScoringMessageManager::HideMessage() {
    StopAnimation();
    const bool isAnimated = m_currentMessage && TQQualitySettings::uiAnimationActive;
    // Without a current message, or with UI animation off, the plate is cleared right here. For
    // the types of effect that have a closing clip the texts stay, and Tick clears them once both
    // clips have ended.
    switch (isAnimated ? m_currentMessage->Effect : eMessageEffect::none) {
    case eMessageEffect::pop:
    case eMessageEffect::popoff: PlayClips("PopOff", "PopOff"); break;
    case eMessageEffect::pop_and_shake: PlayClips("ScoringOff", "ScoringOffDelay"); break;
    case eMessageEffect::none:
    case eMessageEffect::shake: ClearMessage(); break;
    }
    // PlayClips still reads the message's points, so this comes last.
    m_currentMessage.reset();
}

void SnowboardScoringMessageManager::StopAnimation() const {
    for (const Line* line : {&m_plate, &m_points}) {
        line->shake->StopShake();
        line->animation->Stop();
    }
}

void SnowboardScoringMessageManager::ClearMessage() const {
    m_largeMessageText->SetText({});
    m_bottomMessageText->SetText({});
    m_plate.object->SetActive(false);
}

} // namespace TQ_SnowboardGame::UI
