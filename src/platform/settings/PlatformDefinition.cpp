/*
 * Binds each field name of the shared platform record to its member, so that generic code can read
 * the record without knowing the struct.
 */
#include "platform/settings/PlatformDefinition.h"

namespace TQPlugin {

// Records that name this one as their Base list just their own fields. The quoted names are
// independent of the member names, so renaming a member does not change the name it is described
// under.
void PlatformDefinition::Describe(TypeBuilder<PlatformDefinition>& type) {
    type.Name("TQPlugin.PlatformDefinition");
    type.Field("facebookEnabled", &PlatformDefinition::facebookEnabled);
    type.Field("twitterEnabled", &PlatformDefinition::twitterEnabled);
    type.Field("cloudEnabled", &PlatformDefinition::cloudEnabled);
    type.Field("mailEnabled", &PlatformDefinition::mailEnabled);
    type.Field("analyticsEnabled", &PlatformDefinition::analyticsEnabled);
    type.Field("recordingEnabled", &PlatformDefinition::recordingEnabled);
    type.Field("screenResizeEnabled", &PlatformDefinition::screenResizeEnabled);
    type.Field("overscanEnabled", &PlatformDefinition::overscanEnabled);
    type.Field("facebook", &PlatformDefinition::facebook);
    type.Field("twitter", &PlatformDefinition::twitter);
    type.Field("analytics", &PlatformDefinition::analytics);
    type.Field("oneSignalKey", &PlatformDefinition::oneSignalKey);
    type.Field("oneSignalKeyLite", &PlatformDefinition::oneSignalKeyLite);
}

} // namespace TQPlugin
