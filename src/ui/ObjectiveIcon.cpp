/*
 * Copies a track objective's icon to the sprite in its row.
 */
#include "ui/ObjectiveIcon.h"

#include "engine/gui/GuiSprite.h"
#include "scoring/goals/TrackObjective.h"
#include "ui/Utils.h"

namespace TQ_SnowboardGame::UI {

void ShowObjectiveIcon(SceneObject* row, const TQAchievement* objective) {
    GuiSprite* icon = Utils::FindPart<GuiSprite>(row, "ICON");
    // Null for a null objective or one of another kind; the row then keeps its image.
    const auto* trackObjective = dynamic_cast<const TrackObjective*>(objective);
    if (icon && trackObjective)
        icon->image = trackObjective->Icon();
}

} // namespace TQ_SnowboardGame::UI
