#pragma once

#include "common/TQSerializableJson.h"
#include "common/TQSingleton.h"

namespace TQPlugin {

/// The developer settings file. It declares no settings yet.
class QLCheatSettings : public TQSerializableJson {
public:
    static void Describe(TypeBuilder<QLCheatSettings>& type) { type.Name("TQPlugin.QLCheatSettings"); }
    RecordRef Record() const override { return RecordOf(*this); }

    /// In the folder or at the address that the setting "developer.streamingAssets" names, or else beside the content.
    static std::string SettingsPath();
};

/// In a debug build, reads the developer settings file when it wakes. A missing or empty file changes nothing.
class QLSettingsLoader : public TQPattern::TQSingleton<QLSettingsLoader> {
public:
    static void Describe(TypeBuilder<QLSettingsLoader>& type);

    void ReadSettings() {}

    std::optional<std::string> JSONCachedSettings;

private:
    void OnSingletonAwake() override;
    void LoadSettings();
    void Keep(const std::string& text);
};

} // namespace TQPlugin
