#pragma once

#include "common/TQSerializableBase.h"

namespace Pellux::Utilities {

/// Writes errors to the log in the same lines as the game's records do.
class PXDebug {
public:
    static void DumpException(const std::exception& error,
                              std::source_location caughtAt = std::source_location::current()) {
        TQPlugin::TQSerializableBase::DumpException(error, caughtAt);
    }

    static void WriteExceptionInfo(const std::exception& error,
                                   std::source_location caughtAt = std::source_location::current()) {
        TQPlugin::TQSerializableBase::WriteExceptionInfo(error, caughtAt);
    }
};

} // namespace Pellux::Utilities
