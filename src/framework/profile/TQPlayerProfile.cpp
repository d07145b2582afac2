#include "framework/profile/TQPlayerProfile.h"

#include "common/TQXMLSerialization.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace TQ_GameplayFramework {
namespace {

constexpr std::string_view kNothingStored = "null";

/// Each backup is a whole profile, and a tool that puts an unreadable one back before each start would otherwise add
/// one more each time.
constexpr int kMostBackups = 5;

/// Keeps the same text only once, and the newest backups, the oldest first: once all are taken, the oldest goes.
void BackUp(std::string_view name, const std::string& document) {
    const auto key = [name](int number) { return fmt::format("{}_BACKUP{}", name, number); };
    for (int number = 1; number <= kMostBackups; ++number)
        if (Preferences::GetString(key(number), document) == document) {
            Preferences::SetString(key(number), document);
            return;
        }
    for (int number = 1; number < kMostBackups; ++number)
        Preferences::SetString(key(number), Preferences::GetString(key(number + 1)));
    Preferences::SetString(key(kMostBackups), document);
}

} // namespace

void TQPlayerProfile::Describe(TypeBuilder<TQPlayerProfile>& type) {
    type.Name("TQ_GameplayFramework.TQPlayerProfile");
    type.Field("profileName", &TQPlayerProfile::profileName);
}

void TQPlayerProfile::Save() const {
    try {
        Preferences::SetString(profileName, Support::TQXMLSerialization::ToXML(Record()));
    } catch (const ContentError& error) {
        Log::Error("The profile \"{}\" was not saved: {}", profileName, error.what());
    }
    Preferences::Save();
}

const std::string& TQPlayerProfile::filepath() {
    return Files::DataFolder();
}

bool ReadStoredProfile(RecordRef profile, std::string_view name, std::string* storedName) {
    bool isRead = false;
    Preferences::ReadText(name, [&](const std::string& document) {
        std::vector<Preferences::SetAside> setAside;
        if (document == kNothingStored)
            return setAside;
        try {
            bool isLost = false;
            if (storedName)
                *storedName = name;
            for (auto& [place, why, isAtBound, isMended] :
                 Support::TQXMLSerialization::ReadWhatItCan(profile, document)) {
                isLost |= !isAtBound;
                setAside.push_back({std::move(place), std::move(why), isAtBound, isMended});
            }
            if (storedName && *storedName != name) {
                isLost = true;
                setAside.push_back({.part = "profileName",
                                    .why = fmt::format("names it \"{:.40}\"; it is kept as \"{}\"", *storedName, name),
                                    .isMended = true});
                *storedName = name;
            }
            // What the next save of the profile would lose stays in the career, as a document not read at all does.
            if (isLost)
                BackUp(name, document);
            isRead = true;
        } catch (const ContentError& error) {
            Log::Error("XML deserialization error! [{}]\nsavedString=[{}]", error.what(), document);
            BackUp(name, document);
            setAside = {{.why = "is no profile document"}};
        }
        return setAside;
    });
    return isRead;
}

} // namespace TQ_GameplayFramework
