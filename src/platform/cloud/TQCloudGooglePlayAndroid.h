#pragma once

#include "host/games/SavedGames.h"
#include "platform/cloud/TQCloud.h"

namespace TQPlugin {

/// Keeps the record in a saved-game slot of the games service, one byte a character.
class TQCloudGooglePlayAndroid : public TQCloud {
public:
    static constexpr float MIN_OPEN_DELTA_TIME = 5.0f; ///< unscaled seconds between two attempts to open the slot

    using ConflictResolver = std::function<void(const SavedGameMetadata& winner)>;

    static void Describe(TypeBuilder<TQCloudGooglePlayAndroid>& type);

    void OnCreate() override;
    bool IsImplemented() const override { return true; }
    bool IsAvailable() const override;
    bool IsCloudReady() const;

    /// Takes the next step towards being ready: signing in, or opening the slot.
    void Synchronize() override;
    void OpenSavedGame();
    void SignOut() override;

    /// For a client that leaves conflicts to the game: the stored version wins only with the longer play time.
    void OpenConflictCallback(const ConflictResolver& resolver, const SavedGameMetadata& stored,
                              const std::string& storedBytes, const SavedGameMetadata& unmerged,
                              const std::string& unmergedBytes);

protected:
    void OnSaveDataFail() override { Synchronize(); }
    void OnLoadDataFail() override { Synchronize(); }
    void SetCloudString(const std::string& aKey, const std::string& aString, const TQCloudSave& aCloudSave) override;
    void GetCloudString(const std::string& aKey) override;

private:
    void OpenCompletedCallback(SavedGameStatus status, const SavedGameMetadata& metadata);
    void OnSavedGameWritten(SavedGameStatus status, const SavedGameMetadata& metadata);
    void OnSavedGameDataRead(SavedGameStatus status, const std::string& bytes);
    void OnGameNetworkLogin();

    std::optional<SavedGameMetadata> m_openedSavedGame;
    float m_lastOpenTime = 0.0f;
};

} // namespace TQPlugin
