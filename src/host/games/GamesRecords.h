#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"

/// The player's best scores and achievements, as the games service keeps them in the data folder.
struct GamesRecords {
    static void Describe(TypeBuilder<GamesRecords>& type);

    std::map<std::string, std::int64_t> bestScores;
    std::map<std::string, int> percentages;
    std::map<std::string, std::int64_t> steps;
};

/// What was read of a records file, and what of it could not be used and was left out: a group or an entry, by its
/// dotted name.
struct RecordsReading {
    GamesRecords records;
    std::vector<std::string> setAside;
};

/// Each value that is not a whole number within its field costs only itself, as does a group that is no object, a key
/// that names none, and an entry whose name is no text (bytes that are no UTF-8, half of a surrogate pair). Of a group
/// or an entry given twice, the later is read and the earlier is told as set aside, as in every file that a player may
/// edit. Throws ContentError for a text that is no JSON object, or not JSON at all.
RecordsReading ReadRecords(std::string_view text);
std::string RecordsText(const GamesRecords& records);
