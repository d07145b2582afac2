#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "gamedata/profile/RecordTemplate.h"
#include "platform/web/ServerJob.h"

/// The leaderboards on the game's web service.
namespace TQ_SnowboardGame::UI::OnlineLeaderboard {

struct Reply {
    std::string rank; ///< the player's
    std::vector<RecordTemplate> rows;
};

/// Posts one of SCORE's texts. While the service's address or a key is not set, it sends nothing and gives null.
std::shared_ptr<ServerJob> Send(const std::string& request, ServerCallback onReply = {});

/// Gives nothing, and logs why, unless the whole reply is well-formed.
std::optional<Reply> ReadReply(std::string_view text);

} // namespace TQ_SnowboardGame::UI::OnlineLeaderboard
