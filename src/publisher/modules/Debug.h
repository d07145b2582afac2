#pragma once

#include "publisher/PelluxSdk.h"

/// The library's debug window. Show is posted, the rest direct.
class PelluxSdk::Debug {
public:
    static void Show();
    static void AddDiagnostics(const std::string& aPeriodSeparatedPath, const std::string& aJsonString);
    static bool IsEnabled();
    static std::optional<std::string> GetDebugKeywords();

    // For listeners of DEBUG_RenderDebug. The results tell of a press, or give the new state.
    static void ImGuiText(const std::string& label);
    static bool ImGuiButton(const std::string& label);
    static bool ImGuiCollapsingHeader(const std::string& label);
    static bool ImGuiCheckbox(const std::string& label, bool isActive);
};
