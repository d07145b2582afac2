/*
 * Keeps the records by which saves are compared: a bounded list of GUIDs, oldest first, and a date
 * held as text.
 */
#include "framework2/profile/PlayerCloudData.h"

#include "engine/core/Log.h"
#include "platform/cloud/TQCloudSave.h"

namespace TQGameplay {

using TQPlugin::TQCloudSave;

void PlayerCloudData::Describe(TypeBuilder<PlayerCloudData>& type) {
    type.Name("TQGameplay.PlayerCloudData");
    type.Field("userSyncedWithCloud", &PlayerCloudData::userSyncedWithCloud);
    type.Field("TotalSecondsPlayed", &PlayerCloudData::TotalSecondsPlayed);
    type.Field("SaveGUIDHistory", &PlayerCloudData::SaveGUIDHistory);
    type.Field("DeviceName", &PlayerCloudData::DeviceName);
    type.Field("SomeDate", &PlayerCloudData::m_someDate);
}

Guid PlayerCloudData::GetCurrentGUID() {
    // Asking can change the data: a GUID made here stays in the history, so the next call returns
    // the same one.
    if (SaveGUIDHistory.empty())
        AddGUIDToHistory(Guid::New());
    return SaveGUIDHistory.back();
}

void PlayerCloudData::AddGUIDToHistory(Guid guid) {
    // Trims before adding, so the limit holds afterwards even if the list was read in too long.
    while (SaveGUIDHistory.size() >= TQCloudSave::MAX_GUID_HISTORY)
        SaveGUIDHistory.erase(SaveGUIDHistory.begin());
    SaveGUIDHistory.push_back(guid);
}

// CheckDate has already put the present in m_someDate when it passes the old text here, so a
// failed parse leaves the present standing.
void PlayerCloudData::SetSomeDateString(std::string_view text) {
    if (const std::optional<DateTime> date = DateTime::Parse(text))
        SetSomeDate(*date);
    else
        Log::Error("TQCloudSave can't parse DateTime value:\"{}\" is not of the form {}", text,
                   TQCloudSave::DATE_FORMAT);
}

} // namespace TQGameplay
