#pragma once

#include <memory>

#include "framework2/profile/TQPlayerProfileData.h"

namespace TQGameplay {

/// A player's saved game: one XML document in the preferences under "DATA", with the bookkeeping for the cloud.
/// A game derives a class that can be made from its data.
class TQPlayerProfile {
public:
    using DataPtr = std::shared_ptr<TQPlayerProfileData>;
    using eUserCloudSaveChoice = PlayerCloudData::eUserCloudSaveChoice;

    explicit TQPlayerProfile(DataPtr data) : m_data(std::move(data)) {}
    virtual ~TQPlayerProfile() = default;

    /// Null when nothing is stored, or when the document cannot be read. That is logged, and the text is kept under a
    /// backup key.
    template <std::derived_from<TQPlayerProfile> Profile, std::derived_from<TQPlayerProfileData> Record>
    static std::shared_ptr<Profile> Load() {
        auto data = std::make_shared<Record>();
        return ReadStored(*data) ? std::make_shared<Profile>(std::move(data)) : nullptr;
    }

    /// Stores the data as that save and then, if the settings, the caller and the player all allow it, uploads it.
    /// Data that cannot be written out is logged, and leaves both copies as they were.
    void Save(Guid saveGuid, bool canUploadToCloud);

    /// Replaces the data, bookkeeping and all, with a save from elsewhere. One that cannot be read changes nothing.
    template <std::derived_from<TQPlayerProfileData> Record>
    void OverrideSaveData(std::string_view gameDataXML) {
        Override(std::make_shared<Record>(), gameDataXML);
    }

    /// How much of the game is done.
    virtual float Progress() const = 0;
    TQPlayerProfileData& Data() const { return *m_data; }
    const std::string& ProfileName() const { return m_data->profileName; }

    eUserCloudSaveChoice GetUserCloudSaveChoice() const { return m_data->cloudData.userSyncedWithCloud; }
    /// The cloud service then starts its synchronisation afresh.
    void SetUserCloudSaveChoice(eUserCloudSaveChoice choice);
    /// The service answers by asking the game to save under the upload's identifier.
    virtual void UploadSaveToCloud();

private:
    static bool ReadStored(TQPlayerProfileData& data);
    void Override(DataPtr replacement, std::string_view xml);
    /// False when the save is not on the disk: a cloud save is only ever one that was kept here first.
    bool SaveDataToDisk() const;

    DataPtr m_data;
    DateTime m_playingSince = DateTime::Now(); ///< the time between two runs is not play time
};

} // namespace TQGameplay
