#pragma once

namespace TQ_SnowboardGame::UI {

class UIController;

/// Leaves that screen for the tutorial, which gives the current game mode back when it ends.
void StartTutorial(UIController& screen);

} // namespace TQ_SnowboardGame::UI
