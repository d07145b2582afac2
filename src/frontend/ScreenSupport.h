#pragma once

// What the main menu and track selection both do.

#include "engine/scene/Tween.h"

namespace TQ_SnowboardGame::UI {

class UIController;

/// Puts the object at `from` on one axis of its parent, and moves it back to where it was. Null is ignored.
void SlideIn(SceneObject* object, int axis, float from, const Tween& tween);

/// Without a games service, goes to the game's own leaderboard screen, whose Back returns here, and gives true.
bool TryOpenOwnLeaderboard(UIController& screen);
void PlayMenuMusic();
/// Shows the achievements that are waiting, one popup at a time.
void PresentAchievements();

} // namespace TQ_SnowboardGame::UI
