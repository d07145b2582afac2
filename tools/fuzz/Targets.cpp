#include "fuzz/Targets.h"

#include <utility>

#include "common/Encription.h"
#include "common/TQXMLSerialization.h"
#include "common/formats/JSON.h"
#include "common/formats/TQCSVDictionary.h"
#include "common/formats/XMLParser.h"
#include "engine/core/Files.h"
#include "engine/core/Settings.h"
#include "framework/notation/JsonNotation.h"
#include "framework/table/TQHashSerialization.h"
#include "framework/table/TQNetworkSerialization.h"
#include "gamedata/SnowboardPlayerInfo.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "server/relay/Matchmaker.h"
#include "server/web/WebRequests.h"
#include "server/web/WebStore.h"

namespace {

using namespace TQ_SnowboardGame;
using Seeds = std::vector<std::string>;
using Support::TQXMLSerialization;

constexpr std::string_view kHashKey = "123456";

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

Table SampleTable() {
    const Table nested{{"on", true}, {"long", std::int64_t{1} << 40}, {"mode", EnumValue{2}}};
    return {{"playerName", std::string("Zoey")},
            {"currentOutfit", 1},
            {"currentSpeedStat", 0.5f},
            {"place", kUp},
            {"turn", kIdentity},
            {"inner", nested}};
}

void FeedTable(std::string_view bytes) try {
    if (const std::optional<Table> table = hashtableFromBytes(AsBytes(bytes))) {
        toBytes(*table);
        TQHashSerialization::FromHash(*table, TypeOf<SnowboardPlayerInfo>());
    }
} catch (const TableError&) {
}

Seeds TableSeeds() {
    const Bytes bytes = toBytes(SampleTable());
    return {{bytes.begin(), bytes.end()}};
}

void FeedNotation(std::string_view text) try {
    const JsonNotation::Decoded decoded = JsonNotation::Decode(text);
    if (decoded.errorIndex)
        JsonNotation::ErrorSnippet(text, *decoded.errorIndex);
    else
        JsonNotation::Encode(decoded.value);
} catch (const JsonNotation::FormatError&) {
}

Seeds NotationSeeds() {
    return {JsonNotation::Encode(SampleTable()), R"([1.5e3, "a\u00e9\n", null, [false]])"};
}

/// The forgiving reader, with the path by which the version file is read.
void FeedXml(std::string_view text) {
    const LightXML::XMLNode root = LightXML::XMLParser::Parse(text);
    root.GetValue("versions>0>platform>0>type>0>version>0>@id");
    root.GetObject(text.substr(0, text.find('<')));
}

Seeds XmlSeeds() {
    return {R"(versions>0>_text<?xml version="1.0"?><!-- c --><versions><platform id='android'><type id="lite">)"
            R"(<version id="1.2" app_url="https://example.org" /><![CDATA[x]]></type></platform></versions>)"};
}

void FeedProfile(std::string_view text) try {
    SnowboardPlayerProfile profile;
    TQXMLSerialization::ReadWhatItCan(RecordOf(profile), text);
    profile.GetProgress();
    profile.GetCombinedSpeed();
    profile.GetCurrentLevelDefinition();
    profile.GetTotalSessions();
    TQXMLSerialization::ToXML(profile.Record());
} catch (const ContentError&) {
}

Seeds ProfileSeeds() {
    SnowboardPlayerProfile profile("PROFILES");
    profile.SetHighScoreForLevel("level", 1000);
    profile.SetCharacterSpeed(profile.currentCharacterID, 0.1f);
    profile.SetAchievementUnlocked("achievement");
    profile.quickplayProgress.emplace_back();
    return {TQXMLSerialization::ToXML(profile.Record())};
}

void FeedSettings(std::string_view text) try {
    const std::string file = Files::DataFolder() + "/fuzzed.json";
    if (Files::WriteAtomically(file, text))
        Settings::Load(file);
} catch (const ContentError&) {
}

Seeds SettingsSeeds() {
    return {Resources::ReadJson("Settings").Dump()};
}

/// A career file as a hand, another program or a disk may leave it, read as the preferences read it.
void FeedCareer(std::string_view text) try {
    std::vector<Json::Flaw> flaws;
    Json::ReadWhatItCan(text, flaws);
} catch (const ContentError&) {
}

Seeds CareerSeeds() {
    return {R"({"KEY_APP_RUN_COUNT": 3, "big": 1e400, "deep": [[[]]], "name": "Zo\u00eb", /* note */ "f": -0.5})"};
}

/// What either server may answer.
void FeedReply(std::string_view text) {
    MatchMessage::Decode(AsBytes(text), MatchMessage::kFromServer);
    JSON::ParseJSON(text);
    const TQCSVDictionary dictionary(text);
    try {
        Json::Parse(text).Dump();
    } catch (const ContentError&) {
    }
}

Seeds ReplySeeds() {
    return {R"({"rank":"1","payload":[{"name":"A","score":"10","date":"1/2/2026","char_name":"Fred"}]})"};
}

/// Four clients' frames, each after a byte that says whose it is, and from 128 up that a newcomer needs a place after
/// it.
void FeedMatchPort(std::string_view text) {
    struct Client {
        int id = 0;
        bool cutOff = false;
    };
    std::array<Client, 4> clients;
    Matchmaker matchmaker("zone", 3, 1);

    for (std::span<const std::uint8_t> rest = AsBytes(text); rest.size() > MatchMessage::kHeaderSize;) {
        const std::size_t whose = rest[0] % clients.size();
        const bool isFull = rest[0] >= 128;
        Client& client = clients[whose];
        const std::size_t size = ReadNumber(rest.subspan<1, MatchMessage::kHeaderSize>());
        rest = rest.subspan(1 + MatchMessage::kHeaderSize);
        const std::span<const std::uint8_t> body = rest.first(std::min(size, rest.size()));
        rest = rest.subspan(body.size());

        if (client.id == 0)
            client.id = matchmaker.Enter({[](const MatchMessage&) {}, [&client] { client.cutOff = true; }},
                                         std::to_string(whose / 2), std::to_string(whose));
        if (const std::optional<MatchMessage> message = MatchMessage::Decode(body, MatchMessage::kFromClient))
            matchmaker.Receive(client.id, *message);
        else
            client.cutOff = true;
        if (isFull)
            matchmaker.MakeRoom("full", std::to_string(whose / 2), std::to_string(whose));
        for (Client& each : clients) {
            if (each.cutOff)
                matchmaker.Leave(std::exchange(each, {}).id);
        }
    }
}

Seeds MatchPortSeeds() {
    using Kind = MatchMessage::Kind;
    NetBytes bytes;
    const auto send = [&bytes](std::uint8_t client, const MatchMessage& message) {
        bytes.push_back(client);
        message.AppendFrameTo(bytes);
    };
    for (std::uint8_t client = 0; client < 3; ++client) {
        send(client, {Kind::Login, NetParams().Put("zone", std::string("zone"))});
        send(client, {Kind::JoinRoom, NetParams().Put("room", std::string(Matchmaker::kLobby))});
        for (const std::string command : {client == 0 ? "host_game" : "join_game", "sendUserInfo", "loadLevel"})
            send(client,
                 {Kind::Request, NetParams().Put("cmd", command).Put("params", NetParams().Put("private", false))});
    }
    return {{bytes.begin(), bytes.end()}};
}

/// The form field, both as it arrives and as it is once deciphered, all the way into the database.
void FeedWebPort(std::string_view text) {
    static WebStore store(":memory:");
    Encription::Decipher(text, "abcdefghijklmnopqrstuvwx", "12345678");
    const auto ifParsed = [](const auto& parse, const auto& use) {
        try {
            use(parse());
        } catch (const BadRequest&) {
        }
    };
    ifParsed([&] { return ParseLeaderboardRequest(text, kHashKey); },
             [&](const LeaderboardRequest& request) {
                 store.PostScores(request);
                 store.ReadBoard(request);
             });
    ifParsed([&] { return ParseEmailRequest(text, kHashKey); },
             [&](const EmailRequest& request) { store.SaveEmail(request); });
    ifParsed([&] { return ParsePushRequest(text); },
             [&](const PushRequest& request) { store.SavePushToken("app", "prod", request); });
    ifParsed([&] { return ParseDeviceCountRequest(text); }, [](const std::string&) {});
}

Seeds WebPortSeeds() {
    return {fmt::format("id#model#Zoey#track#10#20#30#score#postdata#1#{}#1/2/2026#Fred",
                        Encription::Md5Sum(fmt::format("Zoeyid{}", kHashKey))),
            fmt::format("id#a@example.org##{}#1/2/2026", Encription::Md5Sum(fmt::format("id{}", kHashKey))),
            "id#sender#token#model#1/2/2026#os#", "0123456789ABCDEF"};
}

constexpr FuzzTarget kTargets[] = {
    {"table", FeedTable, TableSeeds},
    {"notation", FeedNotation, NotationSeeds},
    {"xml", FeedXml, XmlSeeds},
    {"profile", FeedProfile, ProfileSeeds},
    {"settings", FeedSettings, SettingsSeeds},
    {"career", FeedCareer, CareerSeeds},
    {"replies", FeedReply, ReplySeeds},
    {"match-port", FeedMatchPort, MatchPortSeeds},
    {"web-port", FeedWebPort, WebPortSeeds},
};

} // namespace

std::span<const FuzzTarget> FuzzTargets() {
    return kTargets;
}
