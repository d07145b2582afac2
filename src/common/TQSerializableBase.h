#pragma once

#include <exception>
#include <source_location>

#include "engine/core/Reflection.h"

namespace TQPlugin {

/// Base of the records that are stored as text. A record has a `Describe` that names it and lists its fields, and
///
///     RecordRef Record() const override { return RecordOf(*this); }
class TQSerializableBase {
public:
    virtual ~TQSerializableBase() = default;

    /// The whole object, as its own class.
    virtual RecordRef Record() const = 0;

    /// Logs the error and the one nested in it, if any. An exception does not know where it was thrown, so the place
    /// given is where it was caught.
    static void DumpException(const std::exception& error,
                              std::source_location caughtAt = std::source_location::current());
    static void WriteExceptionInfo(const std::exception& error,
                                   std::source_location caughtAt = std::source_location::current());
};

} // namespace TQPlugin
