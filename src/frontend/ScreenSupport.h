#pragma once

// What several of the front end's screens do.

#include <string_view>

#include "ui/effects/SlideIn.h"

namespace TQ_SnowboardGame {
class SnowboardLevelDefinition;
}

namespace TQ_SnowboardGame::UI {

class UIController;

// The first object of that name on or below `parent`, active or not. These throw ContentError when there is none.
SceneObject& RequirePart(SceneObject* parent, std::string_view name);
void SetPartText(SceneObject* parent, std::string_view name, std::string_view text);
void SetPartPicture(SceneObject* parent, std::string_view name, const SnowboardLevelDefinition& track);

/// Lets a panel fall into its place from above the screen.
void DropIn(SceneObject* panel);

/// Without a games service, goes to the game's own leaderboard screen, whose Back returns here, and gives true.
bool TryOpenOwnLeaderboard(UIController& screen);
void PlayMenuMusic();
/// Shows the achievements that are waiting, one popup at a time.
void PresentAchievements();

} // namespace TQ_SnowboardGame::UI
