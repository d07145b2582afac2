#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/DateTime.h"
#include "engine/core/Guid.h"
#include "engine/core/Reflection.h"

namespace TQGameplay {

/// What a save has to know of itself to be compared with another in the cloud.
class PlayerCloudData {
public:
    enum class eUserCloudSaveChoice { none, yes, no };

    static void Describe(TypeBuilder<PlayerCloudData>& type);

    /// The latest of the history, which is given a new one first when it is empty.
    Guid GetCurrentGUID();
    /// The oldest go once there are too many.
    void AddGUIDToHistory(Guid guid);

    /// Of the last save.
    DateTime SomeDate() const { return DateTime::Parse(m_someDate).value_or(DateTime()); }
    void SetSomeDate(DateTime date) { m_someDate = date.ToString(); }
    const std::string& SomeDateString() const { return m_someDate; }
    /// A text that is not of the form "2024-02-29 17:05:09" is logged and changes nothing.
    void SetSomeDateString(std::string_view text);
    /// For after reading a document: a date that cannot be read is logged and replaced by the present.
    void CheckDate() { SetSomeDateString(std::exchange(m_someDate, DateTime::Now().ToString())); }

    eUserCloudSaveChoice userSyncedWithCloud = eUserCloudSaveChoice::yes;
    float TotalSecondsPlayed = 0.0f;
    std::vector<Guid> SaveGUIDHistory; ///< oldest first
    std::string DeviceName;            ///< of the one that saved last

private:
    std::string m_someDate = DateTime::Now().ToString();
};

inline EnumNames DescribeEnum(PlayerCloudData::eUserCloudSaveChoice) {
    return NamesInOrder({"none", "yes", "no"});
}

} // namespace TQGameplay
