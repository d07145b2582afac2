/*
 * Loads one comma-separated text into the shared aCSVBuffer and cuts columns out of it on request.
 * ParseCSVFile is a routine that may take several frames for a web address, so columns read before
 * it ends come from the earlier buffer. Nothing split is kept: each GetCSVColumn call splits the
 * whole buffer again.
 */
#include "common/formats/TQCSVParser.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "engine/net/Http.h"

namespace TQPlugin::TQUtilities {
namespace {

/// A fetch that is abandoned when this goes out of scope.
struct Download : Object {
    // The callback writes through this pointer, so the object must stay in place until the reply
    // arrives.
    explicit Download(const std::string& url) {
        Http::Send(*this, {.url = url}, [this](const HttpResponse& reply) { response = reply; });
    }

    std::optional<HttpResponse> response;
};

void ReportUnreadable(std::string_view cause) {
    Log::Error("Exception when ReadAllText settings:{}", cause);
}

} // namespace

// The name is taken by value because the routine still needs it after it has suspended.
Routine TQCSVParser::ParseCSVFile(std::string streamingAssetName) {
    if (Contains(streamingAssetName, "://")) {
        Download download(streamingAssetName);
        while (!download.response)
            co_await Wait::NextFrame();
        if (download.response->error.empty())
            aCSVBuffer = download.response->text;
        else
            ReportUnreadable(download.response->error);
        co_return;
    }

    try {
        if (Resources::Locate(streamingAssetName))
            aCSVBuffer = Resources::ReadText(streamingAssetName);
    } catch (const ContentError& error) {
        ReportUnreadable(error.what());
    }
}

std::optional<std::vector<std::string>> TQCSVParser::GetCSVColumn(std::size_t columnIndex) {
    if (!IsCSVLoaded()) {
        Log::Error("IsCSVLoaded not loaded");
        return std::nullopt;
    }

    const std::vector<std::string> lines = GetCVSLines(aCSVBuffer);
    std::vector<std::string> column;
    // Skips the title and the keys. With the data lines "1,2" and "3", column 1 gives "2" and an
    // empty cell.
    for (std::size_t line = JSON_DATA_START; line < lines.size(); ++line) {
        const std::vector<std::string> cells = Split(lines[line], ',');
        const std::string cell = columnIndex < cells.size() ? cells[columnIndex] : "";
        // A cell of nothing but line ends gives npos, which wraps to a length of 0.
        column.push_back(cell.substr(0, cell.find_last_not_of("\r\n") + 1));
    }
    return column;
}

std::vector<std::string> TQCSVParser::GetCVSLines(std::string_view data) {
    std::vector<std::string> lines(1);
    bool inQuotes = false;
    for (const char character : data) {
        if (character == '"')
            inQuotes = !inQuotes;
        if (character == '\n' && !inQuotes)
            lines.emplace_back();
        else
            lines.back() += character;
    }
    // A line feed at the very end adds no line, and an empty text gives none at all.
    if (lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace TQPlugin::TQUtilities
