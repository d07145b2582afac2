/*
 * Provides the shared steps for opening a tabbed screen from its template, prefabGO. Controls are
 * given as tables of part names, which are looked up in the template, bound to methods and linked
 * for navigation. FinishOpening then adapts the layout for overscan and starts the popup queue,
 * and OnQueueComplete schedules the first highlight for a controller.
 */
#include "customisation/TabbedScreen.h"

#include "engine/core/Text.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiControl.h"
#include "engine/gui/GuiText.h"
#include "framework/overscan/TQOverscanHelper.h"
#include "riding/input/TQInput_Old.h"
#include "ui/Services.h"

namespace TQ_SnowboardGame::UI {

namespace {
constexpr float kFirstHighlightSeconds = 0.3f;
constexpr Vector2 kBackTouchScale{2.0f, 2.0f};
} // namespace

void TabbedScreen::Describe(TypeBuilder<TabbedScreen>& type) {
    type.Name("TQ_SnowboardGame.UI.TabbedScreen").Base<UIController>();
}

// Each name is looked up below the part found before it: "A/B" finds A in the template, then B
// under A. A missing part throws, so callers use the result without a check.
SceneObject& TabbedScreen::Part(std::string_view path) const {
    SceneObject* part = prefabGO;
    for (const std::string& name : Split(path, '/'))
        part = Utils::FindChildByName(part, name, true);
    if (!part)
        throw ContentError(fmt::format("the template {} has no {}", prefabName, path));
    return *part;
}

NavItems TabbedScreen::Parts(std::string_view paths) const {
    NavItems parts;
    for (const std::string& path : Split(paths, ' ')) {
        // An entry without neighbours in some direction has an empty text there, which must not
        // reach Part.
        if (!path.empty())
            parts.push_back(&Part(path));
    }
    return parts;
}

void TabbedScreen::BindControls(std::span<const ControlEntry> entries) {
    for (const ControlEntry& entry : entries)
        Part<GuiControl>(entry.part).Bind(this, entry.method);
}

void TabbedScreen::AddControls(std::span<const ControlEntry> entries) {
    BindControls(entries);
    // Neighbours are looked up in the template, not among the entries, so an entry may name a part
    // that comes later in the table or is not in it.
    for (const ControlEntry& entry : entries) {
        AddNavButton(&Part(entry.part), Parts(entry.left), Parts(entry.right), Parts(entry.up), Parts(entry.down),
                     entry.method);
    }
}

// Unlike the parts looked up through Part, the title is optional, and a template without one is
// left as it is.
void TabbedScreen::SetTitle(std::string key) {
    GuiText* title = Utils::FindPart<GuiText>(prefabGO, "TITLE_TEXT");
    if (!title)
        return;
    title->SetKey(std::move(key));
    if (Services::HasOverscan())
        AdaptTitleForTV();
}

// With overscan, at least one tab is required, since AdaptForOverscan takes the last of them.
void TabbedScreen::FinishOpening(std::initializer_list<std::string_view> tabs) {
    Part<GuiControl>("BTN_BACK").touchScale = kBackTouchScale;
    if (Services::HasOverscan())
        AdaptForOverscan(tabs);
    ShowBannerOverTitle();
    // Replaces the whole queue, and must come before NextPopup for the reward check to be in it.
    m_popupQueue = {[this] { CheckPendingReward(); }};
    NextPopup();
}

void TabbedScreen::AdaptForOverscan(std::initializer_list<std::string_view> tabs) {
    using Support::TQOverscanHelper;
    TQOverscanHelper::Objects bar;
    for (const std::string_view tab : tabs)
        bar.push_back(&Part(tab));
    // The last tab is also passed as a group of its own, so the order in which the caller lists
    // the tabs matters.
    TQOverscanHelper::MoveRendererGroupInsideOverscan(Gui::GetCamera(), bar, TQOverscanHelper::Objects{bar.back()},
                                                      Support::eOverscanAxis::XY);
    AdaptBottomBarForTV();
}

void TabbedScreen::OnQueueComplete() {
    // Leaves the highlight alone if the player has moved it, or opened a popup, in the meantime.
    if (LegacyInput::TQInput_Old::AnyActiveController())
        CallAfter(kFirstHighlightSeconds, [this] { OnGamePadOpen(); });
}

} // namespace TQ_SnowboardGame::UI
