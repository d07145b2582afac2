#include "framework/profile/TQPlayerProfile.h"

#include "common/TQXMLSerialization.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"

namespace TQ_GameplayFramework {
namespace {

constexpr std::string_view kNothingStored = "null";

/// Never replaces an earlier backup, and keeps the same text only once.
void BackUp(std::string_view name, const std::string& document) {
    for (int number = 1;; ++number) {
        const std::string key = fmt::format("{}_BACKUP{}", name, number);
        if (Preferences::GetString(key, document) == document) {
            Preferences::SetString(key, document);
            return;
        }
    }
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

bool ReadStoredProfile(RecordRef profile, std::string_view name) {
    bool isRead = false;
    Preferences::ReadText(name, [&](const std::string& document) {
        std::vector<Preferences::SetAside> setAside;
        if (document == kNothingStored)
            return setAside;
        try {
            for (auto& [place, why, isAtBound] : Support::TQXMLSerialization::ReadWhatItCan(profile, document))
                setAside.push_back({std::move(place), std::move(why), isAtBound});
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
