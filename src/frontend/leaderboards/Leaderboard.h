#pragma once

#include <string_view>
#include <vector>

#include "gamedata/profile/RecordTemplate.h"

namespace TQ_SnowboardGame {
class SnowboardLevelDefinition;
}

namespace TQ_SnowboardGame::UI {

/// One page of the leaderboard screen: the career board, a track's, or the best-combo board.
class Leaderboard {
public:
    static constexpr std::string_view LEADERBOARD_NAME_CAREER = "CAREER";
    static constexpr std::string_view LEADERBOARD_NAME_BEST_COMBO = "BESTCOMBO";

    /// In the screen's order: the career, the Freestyle, Big Air and Halfpipe tracks, the best combo.
    static std::vector<Leaderboard> All();

    /// One of the two names above, or a track's id.
    std::string_view Id() const { return m_id; }
    bool IsCareer() const { return m_id == LEADERBOARD_NAME_CAREER; }
    /// Null unless it is a track's.
    const SnowboardLevelDefinition* Track() const { return m_track; }

    std::string GetTitle() const;
    /// Its id on the games service.
    std::string GetGCIds() const;
    std::vector<RecordTemplate> LocalRows() const;
    /// The text that asks the web service for it.
    std::string Request(std::string_view playerName) const;

private:
    explicit Leaderboard(std::string_view id, const SnowboardLevelDefinition* track = nullptr)
        : m_id(id), m_track(track) {}

    std::string_view m_id;
    const SnowboardLevelDefinition* m_track;
};

} // namespace TQ_SnowboardGame::UI
