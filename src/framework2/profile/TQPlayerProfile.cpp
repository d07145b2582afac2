/*
 * Moves a profile between memory, the preferences and the cloud as one XML document. ReadStored
 * fills a new record, Save brings the bookkeeping up to date before writing, and Override swaps in
 * a document from elsewhere. Within Save the upload depends on the disk write having succeeded.
 */
#include "framework2/profile/TQPlayerProfile.h"

#include "common/TQXMLSerialization.h"
#include "engine/core/Preferences.h"
#include "framework/profile/TQPlayerProfile.h"
#include "host/device/HostDevice.h"
#include "platform/TQPlugins.h"
#include "platform/cloud/TQCloud.h"
#include "platform/settings/PluginDatabase.h"

namespace TQGameplay {

namespace {

using TQPlugin::TQCloud;

constexpr std::string_view kStorageKey = "DATA";
constexpr float kUploadTimeout = 30.0f; ///< seconds

// Null while there is no plugin hub, so callers check the result.
TQCloud* Cloud() {
    const TQPlugin::TQPlugins* hub = TQPlugin::TQPlugins::Instance();
    return hub ? hub->Cloud() : nullptr;
}

bool IsCloudEnabled() {
    const TQPlugin::PluginDatabase* settings = TQPlugin::PluginDatabase::Instance();
    return settings && settings->CurrentPlatformDefinition().CloudEnabled();
}

} // namespace

bool TQPlayerProfile::ReadStored(TQPlayerProfileData& data) {
    if (!TQ_GameplayFramework::ReadStoredProfile(data.Record(), kStorageKey))
        return false;
    data.cloudData.CheckDate();
    return true;
}

void TQPlayerProfile::Save(Guid saveGuid, bool canUploadToCloud) {
    PlayerCloudData& cloud = m_data->cloudData;
    const DateTime now = DateTime::Now();
    // The start moves to now, so no second counts twice: saves 60 and 90 seconds after loading add
    // 60 and then 30.
    const DateTime::Span played = now - std::exchange(m_playingSince, now);
    // A clock set back between saves gives a negative span, which counts as zero.
    cloud.TotalSecondsPlayed += std::max(static_cast<float>(played.count()), 0.0f);
    cloud.DeviceName = HostDevice::Model();
    cloud.SetSomeDate(now);
    // Added before the XML is made, so the stored and the uploaded document both list this save as
    // the latest.
    cloud.AddGUIDToHistory(saveGuid);

    // The disk write stands first because && stops at the first false: placed later, it would be
    // skipped whenever uploading is not allowed.
    if (SaveDataToDisk() && canUploadToCloud && IsCloudEnabled() &&
        cloud.userSyncedWithCloud == eUserCloudSaveChoice::yes)
        UploadSaveToCloud();
}

bool TQPlayerProfile::SaveDataToDisk() const {
    const std::string xml = m_data->ToXML();
    // Empty text means that the data could not be written out; returning here keeps the previous
    // save.
    if (xml.empty())
        return false;
    Preferences::SetString(kStorageKey, xml);
    return Preferences::Save();
}

void TQPlayerProfile::Override(DataPtr replacement, std::string_view xml) {
    if (TQCloud::s_doLogs)
        Log::Info("TQPlayerProfile::OverrideSaveData {}", xml);
    try {
        // Reads into the replacement, so a document that fails halfway leaves m_data untouched.
        TQ_GameplayFramework::Support::TQXMLSerialization::Read(replacement->Record(), xml);
    } catch (const ContentError&) {
        Log::Error("Could not override save data with :\n{}", xml);
        return;
    }

    replacement->cloudData.CheckDate();
    Log::Info("Original data name: {}", m_data ? ProfileName() : "null data");
    m_data = std::move(replacement);
    Log::Info("Overriding data with:{}", ProfileName());
    SaveDataToDisk();
}

void TQPlayerProfile::SetUserCloudSaveChoice(eUserCloudSaveChoice choice) {
    // Changes memory only; the choice reaches the disk with the next write.
    m_data->cloudData.userSyncedWithCloud = choice;
    if (TQCloud* cloud = Cloud())
        cloud->SetMode(TQCloud::eTQCloudMode::none);
}

void TQPlayerProfile::UploadSaveToCloud() {
    const std::string xml = m_data->ToXML();
    const PlayerCloudData& books = m_data->cloudData;
    if (TQCloud* cloud = xml.empty() ? nullptr : Cloud())
        cloud->SaveData(ProfileName(), xml, books.TotalSecondsPlayed, Progress(), books.SaveGUIDHistory,
                        kUploadTimeout);
}

} // namespace TQGameplay
