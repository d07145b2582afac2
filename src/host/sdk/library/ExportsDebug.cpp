/*
 * Passes C calls on to the debug window, reading null labels, paths and JSON as empty texts.
 */
#include "host/sdk/library/Exports.h"

using namespace PelluxCore;

void Pellux_Debug_Show() {
    TheSdk().debugWindow.Show();
}

// The path's periods separate its levels, as in "window.auto_rotate".
void Pellux_Debug_AddDiagnostics(const char* periodSeparatedPath, const char* json) {
    TheSdk().debugWindow.SetDiagnostics(ReadText(periodSeparatedPath), ReadText(json));
}

PelluxBool Pellux_Debug_IsEnabled() {
    return TheSdk().debugWindow.IsShown();
}

// Gives a copy for the caller to free; without keywords it is an empty string, not null.
char* Pellux_Debug_GetDebugKeywords() {
    return ReturnText(TheSdk().config.debugKeywords);
}

void Pellux_Debug_ImGuiText(const char* label) {
    TheSdk().debugWindow.Text(ReadText(label));
}

PelluxBool Pellux_Debug_ImGuiButton(const char* label) {
    return TheSdk().debugWindow.Button(ReadText(label));
}

PelluxBool Pellux_Debug_ImGuiCollapsingHeader(const char* label) {
    return TheSdk().debugWindow.CollapsingHeader(ReadText(label));
}

// Any nonzero value counts as checked.
PelluxBool Pellux_Debug_ImGuiCheckbox(const char* label, PelluxBool isActive) {
    return TheSdk().debugWindow.Checkbox(ReadText(label), isActive != 0);
}
