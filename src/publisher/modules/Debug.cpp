/*
 * Opens the library's debug window and lets listeners draw into it. Show goes through Post and so
 * runs wherever RunOnUIThread puts it; the other calls run on the caller's thread, because their
 * results or their place in the drawing order are needed at once. In the editor the library is not
 * called.
 */
#include "publisher/modules/Debug.h"

#include "publisher/modules/Binding.h"

using namespace Binding;

namespace {

auto _Show = PELLUX_BINDING(Pellux_Debug_Show);
auto _AddDiagnostics = PELLUX_BINDING(Pellux_Debug_AddDiagnostics);
auto _IsEnabled = PELLUX_BINDING(Pellux_Debug_IsEnabled);
auto _GetDebugKeywords = PELLUX_BINDING(Pellux_Debug_GetDebugKeywords);
auto _ImGuiText = PELLUX_BINDING(Pellux_Debug_ImGuiText);
auto _ImGuiButton = PELLUX_BINDING(Pellux_Debug_ImGuiButton);
auto _ImGuiCollapsingHeader = PELLUX_BINDING(Pellux_Debug_ImGuiCollapsingHeader);
auto _ImGuiCheckbox = PELLUX_BINDING(Pellux_Debug_ImGuiCheckbox);

} // namespace

void PelluxSdk::Debug::Show() {
    Post(_Show);
}

void PelluxSdk::Debug::AddDiagnostics(const std::string& aPeriodSeparatedPath, const std::string& aJsonString) {
    Direct(_AddDiagnostics, aPeriodSeparatedPath, aJsonString);
}

// A non-zero answer becomes true; the editor gives false.
bool PelluxSdk::Debug::IsEnabled() {
    return Direct(_IsEnabled);
}

// The library's text is owned by the caller, so TakeText copies and frees it. A null text gives
// nothing.
std::optional<std::string> PelluxSdk::Debug::GetDebugKeywords() {
    return TakeText(Direct(_GetDebugKeywords));
}

void PelluxSdk::Debug::ImGuiText(const std::string& label) {
    Direct(_ImGuiText, label);
}

bool PelluxSdk::Debug::ImGuiButton(const std::string& label) {
    return Direct(_ImGuiButton, label);
}

bool PelluxSdk::Debug::ImGuiCollapsingHeader(const std::string& label) {
    return Direct(_ImGuiCollapsingHeader, label);
}

bool PelluxSdk::Debug::ImGuiCheckbox(const std::string& label, bool isActive) {
    return Direct(_ImGuiCheckbox, label, isActive);
}
