/*
 * Builds, describes and reads the saved record of a quick-play objective. CreateNewProgress copies
 * the identifying values from a definition, and GetAchievement later uses the ID to find that
 * definition again. Metadata is JSON text inside the record, so changing it means deserializing a
 * copy, editing that and passing it back to SerializeMetadata.
 */
#include "gamedata/profile/SnowboardQuickplayObjectiveProgress.h"

#include "engine/core/Log.h"
#include "gamedata/SnowboardGameDatabase.h"

namespace TQ_SnowboardGame {

// Names are matched by position, so a new enumerator needs its name at the same place in this
// list.
EnumNames DescribeEnum(SnowboardQuickplayObjectiveProgress::eCompletionType) {
    return NamesInOrder({"none", "completed", "completed_consumed", "skipped"});
}

void SnowboardQuickplayObjectiveProgress::Describe(TypeBuilder<SnowboardQuickplayObjectiveProgress>& type) {
    using Self = SnowboardQuickplayObjectiveProgress;
    type.Name("TQ_SnowboardGame.SnowboardQuickplayObjectiveProgress");
    type.Field("ID", &Self::ID);
    type.Field("AchievementID", &Self::AchievementID);
    type.Field("ObjectiveType", &Self::ObjectiveType);
    type.Field("CompletionType", &Self::CompletionType);
    type.Field("Metadata", &Self::Metadata);
}

RecordRef SnowboardQuickplayObjectiveProgress::Record() const {
    return RecordOf(*this);
}

TQAchievement* SnowboardQuickplayObjectiveProgress::GetAchievement() const {
    const SnowboardObjectiveDefinition* definition = SnowboardGameDatabase::Instance()->GetObjectiveDefinition(ID);
    // Null arises in two ways, a missing definition or a definition without an achievement, and
    // both end in the same log entry.
    TQAchievement* achievement = definition ? definition->Achievement() : nullptr;
    if (!achievement)
        Log::Error("Cannot find objective for progress:{}", AchievementID);
    return achievement;
}

std::optional<SnowboardQuickplayZemikMetadata> SnowboardQuickplayObjectiveProgress::DeserializeMetadata() const {
    // The type is checked first, so another objective's JSON is never read as letters.
    if (ObjectiveType != eObjectiveType::zemik_letters || !Metadata)
        return std::nullopt;
    return FromJson<SnowboardQuickplayZemikMetadata>(*Metadata);
}

void SnowboardQuickplayObjectiveProgress::SerializeMetadata(const SnowboardQuickplayMetadata* metadata) {
    if (metadata)
        Metadata = metadata->ToJson();
}

SnowboardQuickplayObjectiveProgress
SnowboardQuickplayObjectiveHelper::CreateNewProgress(const SnowboardObjectiveDefinition& definition) {
    SnowboardQuickplayObjectiveProgress progress;
    progress.ID = definition.id;
    progress.AchievementID = definition.achievement;
    progress.ObjectiveType = definition.objectiveType;
    // Starting with an empty letter list lets DeserializeMetadata return a value from the first
    // run on. Other types keep no metadata.
    if (definition.objectiveType == SnowboardObjectiveDefinition::eObjectiveType::zemik_letters)
        progress.Metadata = SnowboardQuickplayZemikMetadata().ToJson();
    return progress;
}

} // namespace TQ_SnowboardGame
