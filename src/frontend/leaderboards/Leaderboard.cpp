/*
 * Builds the list of boards and finds the title, service id, local rows and web request of each.
 * The four getters branch alike: a board with a track uses that track or its id, and IsCareer
 * tells the two others apart. Another board without a track would be taken for the best combo
 * until each getter had a case for it.
 */
#include "frontend/leaderboards/Leaderboard.h"

#include "engine/core/Localization.h"
#include "frontend/leaderboards/SCORE.h"
#include "frontend/leaderboards/ServiceBoards.h"
#include "gamedata/SnowboardGameDatabase.h"
#include "gamedata/profile/SnowboardLocalLeaderboard.h"
#include "ui/text/EN_LANG.h"

namespace TQ_SnowboardGame::UI {

// The order is that of the pages. With 3, 2 and 1 tracks in the three modes there are 8 boards:
// the career at 0, tracks at 1 to 6 and the best combo at 7.
std::vector<Leaderboard> Leaderboard::All() {
    using enum eSnowboardGameMode;
    const SnowboardGameDatabase& database = *SnowboardGameDatabase::Instance();
    std::vector<Leaderboard> boards{Leaderboard(LEADERBOARD_NAME_CAREER)};
    for (const eSnowboardGameMode mode : {Freestyle, BigAir, Halfpipe}) {
        for (int order = 0; order < database.GetModeLevelCount(mode); ++order) {
            // Places without a definition are skipped, as a null track would make the board pass
            // for the best combo. The board keeps only a view of the id and a pointer, so the
            // definitions must outlive it.
            if (const SnowboardLevelDefinition* track = database.GetOrderedLevelDefinition(order, mode))
                boards.push_back(Leaderboard(track->id, track));
        }
    }
    boards.push_back(Leaderboard(LEADERBOARD_NAME_BEST_COMBO));
    return boards;
}

std::string Leaderboard::GetTitle() const {
    if (m_track)
        return m_track->LeaderboardName();
    return Localization::Text(IsCareer() ? EN_LANG::TOTAL_CAREER_TEXT : EN_LANG::BEST_COMBO_TEXT);
}

std::string Leaderboard::GetGCIds() const {
    if (m_track)
        return m_track->LeaderboardGCId();
    return IsCareer() ? ServiceBoards::CareerId() : ServiceBoards::BestComboId();
}

std::vector<RecordTemplate> Leaderboard::LocalRows() const {
    if (m_track)
        return SnowboardLocalLeaderboard::GetLocalScore(m_id);
    return IsCareer() ? SnowboardLocalLeaderboard::GetLocalCareer() : SnowboardLocalLeaderboard::GetLocalCombo();
}

std::string Leaderboard::Request(std::string_view playerName) const {
    if (m_track)
        return SCORE::FormattedGetDataForTrack(playerName, m_track->localizationKey);
    return IsCareer() ? SCORE::FormattedGetDataForCareer(playerName) : SCORE::FormattedGetDataForCombo(playerName);
}

} // namespace TQ_SnowboardGame::UI
