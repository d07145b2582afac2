/*
 * Sends a request to the web service and turns the JSON of a reply into rows. The two halves meet
 * only in the caller, which passes the text its callback receives to ReadReply. A ContentError
 * from ReadRow is caught in ReadReply, so one bad row rejects the whole reply.
 */
#include "frontend/leaderboards/OnlineLeaderboard.h"

#include "common/Encription.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "platform/settings/KEYS.h"
#include "platform/web/ServerManager.h"

namespace TQ_SnowboardGame::UI::OnlineLeaderboard {

namespace {

std::string TextForm(const Json& value) {
    // Null becomes empty text, a string stays as it is, and other values become their JSON text,
    // so the number 12 gives "12".
    if (value.IsNull())
        return "";
    return value.IsString() ? value.AsString() : value.Dump();
}

RecordTemplate ReadRow(const Json& row) {
    // The score is read as text and then parsed: "1500" gives 1500, while "abc" rejects the reply.
    // A name that is not a string merely becomes empty.
    const std::optional<std::int64_t> score = ParseLong(row.At("score").AsString());
    if (!score)
        throw ContentError("a score is not a whole number");
    return {.name = row["name"].IsString() ? row["name"].AsString() : "",
            .score = *score,
            .date = TextForm(row.At("date")),
            .char_name = TextForm(row["char_name"])};
}

} // namespace

std::shared_ptr<ServerJob> Send(const std::string& request, ServerCallback onReply) {
    const std::string address = KEYS::SCORE_URL_LIVE();
    const std::string key = Encription::COMMON_KEY();
    const std::string iv = Encription::COMMON_IV();
    // The hash key is not passed on below, but SCORE puts it into the request's MD5 field, so it
    // has to be set too. On null, onReply is never called.
    if (!ServerManager::INSTANCE || address.empty() || key.empty() || iv.empty() || KEYS::SERVER_HASH_KEY().empty())
        return nullptr;
    return ServerManager::INSTANCE->UpdateLeaderBoard(request, std::move(onReply), address, key, iv);
}

std::optional<Reply> ReadReply(std::string_view text) {
    try {
        const Json table = Json::Parse(text);
        Reply reply{.rank = table.At("rank").AsString()};
        if (!table.At("payload").IsArray())
            throw ContentError("the rows are not a list");
        for (const Json& row : table.At("payload").Items())
            reply.rows.push_back(ReadRow(row));
        return reply;
    } catch (const ContentError& error) {
        Log::Warning("Bad data and Hashtable is null! {}", error.what());
        return std::nullopt;
    }
}

} // namespace TQ_SnowboardGame::UI::OnlineLeaderboard
