#pragma once

#include "engine/core/Type.h"

namespace TQ_SnowboardGame::UI {

enum class UISound {
    ACCEPT_SOUND,
    CLICK_SOUND,
    LOCKED_SOUND,
    CHANGE_SELECTION_SOUND,
    POPUP_APPEAR,
    POPUP_CLOSE,
    PURCHASE_CONFIRM,
    ATTRIBUTE_FULL,
    BONUS_GIVEN,
    TOTAL_BONUS,
    CONTINUE_SOUND,
    BACK_SOUND,
    ITEM_PICKED,
    POINT_ADDED,
    MAX_UI_SOUND,
    NONE,
};
EnumNames DescribeEnum(UISound);

/// Empty for the last two.
std::string_view ResourcePathOf(UISound sound);
/// Through the sound controller. Nothing happens for NONE, or while the application quits.
void PlayUISound(UISound sound);

} // namespace TQ_SnowboardGame::UI
