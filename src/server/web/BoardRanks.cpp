/*
 * Keeps one ordered tree of rows per board, created by the first Add, and reads a row's rank from
 * the number of keys before it.
 */
#include "server/web/BoardRanks.h"

void BoardRanks::Add(std::string_view board, std::int64_t score, std::int64_t id) {
    auto found = m_boards.find(board);
    if (found == m_boards.end())
        found = m_boards.emplace(std::string(board), Order()).first;
    found->second.insert({-score, id});
}

void BoardRanks::Remove(std::string_view board, std::int64_t score, std::int64_t id) {
    const auto found = m_boards.find(board);
    if (found != m_boards.end())
        found->second.erase({-score, id});
}

std::int64_t BoardRanks::Rank(std::string_view board, std::int64_t score, std::int64_t id) const {
    const auto found = m_boards.find(board);
    // With rows (90, id 4), (70, id 2) and (70, id 9), the last has two keys before it and ranks
    // 3.
    return found == m_boards.end() ? 1 : static_cast<std::int64_t>(found->second.order_of_key({-score, id})) + 1;
}
