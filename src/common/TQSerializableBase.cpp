/*
 * Logs an exception and the one directly nested in it, both with the place where the outer one was
 * caught.
 */
#include "common/TQSerializableBase.h"

#include "engine/core/Log.h"

namespace TQPlugin {

void TQSerializableBase::DumpException(const std::exception& error, std::source_location caughtAt) {
    Log::Error("--------- Outer Exception Data ---------");
    // The place is passed on explicitly, as the default argument would name this line instead.
    WriteExceptionInfo(error, caughtAt);
    try {
        // Does nothing without a nested exception, so the inner section is then left out.
        std::rethrow_if_nested(error);
    } catch (const std::exception& inner) {
        Log::Error("--------- Inner Exception Data ---------");
        WriteExceptionInfo(inner, caughtAt);
    }
}

void TQSerializableBase::WriteExceptionInfo(const std::exception& error, std::source_location caughtAt) {
    Log::Error("Message: {}", error.what());
    Log::Error("Exception Type: {}", Type::Readable(typeid(error)));
    Log::Error("Source: {}", caughtAt.file_name());
    Log::Error("StrackTrace: caught at line {}", caughtAt.line());
    Log::Error("TargetSite: {}", caughtAt.function_name());
}

} // namespace TQPlugin
