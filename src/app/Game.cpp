#include "app/Game.h"

#include "app/Types.h"
#include "engine/core/Settings.h"
#include "engine/core/Text.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Scenes.h"
#include "gamedata/SnowboardConst.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/CareerStorage.h"
#include "host/HostFolders.h"
#include "platform/device/TQDeviceDatabase.h"
#include "platform/settings/PluginDatabase.h"

namespace {

void RequireOneOf(std::string_view setting, const std::vector<std::string>& choices) {
    const std::string& value = Settings::Get(setting).AsString();
    if (std::ranges::find(choices, value) == choices.end())
        throw ContentError(
            fmt::format("the setting \"{}\": \"{}\" is not one of {}", setting, value, Join(choices, ", ")));
}

/// The engine has only seen that each is of the right kind.
void CheckSettings() {
    RequireOneOf("device.platform", {"android", "editor", "other"});
    RequireOneOf("device.network", {"lan", "carrier", "none"});
    if (!std::in_range<std::uint16_t>(Settings::Get("match.port").AsInt()))
        throw ContentError("the setting \"match.port\" is not a port number");
}

/// Every screen takes these for granted, so a broken one has to stop the game before the first of them.
void LoadDatabases() {
    using TQ_SnowboardGame::SnowboardGameDatabase;
    TQPlugin::TQDeviceDatabase::Instance();
    TQPlugin::PluginDatabase::Instance();
    Resources::Require<SnowboardGameDatabase>(SnowboardGameDatabase::SAVE_FILENAME);
    SnowboardGameDatabase::Instance();
}

/// The driver's games too: two games on one career would each save over the other's runs.
EngineOptions HoldingTheCareer(EngineOptions options) {
    options.holdDataFolder = true;
    options.preferences = TQ_SnowboardGame::CareerStorage();
    options.preferences.foldersWithDrafts = HostFolders::WithDrafts();
    return options;
}

} // namespace

Game::Game(const GameOptions& options) : m_window(options.window), m_engine(HoldingTheCareer(options.engine)) {
    CheckSettings();
    RegisterAllTypes();
    LoadDatabases();
    m_window.RefreshSize();
    Gui::Start();
    // A finger that goes up moving sideways as fast as a page-turning swipe presses no button.
    Gui::SetFlickDistance(TQ_SnowboardGame::SnowboardConst::LONG_SWIPE_DX);

    if (!Scenes::Exists(options.scene))
        throw ContentError(fmt::format("there is no scene \"{}\"", options.scene));
    if (Resources::ReadJson("Scenes/" + options.scene)["tag"] == "afterStartUp")
        throw ContentError(fmt::format("the game cannot start in \"{}\": go there through the menus", options.scene));
    Scenes::Load(options.scene);
    m_engine.Frame(0.0f);
    if (Scenes::Current().empty())
        throw ContentError(fmt::format("the scene \"{}\" could not be loaded", options.scene));
}
