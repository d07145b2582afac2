#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Type.h"

enum class SavedGameStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4,
};

inline EnumNames DescribeEnum(SavedGameStatus) {
    using enum SavedGameStatus;
    return {{"Success", Success},
            {"TimeoutError", TimeoutError},
            {"InternalError", InternalError},
            {"AuthenticationError", AuthenticationError},
            {"BadInputError", BadInputError}};
}

struct SavedGameMetadata {
    std::string name;
    std::string description; ///< empty in a slot that was never written
    std::int64_t playedSeconds = 0;
    bool isOpen = false;
};

/// The saved-game slots of the local games service, one file each. With a single copy of a slot there is never a
/// conflict to resolve on opening it. Every answer comes on a later frame, unless its `owner` is gone by then.
namespace SavedGames {

using OnMetadata = std::function<void(SavedGameStatus, const SavedGameMetadata&)>;
using OnData = std::function<void(SavedGameStatus, const std::string& bytes)>;

/// A name consists of letters, digits and "-._~".
void Open(const Object& owner, const std::string& name, OnMetadata onOpened);
void Read(const Object& owner, const SavedGameMetadata& slot, OnData onRead);
/// Stores the bytes with the slot's description and played time. Whatever the outcome, `slot` is closed.
void Commit(const Object& owner, SavedGameMetadata& slot, const std::string& bytes, OnMetadata onWritten);

} // namespace SavedGames
