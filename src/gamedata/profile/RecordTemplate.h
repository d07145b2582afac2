#pragma once

#include <cstdint>
#include <string>

namespace TQ_SnowboardGame {

/// One row of a leaderboard, local or online.
struct RecordTemplate {
    std::string name;
    std::int64_t score = 0;
    std::string date;
    std::string char_name; ///< the text key of the rider's name; empty in the career table
};

/// Puts the highest score first.
struct RecordListSorter {
    static int Compare(const RecordTemplate& x, const RecordTemplate& y) {
        return (x.score < y.score) - (x.score > y.score);
    }
    bool operator()(const RecordTemplate& x, const RecordTemplate& y) const { return Compare(x, y) < 0; }
};

} // namespace TQ_SnowboardGame
