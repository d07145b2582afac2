/*
 * Maps each UI sound to its name and resource path through one table, and passes play requests to
 * the sound controller. The table is indexed by the enumerator's value, so a new sound must be
 * added at the same place in both lists.
 */
#include "ui/sound/UISound.h"

#include "ui/sound/UISoundController.h"

namespace TQ_SnowboardGame::UI {

namespace {

struct SoundEntry {
    std::string_view name;
    std::string_view path;
};

/// In the order of the enumeration.
constexpr SoundEntry kSounds[] = {
    {"ACCEPT_SOUND", "Audio/UI/ui_click_accept"},
    {"CLICK_SOUND", "Audio/UI/ui_click_01"},
    {"LOCKED_SOUND", "Audio/UI/ui_click_06"},
    {"CHANGE_SELECTION_SOUND", "Audio/UI/ui_click_08"},
    {"POPUP_APPEAR", "Audio/UI/ui_popup_appear"},
    {"POPUP_CLOSE", "Audio/UI/ui_popup_close"},
    {"PURCHASE_CONFIRM", "Audio/UI/ui_confirm_purchase"},
    {"ATTRIBUTE_FULL", "Audio/UI/ui_click_locked_02"},
    {"BONUS_GIVEN", "Audio/UI/ui_click_04"},
    {"TOTAL_BONUS", "Audio/UI/ui_click_05"},
    {"CONTINUE_SOUND", "Audio/UI/ui_snow01_alternate"},
    {"BACK_SOUND", "Audio/UI/ui_snow02_alternate"},
    {"ITEM_PICKED", "Audio/Level_FX/ingame_pickup_items"},
    {"POINT_ADDED", "Audio/UI/points_cashed"},
    {"MAX_UI_SOUND", ""},
    {"NONE", ""},
};

} // namespace

EnumNames DescribeEnum(UISound) {
    EnumNames names;
    // The size is read before the entry is added, so the first name gets 0, the second 1, and so
    // on.
    for (const SoundEntry& sound : kSounds)
        names.emplace_back(sound.name, names.size());
    return names;
}

std::string_view ResourcePathOf(UISound sound) {
    return kSounds[static_cast<int>(sound)].path;
}

void PlayUISound(UISound sound) {
    // NONE is tested first, so a silent button never causes GetInstance to create the controller.
    if (UISoundController* controller = sound != UISound::NONE ? UISoundController::GetInstance() : nullptr)
        controller->PlaySoundById(sound);
}

} // namespace TQ_SnowboardGame::UI
