#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/scene/Routine.h"

namespace TQPlugin::TQUtilities {

/// Reads columns out of one comma-separated file at a time. The file's first line is a title, and its second the keys.
class TQCSVParser {
public:
    static constexpr std::size_t JSON_KEY_INDEX = 1;
    static constexpr std::size_t JSON_DATA_START = 2;

    /// Loads a file of the content, named with its extension, or fetches a web address. When that fails, the file
    /// loaded before stays.
    static Routine ParseCSVFile(std::string streamingAssetName);
    static bool IsCSVLoaded() { return !aCSVBuffer.empty(); }

    /// One cell for each data line, empty where the line is too short. Quotes do not protect commas. Logs an error and
    /// gives nothing when no file is loaded.
    static std::optional<std::vector<std::string>> GetCSVColumn(std::size_t columnIndex);

    /// Splits at the line feeds outside double quotes. Carriage returns stay.
    static std::vector<std::string> GetCVSLines(std::string_view data);

    static inline std::string aCSVBuffer;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(aCSVBuffer);
};

} // namespace TQPlugin::TQUtilities
