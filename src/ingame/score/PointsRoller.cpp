/*
 * Keeps the two scores and moves points from the current one to the total, writing both labels
 * after each change. SetCurrentCombo sets the figures, Roll fixes the speed, and UpdatePoints
 * moves a share each frame until nothing is left. Initialize must come first, as every write needs
 * the labels.
 */
#include "ingame/score/PointsRoller.h"

#include "engine/core/Localization.h"
#include "engine/gui/GuiText.h"
#include "ingame/hud/HUDParts.h"

namespace TQ_SnowboardGame::UI {

void PointsRoller::Describe(TypeBuilder<PointsRoller>& type) {
    type.Name("TQ_SnowboardGame.UI.PointsRoller").Base<TQFrameworkBehaviour>();
    type.Method("OnGamePause", &PointsRoller::OnGamePause);
    type.Method("OnGameResume", &PointsRoller::OnGameResume);
}

void PointsRoller::Initialize(const SceneObject& screen) {
    m_currentText = &HUDParts::Part<GuiText>(screen, "TOP/SCORE/CURRENT_SCORE_TEXT");
    m_totalText = &HUDParts::Part<GuiText>(screen, "TOP/SCORE/TOTAL_SCORE_TEXT");
    WriteNumbers();
}

void PointsRoller::SetCurrentCombo(std::int64_t current, std::int64_t total) {
    m_current = current;
    m_total = total;
    m_isRolling = false;
    WriteNumbers();
}

void PointsRoller::Roll() {
    // The speed is fixed at the start; taken from the shrinking rest, it would slow down towards
    // the end.
    m_rollCurrent = m_current;
    m_isRolling = true;
}

void PointsRoller::PauseRoll(bool pause) {
    if (pause)
        m_isRolling = false;
    else
        Roll();
}

void PointsRoller::UpdatePoints() {
    if (!m_isRolling)
        return;
    // With 600 points and a frame of 0.02 seconds the step is 12. At least 1 point moves, so that
    // small scores do not round down to a standstill.
    const auto step = static_cast<std::int64_t>(std::max(Time::Delta() * static_cast<float>(m_rollCurrent), 1.0f));
    m_isRolling = step <= m_current;
    // With 5 points left and a step of 12 only 5 move and the roll stops, so the sum of both
    // scores never changes.
    const std::int64_t moved = std::min(step, m_current);
    m_current -= moved;
    m_total += moved;
    WriteNumbers();
}

void PointsRoller::ClearScore() {
    m_total = 0;
    WriteNumbers();
}

void PointsRoller::WriteNumbers() const {
    m_currentText->SetText(Localization::Grouped(m_current));
    m_currentText->GetObject().SetActive(m_current != 0);
    m_totalText->SetText(Localization::Grouped(m_total));
}

} // namespace TQ_SnowboardGame::UI
