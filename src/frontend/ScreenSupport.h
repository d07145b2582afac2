#pragma once

// What the main menu and track selection both do.

#include "ui/effects/SlideIn.h"

namespace TQ_SnowboardGame::UI {

class UIController;

/// Without a games service, goes to the game's own leaderboard screen, whose Back returns here, and gives true.
bool TryOpenOwnLeaderboard(UIController& screen);
void PlayMenuMusic();
/// Shows the achievements that are waiting, one popup at a time.
void PresentAchievements();

} // namespace TQ_SnowboardGame::UI
