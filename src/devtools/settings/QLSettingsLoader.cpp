/*
 * Finds the developer settings text and holds it in memory unparsed. Waking in a debug build leads
 * to the path, then to a web request or a disk read, and both end in Keep, which stores the text
 * only if there is some.
 */
#include "devtools/settings/QLSettingsLoader.h"

#include "devtools/DebugBuild.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"

namespace TQPlugin {

std::string QLCheatSettings::SettingsPath() {
    const std::string& folder = Settings::Get("developer.streamingAssets").AsString();
    // The fallback takes the first default folder, so that list must not be empty when the setting
    // is.
    return (folder.empty() ? Resources::DefaultFolders().front() + "/StreamingAssets" : folder) + "/CheatSettings.txt";
}

void QLSettingsLoader::Describe(TypeBuilder<QLSettingsLoader>& type) {
    type.Name("TQPlugin.QLSettingsLoader").Base<Component>();
}

void QLSettingsLoader::OnSingletonAwake() {
    if (IsDebugBuild())
        LoadSettings();
}

void QLSettingsLoader::LoadSettings() {
    const std::string path = QLCheatSettings::SettingsPath();
    // The reply to a web request comes through the callback, so JSONCachedSettings may still be
    // unset when this method returns.
    if (Contains(path, "://"))
        Http::Send(*this, {.url = path}, [this](const HttpResponse& reply) { Keep(reply.text); });
    else if (const std::optional<std::string> text = Files::Read(path))
        Keep(*text);
    else if (Files::Exists(path))
        Log::Error("Exception when ReadAllText settings:{} cannot be read", path);
}

void QLSettingsLoader::Keep(const std::string& text) {
    if (text.empty())
        return;
    Log::Info("Cheat settings loaded!\n{}", text);
    JSONCachedSettings = text;
}

} // namespace TQPlugin
