#pragma once

#include "framework/session/TQFrameworkBehaviour.h"
#include "gamedata/Namespace.h"

class GuiText;

namespace TQ_SnowboardGame::UI {

/// The HUD's two scores: the points of the trick in hand, which roll over into the run's total in about a second.
class PointsRoller : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<PointsRoller>& type);

    void Initialize(const SceneObject& screen);
    /// Stops any roll.
    void SetCurrentCombo(std::int64_t current, std::int64_t total);
    void Roll();
    void PauseRoll(bool pause);
    /// Once a frame.
    void UpdatePoints();
    /// Only the total.
    void ClearScore();

private:
    void OnGamePause() { PauseRoll(true); }
    void OnGameResume() { PauseRoll(false); }
    void WriteNumbers() const;

    Handle<GuiText> m_currentText;
    Handle<GuiText> m_totalText;
    std::int64_t m_current = 0;
    std::int64_t m_total = 0;
    std::int64_t m_rollCurrent = 0; ///< points a second
    bool m_isRolling = false;
};

} // namespace TQ_SnowboardGame::UI
