#pragma once

#include "engine/core/Reflection.h"

namespace TQ_GameplayFramework {

/// False when nothing is stored under the name, or when the document cannot be read. That is logged, and the text is
/// first copied to the key NAME_BACKUP1 (or the next free number up to NAME_BACKUP5; once all five are taken, the
/// oldest goes), since the next save replaces it. A value that its field cannot hold costs only itself. Whatever is not
/// read is set aside in the preferences, which tell of it. A record that keeps the name that it is stored under in
/// `storedName` has that name, whatever the document says, so that it is saved where the next start reads it; a
/// document that names it otherwise is told as mended.
bool ReadStoredProfile(RecordRef profile, std::string_view name, std::string* storedName = nullptr);

/// Base of a player's saved profile: one XML document in the preferences, under the profile's name.
class TQPlayerProfile {
public:
    static void Describe(TypeBuilder<TQPlayerProfile>& type);

    TQPlayerProfile() = default;
    explicit TQPlayerProfile(std::string name) : profileName(std::move(name)) {}
    virtual ~TQPlayerProfile() = default;

    /// The whole object, as its own class.
    virtual RecordRef Record() const { return RecordOf(*this); }

    /// Writes the document and flushes the preferences. On a failure, which is logged, the stored document stays.
    virtual void Save() const;

    /// Null when ReadStoredProfile fails.
    template <std::derived_from<TQPlayerProfile> T>
    static std::shared_ptr<T> Load(std::string_view name) {
        auto profile = std::make_shared<T>();
        return ReadStoredProfile(RecordOf(*profile), name, &profile->profileName) ? profile : nullptr;
    }

    const std::string& GetProfileName() const { return profileName; }
    static const std::string& filepath();

    std::string profileName = "Default";
};

} // namespace TQ_GameplayFramework
