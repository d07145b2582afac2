#pragma once

#include "common/DateTime.h"
#include "common/TQSerializableJson.h"
#include "platform/TQPluginBase.h"

namespace TQPlugin::TQBackend {

/// The interface of a third party's leaderboard service. The game's own boards go through ServerManager instead.
class TQBackendLeaderboardBase : public TQPluginBase {
public:
    struct LeaderboardEntryData {
        int GetTotalPlayCount() const { return wins0 + wins1 + wins2 + wins3 + wins4 + wins5 + wins6; }

        int wins0 = 0, wins1 = 0, wins2 = 0, wins3 = 0, wins4 = 0, wins5 = 0, wins6 = 0;
    };

    struct LeaderboardEntry {
        std::string ToString() const { return fmt::format("{}:pos:{}:score:{}", aUserName, aPosition, aScore); }

        std::string aPlayerID;
        std::string aUserName;
        int aPosition = 0;
        std::int64_t aScore = 0;
        LeaderboardEntryData data;
    };

    struct LeaderboardData {
        std::string aLeaderboardID;
        DateTime aExpirationDate;
        std::vector<LeaderboardEntry> aEntries;
    };

    virtual void PostToLeaderboard(const std::string& aLeaderboardID, std::int64_t aScore,
                                   std::function<void(bool success, const std::string& message)> aOnComplete) = 0;
    virtual void FetchLeaderboard(const std::string& aLeaderboardID,
                                  std::function<void(const LeaderboardData&)> aOnComplete) = 0;
};

/// A record that such a service keeps for each user, under a key.
class TQBackendUserDataJson : public TQSerializableJson {
public:
    virtual std::string UserKey() const = 0;
};

} // namespace TQPlugin::TQBackend
