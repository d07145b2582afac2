/*
 * Gives the memory of quick-play objectives a common JSON base, with one concrete kind that saves
 * a list of letters under the names set in Describe.
 */
#pragma once

#include "common/TQSerializableJson.h"

namespace TQ_SnowboardGame {

/// What one type of quick-play objective remembers between runs.
class SnowboardQuickplayMetadata : public TQPlugin::TQSerializableJson {};

class SnowboardQuickplayZemikMetadata : public SnowboardQuickplayMetadata {
public:
    static void Describe(TypeBuilder<SnowboardQuickplayZemikMetadata>& type) {
        type.Name("TQ_SnowboardGame.SnowboardQuickplayZemikMetadata");
        type.Field("PickedUpLetters", &SnowboardQuickplayZemikMetadata::PickedUpLetters);
    }
    RecordRef Record() const override { return RecordOf(*this); }

    // Empty in a new record, which CreateNewProgress fills from a default object.
    std::vector<std::string> PickedUpLetters;
};

} // namespace TQ_SnowboardGame
