#pragma once

#include "common/DateTime.h"
#include "engine/core/Reflection.h"

namespace TQ_BuildInfo {

/// The version and the flags of this build.
class TQBuildInfo : public Asset {
public:
    static void Describe(TypeBuilder<TQBuildInfo>& type);
    /// When the file lists no scenes, the build has all that are in the content.
    static std::shared_ptr<TQBuildInfo> FromJson(const Json& json);

    /// Loaded on first use; null when the resource is missing.
    static const TQBuildInfo* GetInfo();

    DateTime TimeOfBuild() const { return {yearOfBuild, monthOfBuild, dayOfBuild, hourOfBuild, minuteOfBuild}; }
    bool DebugBuild() const { return debugBuild; }
    bool RunBuild() const { return runBuild; }
    bool CheatBuild() const { return cheatBuild; }
    bool AdTestBuild() const { return adTestBuild; }
    bool SolutionBuild() const { return solutionBuild; }
    bool BuildPackages() const { return buildPackages; }
    int Revision() const { return revision; }
    const std::string& GameVersion() const { return gameVersion; }
    bool IsContentBuild() const { return isContentBuild; }
    const std::vector<std::string>& Scenes() const { return scenes; }

    void Configure(DateTime aTimeOfBuild, std::string aGameVersion, bool aDebugBuild, bool aRunBuild, bool aCheatBuild,
                   bool aAdTestBuild, bool aSolutionBuild, bool aBuildPackages, std::vector<std::string> aScenes,
                   bool aContentBuild, int aRevision);

    int yearOfBuild = 1;
    int monthOfBuild = 1;
    int dayOfBuild = 1;
    int hourOfBuild = 0;
    int minuteOfBuild = 0;
    bool debugBuild = false;
    bool runBuild = false;
    bool cheatBuild = false;
    bool adTestBuild = false;
    bool solutionBuild = false;
    bool buildPackages = false;
    int revision = 0;
    std::string gameVersion; ///< major.minor or major.minor.patch
    bool isContentBuild = false;
    std::vector<std::string> scenes;
};

} // namespace TQ_BuildInfo
