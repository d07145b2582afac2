/*
 * Gives widgets the same current profile that UIMenuBase gives to screens.
 */
#include "ui/screens/UIWidget.h"

#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace TQ_SnowboardGame::UI {

SnowboardPlayerProfile* UIWidget::CurrentPlayerProfile() {
    return SnowboardPlayerProfile::Current();
}

} // namespace TQ_SnowboardGame::UI
