/*
 * Hides the active scene objects whose names contain "MAIN_MENU", and shows them again later.
 * Display is run through a cheat that exists while the component is active. It stores handles to
 * what it hides, and Hide uses these to restore the objects before it applies the quality
 * settings.
 */
#include "devtools/settings/DebugGraphicsMenu.h"

#include "engine/core/Text.h"
#include "engine/gui/DebugGui.h"
#include "engine/scene/Scenes.h"
#include "framework/quality/TQQualitySettings.h"
#include "framework/session/SnowboardCheat.h"

using TQ_GameplayFramework::eQualityLevel;
using TQ_SnowboardGame::SnowboardCheat;

namespace {

constexpr std::string_view kCheatName = "GRAPHICS";

void CollectMenuParts(const std::vector<SceneObject*>& objects, std::vector<Handle<SceneObject>>& parts) {
    for (SceneObject* object : objects) {
        // Skips the whole branch below an inactive object. What was already off is thus not
        // collected, and Hide will not switch it on.
        if (!object->IsActiveSelf())
            continue;
        if (Contains(object->Name(), "MAIN_MENU"))
            parts.emplace_back(object);
        CollectMenuParts(object->Children(), parts);
    }
}

} // namespace

void DebugGraphicsMenu::Describe(TypeBuilder<DebugGraphicsMenu>& type) {
    type.Name("DebugGraphicsMenu").Base<Component>();
}

void DebugGraphicsMenu::OnActivate() {
    SnowboardCheat::AddCheat(kCheatName, [this] { Display(); });
}

void DebugGraphicsMenu::OnDeactivate() {
    // The cheat's callback holds this object's address, so it must not outlast the active time.
    SnowboardCheat::RemoveCheat(kCheatName);
}

void DebugGraphicsMenu::Display() {
    // Collects everything before hiding anything, as hidden objects are skipped in the search. A
    // second Display therefore adds just the parts that are active by then, and keeps the earlier
    // ones in the list.
    CollectMenuParts(Scenes::Roots(), mainmenuParts);
    for (SceneObject* part : mainmenuParts) {
        if (part)
            part->SetActive(false);
    }
    showing = true;
}

void DebugGraphicsMenu::Hide() {
    // Empties the list while going through it, so a second Hide finds no parts to show.
    for (SceneObject* part : std::exchange(mainmenuParts, {})) {
        // A part may have been destroyed since Display.
        if (part)
            part->SetActive(true);
    }
    TQ_GameplayFramework::TQQualitySettings::ApplyQualitySettings();
    showing = false;
}

int DebugGraphicsMenu::DrawOption(int currentLevel, std::string_view label) {
    DebugGui::BeginRow();
    DebugGui::Label(label);
    DebugGui::Label(EnumToString(static_cast<eQualityLevel>(currentLevel)));
    DebugGui::EndRow();
    // The slider moves freely between levels, so 1.6 gives level 2.
    return RoundToInt(
        DebugGui::Slider(static_cast<float>(currentLevel), 0.0f, static_cast<float>(eQualityLevel::Ultra)));
}
