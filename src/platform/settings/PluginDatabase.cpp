/*
 * Builds the plugin database from its JSON resource, lays the setting "plugins" over the Google
 * Play part and keeps one shared instance for the whole program. Instance asks Resources for the
 * asset on first use and hands out the kept object afterwards. GetAllIDs is a separate helper that
 * reduces a list of placements to its distinct ad ids.
 */
#include "platform/settings/PluginDatabase.h"

#include "engine/core/Settings.h"
#include "engine/core/Statics.h"

namespace TQPlugin {

void PluginDatabase::Describe(TypeBuilder<PluginDatabase>& type) {
    type.Name("TQPlugin.PluginDatabase");
    type.Field("crashReportProjectIdFull", &PluginDatabase::crashReportProjectIdFull);
    type.Field("crashReportProjectId", &PluginDatabase::crashReportProjectId);
    type.Field("EveryplayClientIdFull", &PluginDatabase::EveryplayClientIdFull);
    type.Field("EveryplayClientIdLite", &PluginDatabase::EveryplayClientIdLite);
    type.Field("EveryplayClientSecretFull", &PluginDatabase::EveryplayClientSecretFull);
    type.Field("EveryplayClientSecretLite", &PluginDatabase::EveryplayClientSecretLite);
    type.Field("PelluxConfigAndroid", &PluginDatabase::PelluxConfigAndroid);
    type.Field("PelluxConfigIOS", &PluginDatabase::PelluxConfigIOS);
    type.Field("BackendSecretKey", &PluginDatabase::BackendSecretKey);
    type.Field("BackendAppId", &PluginDatabase::BackendAppId);
    type.Field("BackendVersion", &PluginDatabase::BackendVersion);
    type.Field("GooglePlay", &PluginDatabase::GooglePlay);
    type.Field("Amazon", &PluginDatabase::Amazon);
    type.Field("iOS", &PluginDatabase::iOS);
    type.Field("tvOS", &PluginDatabase::tvOS);
    type.Field("WSA", &PluginDatabase::WSA);
    type.Field("WPA", &PluginDatabase::WPA);
    type.Field("UAP", &PluginDatabase::UAP);
}

std::shared_ptr<PluginDatabase> PluginDatabase::FromJson(const Json& json) {
    auto database = std::make_shared<PluginDatabase>();
    // The resource has to be read first: the setting is then read into the already filled
    // GooglePlay record, so its values win. In the other order the resource would overwrite them.
    // The records of the other stores take nothing from the setting.
    ReadJson(RecordOf(*database), json);
    AtPlace("the setting \"plugins\"", [&] { ReadJson(RecordOf(database->GooglePlay), Settings::Get("plugins")); });
    return database;
}

namespace {

/// Loaded on first use.
std::shared_ptr<const PluginDatabase> s_instance;
// The value itself is not used here; the constant exists so that its initializer makes the
// registration call while the program's statics are set up.
const bool s_restoredOnReset = Statics::RestoreOnReset(s_instance);

} // namespace

const PluginDatabase* PluginDatabase::Instance() {
    // When Require throws, s_instance stays empty, so the next call tries to load again. The
    // returned pointer does not own the asset and must not be deleted.
    if (!s_instance)
        s_instance = Resources::Require<PluginDatabase>("PluginDatabase/PluginDatabase");
    return s_instance.get();
}

PluginDatabase::AdIds PluginDatabase::GetAllIDs(const std::vector<AdMobDefinition>& placements) {
    // A result that holds a list therefore has at least one id in it, and callers can tell "no
    // placements" by the missing value alone.
    if (placements.empty())
        return std::nullopt;
    std::vector<std::string> ids;
    // Placements with the ids a, b, a give a, b: the third is found in the list and skipped. The
    // search is linear, which suits short lists, and an empty id is treated like any other.
    for (const AdMobDefinition& placement : placements) {
        if (std::ranges::find(ids, placement.adID) == ids.end())
            ids.push_back(placement.adID);
    }
    return ids;
}

} // namespace TQPlugin
