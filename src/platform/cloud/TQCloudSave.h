#pragma once

#include "common/DateTime.h"
#include "common/TQSerializable.h"
#include "engine/core/Guid.h"

namespace TQPlugin {

/// The record in the cloud: the game's own save, and the identifiers of every save that led up to it.
class TQCloudSave : public TQSerializable {
public:
    /// How the local save and the one in the cloud stand to each other.
    enum class eTQCloudSaveState {
        NoLocalSave,
        NoCloudSave,
        Synchronized,
        LocalSaveContainsCloudSave,
        CloudSaveContainsLocalSave,
        Conflicted,
        Error,
    };
    friend EnumNames DescribeEnum(eTQCloudSaveState) {
        return NamesInOrder({"NoLocalSave", "NoCloudSave", "Synchronized", "LocalSaveContainsCloudSave",
                             "CloudSaveContainsLocalSave", "Conflicted", "Error"});
    }

    static constexpr std::string_view DATE_FORMAT = "yyyy-MM-dd HH:mm:ss";
    static constexpr std::size_t MAX_GUID_HISTORY = 1000;

    static void Describe(TypeBuilder<TQCloudSave>& type);
    /// A failure is logged and gives nothing. A date that cannot be read is logged and replaced by the present.
    static std::optional<TQCloudSave> FromXML(std::string_view xml);
    /// For any record with a history: drops the oldest entries beyond MAX_GUID_HISTORY.
    static void AppendToHistory(std::vector<Guid>& history, Guid guid);
    /// Logs an error when the text is not in DATE_FORMAT.
    static bool CheckDateText(std::string_view text);

    TQCloudSave();
    TQCloudSave(std::string aPlayerName, std::string aGameDataXML, float aTotalSecondsPlayed, float aGameProgress,
                std::vector<Guid> aGUIDHistory);

    RecordRef Record() const override { return RecordOf(*this); }

    /// The latest of the history, which is given a new one first when it is empty.
    Guid GetCurrentGUID();
    void AddGUIDToHistory(Guid aGUID) { AppendToHistory(GUIDHistory, aGUID); }
    bool HistoryContainsGUID(Guid aGUID) const;

    /// When the record was made.
    DateTime SomeDate() const { return DateTime::Parse(m_someDate).value_or(DateTime()); }
    const std::string& SomeDateString() const { return m_someDate; }
    /// A text that is not in DATE_FORMAT is logged and changes nothing.
    void SetSomeDateString(std::string_view text);

    std::string ToString() const;
    void DrawDebugGUI() const;

    std::vector<Guid> GUIDHistory; ///< oldest first
    std::string GameDataXML;
    float TotalSecondsPlayed = 0.0f;
    std::string DeviceName;
    std::string PlayerName;
    float GameProgress = 0.0f;

private:
    std::vector<std::string> Summary() const;

    std::string m_someDate;
};

} // namespace TQPlugin
