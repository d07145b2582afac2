/*
 * Asks the build's own flag first, and reads the setting only when there is no build info or its
 * flag is off.
 */
#include "devtools/DebugBuild.h"

#include "engine/core/Settings.h"
#include "platform/settings/TQBuildInfo.h"

bool IsDebugBuild() {
    const TQ_BuildInfo::TQBuildInfo* build = TQ_BuildInfo::TQBuildInfo::GetInfo();
    return (build && build->debugBuild) || Settings::Get("developer.debugBuild").AsBool();
}
