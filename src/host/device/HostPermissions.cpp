/*
 * Plays the part of a phone's permission prompts. Request shows a dialog, stores the answer in the
 * preferences and passes it on, and IsGranted and WasRefused read that stored answer. Texts given
 * to SetText before a request replace the dialog's default title and message.
 */
#include "host/device/HostPermissions.h"

#include <map>

#include "engine/core/Localization.h"
#include "engine/core/Preferences.h"
#include "engine/core/Statics.h"
#include "host/UiThread.h"
#include "host/overlay/SystemOverlay.h"

namespace {

// These numbers are stored in the preferences, so reordering them would change the meaning of
// answers already saved.
enum Answer { kNotAsked, kGranted, kRefused };

std::map<std::string, std::string> s_texts;
const bool s_restoredOnReset = Statics::RestoreOnReset(s_texts);

std::string PreferenceKey(const std::string& permission) {
    return "Host.Permission." + permission;
}

// A permission that is none of the three named ones falls under "calls".
std::string Topic(const std::string& permission) {
    if (permission == HostPermissions::kLocation)
        return "location";
    if (permission == HostPermissions::kStorage)
        return "storage";
    return permission == HostPermissions::kAccounts ? "contacts" : "calls";
}

std::string TextOr(const std::string& key, const std::string& fallback) {
    const auto found = s_texts.find(key);
    return found == s_texts.end() ? fallback : found->second;
}

} // namespace

bool HostPermissions::IsGranted(const std::string& permission) {
    return Preferences::GetInt(PreferenceKey(permission), kNotAsked) == kGranted;
}

bool HostPermissions::WasRefused(const std::string& permission) {
    return Preferences::GetInt(PreferenceKey(permission), kNotAsked) == kRefused;
}

void HostPermissions::Request(const std::string& permission, std::function<void(bool)> onAnswer) {
    // The answer is stored before the callback runs, so IsGranted already agrees with it there.
    const auto answer = [permission, onAnswer = std::move(onAnswer)](bool granted) {
        Preferences::SetInt(PreferenceKey(permission), granted ? kGranted : kRefused);
        if (onAnswer)
            onAnswer(granted);
    };
    // The callback is posted, not called, so it doesn't run inside Request. An earlier refusal
    // doesn't stop here: the dialog is shown again.
    if (IsGranted(permission)) {
        UiThread::Post([answer] { answer(true); });
        return;
    }
    // For kLocation the title is looked up as "permission_title_location".
    SystemOverlay::ShowDialog({
        .title = TextOr("permission_title_" + Topic(permission), Localization::Text("host_permission")),
        .message = TextOr("permission_text1_" + Topic(permission), permission),
        .accept = Localization::Text("host_allow"),
        .decline = Localization::Text("host_deny"),
        .onClosed = answer,
    });
}

void HostPermissions::SetText(const std::string& key, const std::string& text) {
    s_texts[key] = text;
}
