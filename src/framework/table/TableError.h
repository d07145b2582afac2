#pragma once

#include <stdexcept>

namespace TQ_GameplayFramework {

/// Bytes that are no table, or a value that does not fit its field. Expect it of whatever a peer sends.
class TableError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace TQ_GameplayFramework
