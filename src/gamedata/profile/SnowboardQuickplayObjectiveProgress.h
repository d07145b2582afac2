#pragma once

#include "gamedata/definitions/SnowboardObjectiveDefinition.h"
#include "gamedata/profile/SnowboardQuickplayMetadata.h"

namespace TQ_SnowboardGame {

/// The saved state of one objective that quick play has drawn.
class SnowboardQuickplayObjectiveProgress : public TQPlugin::TQSerializableJson {
public:
    using eObjectiveType = SnowboardObjectiveDefinition::eObjectiveType;
    /// A completed objective is consumed when its EXP has been paid. Saved by name.
    enum class eCompletionType { none, completed, completed_consumed, skipped };

    static void Describe(TypeBuilder<SnowboardQuickplayObjectiveProgress>& type);
    RecordRef Record() const override;

    bool IsComplete() const { return CompletionType != eCompletionType::none; }
    /// The objective's template. Logs an error and gives null when the content no longer has it.
    TQAchievement* GetAchievement() const;

    /// Only the letters objective has any.
    std::optional<SnowboardQuickplayZemikMetadata> DeserializeMetadata() const;
    /// Null leaves the record as it is.
    void SerializeMetadata(const SnowboardQuickplayMetadata* metadata);

    std::string ID;            ///< of the definition
    std::string AchievementID; ///< the name of its template
    eObjectiveType ObjectiveType = eObjectiveType::high_score;
    eCompletionType CompletionType = eCompletionType::none;
    std::optional<std::string> Metadata; ///< JSON
};

EnumNames DescribeEnum(SnowboardQuickplayObjectiveProgress::eCompletionType);

namespace SnowboardQuickplayObjectiveHelper {
SnowboardQuickplayObjectiveProgress CreateNewProgress(const SnowboardObjectiveDefinition& definition);
}

} // namespace TQ_SnowboardGame
