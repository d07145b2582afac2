/*
 * Holds the spinner, the banners and a queue of modal panels in one engine system, which the
 * SystemOverlay functions reach through Get. Only the front panel is shown and updated, and the
 * game's input stays captured while the queue has panels. DispatchInput turns the spinner and then
 * updates the front panel; an answer takes that panel out, shows the next one and reports to the
 * callback last.
 */
#include "host/overlay/SystemOverlay.h"

#include <deque>

#include "engine/core/Localization.h"
#include "engine/gui/Gui.h"
#include "engine/gui/GuiText.h"
#include "engine/gui/Types.h"
#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "host/overlay/AdPanel.h"
#include "host/overlay/DialogPanel.h"

namespace {

constexpr float kSpinnerDegreesPerSecond = -240.0f;
// 720 banner pixels span the design height, so a banner 72 pixels high covers a tenth of it.
constexpr float kUnitsPerBannerPixel = Gui::kDesignSize.y / 720.0f;

class OverlaySystem : public System {
public:
    OverlaySystem() { RegisterGuiTypes(); }

    static OverlaySystem& Get() { return Engine::Get<OverlaySystem>(); }

    void Enqueue(std::unique_ptr<ModalPanel> panel) {
        modals.push_back(std::move(panel));
        // With a panel already up this shows that one again, and the new panel stays hidden until
        // its turn.
        modals.front()->Show();
        Input::SetCaptured(true);
    }

    void DispatchInput() override {
        TurnSpinner();
        if (!modals.empty())
            UpdateModal();
    }

    /// The game gets its input back a frame after the last panel has closed, so it never sees the press that did it.
    void BeginFrame() override { Input::SetCaptured(!modals.empty()); }

    std::deque<std::unique_ptr<ModalPanel>> modals;
    std::map<std::string, Handle<SceneObject>> banners;
    Handle<SceneObject> spinner;
    std::optional<float> spinnerClosesAt; ///< unscaled seconds

private:
    void UpdateModal() {
        const std::optional<bool> accepted = modals.front()->Update();
        if (!accepted)
            return;
        // The panel leaves the queue before its callback runs, so the callback can queue another
        // panel and IsModalShown no longer counts this one. The local pointer keeps it alive until
        // the report is done.
        const std::unique_ptr<ModalPanel> closed = std::move(modals.front());
        modals.pop_front();
        // The next one in turn asks something new: what was held for the last one does nothing there.
        if (!modals.empty()) {
            modals.front()->Show();
            Input::NewContext();
        }
        closed->ReportClosed(*accepted);
    }

    void TurnSpinner() const {
        if (!spinner)
            return;
        // Keeps the angle within one turn: after 2 seconds, -480 degrees become -120. Unscaled
        // time keeps the wheel turning when game time is slowed or stopped.
        const float degrees = std::fmod(Time::Unscaled() * kSpinnerDegreesPerSecond, 360.0f);
        spinner->FindDescendant("WHEEL")->GetTransform().SetLocalRotation(FromEuler({0.0f, 0.0f, degrees}));
        if (spinnerClosesAt && Time::Unscaled() >= *spinnerClosesAt)
            SystemOverlay::HideSpinner();
    }
};

SceneObject& SpawnKept(std::string_view templatePath) {
    SceneObject& object = Scenes::Spawn(templatePath);
    object.KeepAcrossScenes();
    return object;
}

float AnchorHeight(const BannerPlacement& banner, float height) {
    // Positions are for the plate's centre, measured from the middle of the screen. A plate 100
    // high has its centre 50 below the top edge; "bottom" mirrors that, and any other anchor
    // centres it.
    const float atTop = Gui::kHalfHeight - height / 2.0f;
    if (banner.anchor == "top")
        return atTop;
    return banner.anchor == "bottom" ? -atTop : 0.0f;
}

} // namespace

void SystemOverlay::ShowSpinner(const std::string& message, float autoCloseSeconds) {
    OverlaySystem& overlay = OverlaySystem::Get();
    if (!overlay.spinner)
        overlay.spinner = &SpawnKept("Prefabs/Host/Spinner");
    // The message is tried as a localization key first and shown as it stands when there is no
    // such key.
    overlay.spinner->GetComponentInChildren<GuiText>()->SetText(Localization::Has(message) ? Localization::Text(message)
                                                                                           : message);
    // A repeated call reuses the spinner but replaces its deadline, and a delay of 0 removes an
    // earlier one.
    overlay.spinnerClosesAt =
        autoCloseSeconds > 0.0f ? std::optional(Time::Unscaled() + autoCloseSeconds) : std::nullopt;
}

void SystemOverlay::HideSpinner() {
    if (SceneObject* spinner = OverlaySystem::Get().spinner)
        spinner->DestroyNow();
}

bool SystemOverlay::IsSpinnerVisible() {
    return OverlaySystem::Get().spinner != nullptr;
}

void SystemOverlay::ShowDialog(SystemDialog dialog) {
    OverlaySystem::Get().Enqueue(std::make_unique<DialogPanel>(dialog));
}

void SystemOverlay::ShowFullScreenAd(AdKind kind, const FullScreenAdTexts& texts, std::function<void(bool)> onClosed) {
    OverlaySystem::Get().Enqueue(std::make_unique<AdPanel>(kind, texts, std::move(onClosed)));
}

bool SystemOverlay::IsModalShown() {
    return !OverlaySystem::Get().modals.empty();
}

void SystemOverlay::ShowBanner(const BannerPlacement& banner) {
    // A name has one banner at a time, so the old one goes before its handle is overwritten.
    HideBanner(banner.name);
    SceneObject& object = SpawnKept("Prefabs/Host/Banner");
    OverlaySystem::Get().banners[banner.name] = &object;

    GuiSprite& plate = *object.GetComponentInChildren<GuiSprite>();
    plate.size = Vector2(banner.width, banner.height) * kUnitsPerBannerPixel;
    const Vector2 offset = Vector2(banner.offsetX, banner.offsetY) * kUnitsPerBannerPixel;
    plate.GetTransform().SetLocalPosition({offset.x, offset.y + AnchorHeight(banner, plate.size.y), 0.0f});
    object.GetComponentInChildren<GuiText>()->SetText(banner.label);
}

void SystemOverlay::HideBanner(const std::string& name) {
    // Indexing adds an empty handle for an unknown name, so hiding a banner that was never shown
    // destroys nothing.
    if (SceneObject* banner = OverlaySystem::Get().banners[name])
        banner->DestroyNow();
}
