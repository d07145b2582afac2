#pragma once

class SceneObject;

namespace TQ_GameplayFramework {
class TQAchievement;
}

namespace TQ_SnowboardGame::UI {

/// Shows what kind of objective it is on the sprite "ICON" of a list's row. Either may be null.
void ShowObjectiveIcon(SceneObject* row, const TQ_GameplayFramework::TQAchievement* objective);

} // namespace TQ_SnowboardGame::UI
