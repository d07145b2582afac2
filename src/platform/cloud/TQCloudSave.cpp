#include "platform/cloud/TQCloudSave.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/gui/DebugGui.h"
#include "host/device/HostDevice.h"

namespace TQPlugin {

void TQCloudSave::Describe(TypeBuilder<TQCloudSave>& type) {
    type.Name("TQPlugin.TQCloudSave");
    type.Field("GUIDHistory", &TQCloudSave::GUIDHistory);
    type.Field("GameDataXML", &TQCloudSave::GameDataXML);
    type.Field("TotalSecondsPlayed", &TQCloudSave::TotalSecondsPlayed);
    type.Field("DeviceName", &TQCloudSave::DeviceName);
    type.Field("PlayerName", &TQCloudSave::PlayerName);
    type.Field("GameProgress", &TQCloudSave::GameProgress);
    type.Field("SomeDate", &TQCloudSave::m_someDate);
}

std::optional<TQCloudSave> TQCloudSave::FromXML(std::string_view xml) {
    std::optional<TQCloudSave> record = TQSerializable::FromXML<TQCloudSave>(xml);
    if (record)
        record->SetSomeDateString(std::exchange(record->m_someDate, DateTime::Now().ToString()));
    return record;
}

TQCloudSave::TQCloudSave() : TQCloudSave("PLAYER", "", 0.0f, 0.0f, {}) {}

TQCloudSave::TQCloudSave(std::string aPlayerName, std::string aGameDataXML, float aTotalSecondsPlayed,
                         float aGameProgress, std::vector<Guid> aGUIDHistory)
    : GUIDHistory(std::move(aGUIDHistory)), GameDataXML(std::move(aGameDataXML)),
      TotalSecondsPlayed(aTotalSecondsPlayed), DeviceName(HostDevice::Model()), PlayerName(std::move(aPlayerName)),
      GameProgress(aGameProgress), m_someDate(DateTime::Now().ToString()) {}

Guid TQCloudSave::GetCurrentGUID() {
    if (GUIDHistory.empty())
        AddGUIDToHistory(Guid::New());
    return GUIDHistory.back();
}

void TQCloudSave::AppendToHistory(std::vector<Guid>& history, Guid guid) {
    history.push_back(guid);
    if (history.size() > MAX_GUID_HISTORY)
        history.erase(history.begin(), history.end() - MAX_GUID_HISTORY);
}

bool TQCloudSave::HistoryContainsGUID(Guid aGUID) const {
    return std::ranges::find(GUIDHistory, aGUID) != GUIDHistory.end();
}

bool TQCloudSave::CheckDateText(std::string_view text) {
    if (DateTime::Parse(text))
        return true;
    Log::Error("TQCloudSave can't parse DateTime value:\"{}\" is not a date of the form {}", text, DATE_FORMAT);
    return false;
}

void TQCloudSave::SetSomeDateString(std::string_view text) {
    if (CheckDateText(text))
        m_someDate = text;
}

std::vector<std::string> TQCloudSave::Summary() const {
    return {
        fmt::format("SomeDateString={{{}}}", m_someDate),
        fmt::format("DeviceName={{{}}}", DeviceName),
        fmt::format("PlayerName={{{}}}", PlayerName),
        fmt::format("GameDataXML={{\n{}...\n}}", GameDataXML),
        fmt::format("TotalSecondsPlayed={{{}}}", TotalSecondsPlayed),
        fmt::format("GameProgress={{{}}}", GameProgress),
    };
}

std::string TQCloudSave::ToString() const {
    return Join(Summary(), "");
}

void TQCloudSave::DrawDebugGUI() const {
    for (const std::string& line : Summary())
        DebugGui::Label(line);
    for (std::size_t index = 0; index < GUIDHistory.size(); ++index)
        DebugGui::Label(fmt::format("  GUIDHistory[{}]={{{}}}", index, GUIDHistory[index].ToString()));
}

} // namespace TQPlugin
