/*
 * Downloads an XML file that names the newest version, and raises ShowPopup when that version is
 * above the build's own. The first CheckVersion starts a download, and later ones go through
 * UpdateVersionCheck, which either downloads again or repeats the comparison with the stored
 * app_version. Callback drops errors and replies to other jobs before ReadVersionFile stores the
 * version and its store link. GoToMarket opens that stored link.
 */
#include "platform/web/TQVersionCheck.h"

#include "common/formats/XMLParser.h"
#include "engine/core/Text.h"
#include "platform/TQApplication.h"
#include "platform/settings/TQBuildInfo.h"
#include "platform/web/ServerManager.h"

namespace TQPlugin {

namespace {

using LightXML::XMLNode;

struct Version {
    int majorNumber = 0;
    int minorNumber = 0;
    int patchNumber = 0;

    // Compares the members in the order of their declaration, so that order must stay. As numbers
    // 1.10.0 is above 1.9.5, which a comparison of the texts would turn round.
    auto operator<=>(const Version&) const = default;
};

std::optional<Version> ParseVersion(std::string_view text) {
    const std::vector<std::string> parts = Split(text, '.');
    if (parts.size() < 2)
        return std::nullopt;
    const std::optional<int> majorNumber = ParseInt(parts[0]);
    const std::optional<int> minorNumber = ParseInt(parts[1]);
    const std::optional<int> patchNumber = parts.size() > 2 ? ParseInt(parts[2]) : 0;
    // These test whether a number was parsed, not whether it is zero, so "0.0.0" is a valid
    // version.
    if (!majorNumber || !minorNumber || !patchNumber)
        return std::nullopt;
    return Version{*majorNumber, *minorNumber, *patchNumber};
}

// Turns a null lookup into a ContentError, which ends the reading of the file at that point.
template <class T>
const T& Required(const T* found, std::string_view what) {
    if (!found)
        throw ContentError(fmt::format("The version file lacks {}.", what));
    return *found;
}

bool HasId(const XMLNode& node, std::string_view id) {
    return Required(node.GetValue("@id"), "an id") == id;
}

} // namespace

void TQVersionCheck::Describe(TypeBuilder<TQVersionCheck>& type) {
    type.Name("TQPlugin.TQVersionCheck").Base<TQPluginBase>();
}

void TQVersionCheck::CheckVersion(std::string_view, std::string_view, const std::string& aVersionCheckURL) {
    CheckVersion(aVersionCheckURL);
}

void TQVersionCheck::CheckVersion(const std::string& aVersionCheckURL) {
    // The exchange returns the old flag and sets it in one step: false on the first call, which
    // must download, and true from then on.
    if (std::exchange(firstTimeCheck, true))
        UpdateVersionCheck(aVersionCheckURL);
    else
        StartVersionCheck(aVersionCheckURL);
}

void TQVersionCheck::StartVersionCheck(const std::string& aVersionCheckURL) {
    m_lastJobId = ServerManager::INSTANCE->GetVersion({this, &TQVersionCheck::Callback}, aVersionCheckURL);
    // The interval runs from the request, not the reply, so a failed download uses it up as well.
    lastInterval = Time::Now();
}

void TQVersionCheck::UpdateVersionCheck(const std::string& aVersionCheckURL) {
    // With a download at 50 s and an interval of 100 s, a call at 120 s compares again and a call
    // at 151 s downloads.
    if (lastInterval + VERSION_CHECK_INTERVAL < Time::Now()) {
        Log::Info("Time up, Checking update!");
        StartVersionCheck(aVersionCheckURL);
    } else {
        CheckAppVersion();
    }
}

void TQVersionCheck::Callback(const sServerResponse& response) {
    if (!response.m_requestedWWW.error.empty()) {
        Log::Warning("ERROR: {}", response.m_requestedWWW.error);
        return;
    }
    // A newer request has replaced m_lastJobId, so a late reply to an older one must not overwrite
    // its result.
    if (response.m_jobId != m_lastJobId) {
        Log::Warning("Job id is different! ignoring the response. LastJod Id: {} Repsonsed Job Id: {}", m_lastJobId,
                     response.m_jobId);
        return;
    }
    Log::Guard([&] { ReadVersionFile(response.m_requestedWWW.text); });
}

void TQVersionCheck::ReadVersionFile(const std::string& text) {
    const XMLNode root = LightXML::XMLParser::Parse(text);
    for (const XMLNode& platform : Required(root.GetNodeList("versions>0>platform"), "a platform")) {
        if (!HasId(platform, PlatformID))
            continue;
        const auto& types = Required(platform.GetNodeList("type"), "a type");
        const auto type = std::ranges::find_if(types, [](const XMLNode& each) { return HasId(each, TypeID); });
        if (type == types.end())
            continue;

        // Both lookups come before either member changes. If the link is missing, the exception
        // leaves the earlier version and link together as a pair.
        const std::string& version = Required(type->GetValue("version>0>@id"), "a version");
        app_url = Required(type->GetValue("version>0>@app_url"), "a link");
        app_version = version;
        Log::Info("app_version = {}app_url{}", app_version, app_url);
        CheckAppVersion();
    }
}

void TQVersionCheck::CheckAppVersion() {
    const TQ_BuildInfo::TQBuildInfo* build = TQ_BuildInfo::TQBuildInfo::GetInfo();
    const std::string gameVersion = build ? build->gameVersion : "";
    Log::Info(" --------- LOCAL VERSION: {} ----------", gameVersion);
    Log::Info(" --------- app_version: {} ----------", app_version);
    // app_version is empty until a file has been read successfully, and there is nothing to
    // compare before that.
    if (app_version.empty() || !TQApplication::IsOnline()) {
        Log::Info("using latest version: {}", app_version);
        return;
    }

    const std::optional<Version> local = ParseVersion(gameVersion);
    const std::optional<Version> server = ParseVersion(app_version);
    if (!local || !server) {
        Log::Error("Cannot compare the versions \"{}\" and \"{}\".", gameVersion, app_version);
        return;
    }

    // The popup is raised again at every check that finds a newer version; no record is kept that
    // it was shown.
    if (!ShowPopup.HasSubscribers())
        Log::Info("TQVersionCheck: ShowPopup is null.");
    else if (*server > *local)
        ShowPopup.Raise();
    else
        Log::Info("using latest version: {}", app_version);
    Log::Info("baseMajor: {} baseMinor: {} serverMajor: {} serverMinor: {}", local->majorNumber, local->minorNumber,
              server->majorNumber, server->minorNumber);
}

void TQVersionCheck::GoToMarket() {
    // On any other kind of connection the call ends here without a log entry.
    if (TQApplication::internetReachability() != NetworkReachability::ReachableViaLocalAreaNetwork)
        return;
    if (Http::IsWebUrl(app_url))
        TQApplication::OpenURL(app_url);
    else
        Log::Warning("The store link \"{}\" is not a web address, and was not opened.", app_url);
}

} // namespace TQPlugin
