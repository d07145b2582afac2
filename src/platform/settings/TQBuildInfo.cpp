/*
 * Fills the record of the build's time, version, flags and scenes, either from JSON or from the
 * arguments of Configure. GetInfo loads the "BuildInfo" resource once and keeps it, while
 * Configure changes just the object it is called on. The time is stored as five separate numbers,
 * which TimeOfBuild puts together again.
 */
#include "platform/settings/TQBuildInfo.h"

#include "engine/core/Statics.h"

namespace TQ_BuildInfo {

void TQBuildInfo::Describe(TypeBuilder<TQBuildInfo>& type) {
    type.Name("TQ_BuildInfo.TQBuildInfo");
    type.Field("yearOfBuild", &TQBuildInfo::yearOfBuild);
    type.Field("monthOfBuild", &TQBuildInfo::monthOfBuild);
    type.Field("dayOfBuild", &TQBuildInfo::dayOfBuild);
    type.Field("hourOfBuild", &TQBuildInfo::hourOfBuild);
    type.Field("minuteOfBuild", &TQBuildInfo::minuteOfBuild);
    type.Field("debugBuild", &TQBuildInfo::debugBuild);
    type.Field("runBuild", &TQBuildInfo::runBuild);
    type.Field("cheatBuild", &TQBuildInfo::cheatBuild);
    type.Field("adTestBuild", &TQBuildInfo::adTestBuild);
    type.Field("solutionBuild", &TQBuildInfo::solutionBuild);
    type.Field("buildPackages", &TQBuildInfo::buildPackages);
    type.Field("revision", &TQBuildInfo::revision);
    type.Field("gameVersion", &TQBuildInfo::gameVersion);
    type.Field("isContentBuild", &TQBuildInfo::isContentBuild);
    type.Field("scenes", &TQBuildInfo::scenes);
}

std::shared_ptr<TQBuildInfo> TQBuildInfo::FromJson(const Json& json) {
    auto info = std::make_shared<TQBuildInfo>();
    ReadJson(RecordOf(*info), json);
    // Has to come after ReadJson, since only then is it known whether the file named scenes. A
    // file with an empty list is treated like one that has none.
    if (info->scenes.empty()) {
        // Each path is cut after its first slash, so "Scenes/A/B" becomes "A/B" and deeper folders
        // stay. For a path without a slash, npos + 1 wraps round to 0 and the path is kept whole.
        for (const std::string& path : Resources::List("Scenes", ".json"))
            info->scenes.push_back(path.substr(path.find('/') + 1));
    }
    return info;
}

namespace {

/// Loaded on first use.
std::shared_ptr<TQBuildInfo> s_instance;
const bool s_restoredOnReset = Statics::RestoreOnReset(s_instance);

} // namespace

// Load gives null for a missing resource, so callers have to check the result. A null is not
// remembered: the next call looks for the resource again.
const TQBuildInfo* TQBuildInfo::GetInfo() {
    if (!s_instance)
        s_instance = Resources::Load<TQBuildInfo>("BuildInfo");
    return s_instance.get();
}

// Six flags stand in a row, and swapped ones still compile, so check the order at each call. The
// version and the scenes are taken by value and moved into the record.
void TQBuildInfo::Configure(DateTime aTimeOfBuild, std::string aGameVersion, bool aDebugBuild, bool aRunBuild,
                            bool aCheatBuild, bool aAdTestBuild, bool aSolutionBuild, bool aBuildPackages,
                            std::vector<std::string> aScenes, bool aContentBuild, int aRevision) {
    // Nothing finer than the minute is kept: a build at 14:35:50 is given back by TimeOfBuild as
    // 14:35.
    yearOfBuild = aTimeOfBuild.Year();
    monthOfBuild = aTimeOfBuild.Month();
    dayOfBuild = aTimeOfBuild.Day();
    hourOfBuild = aTimeOfBuild.Hour();
    minuteOfBuild = aTimeOfBuild.Minute();
    gameVersion = std::move(aGameVersion);
    debugBuild = aDebugBuild;
    runBuild = aRunBuild;
    cheatBuild = aCheatBuild;
    adTestBuild = aAdTestBuild;
    solutionBuild = aSolutionBuild;
    buildPackages = aBuildPackages;
    scenes = std::move(aScenes);
    isContentBuild = aContentBuild;
    revision = aRevision;
}

} // namespace TQ_BuildInfo
