#pragma once

#include "common/TQSingleton.h"

namespace TQPlugin::TQUtilities {

/// For a message that would otherwise be written in every frame.
class TQTimedLogs : public TQPattern::TQSingleton<TQTimedLogs> {
public:
    static constexpr float DEFAULT_DELTA_TIME = 1.0f;

    static void Describe(TypeBuilder<TQTimedLogs>& type);

    /// Writes at most one message of a tag in each interval of unscaled time. A tag keeps its first interval.
    void Log(const std::string& aTag, std::string_view aMessage, float aDeltaTime = DEFAULT_DELTA_TIME);

private:
    struct TQTimedLog {
        float DELTA_TIME = DEFAULT_DELTA_TIME;
        float LAST_LOG_TIME = 0.0f;
    };

    std::map<std::string, TQTimedLog> m_timedLogs;
};

} // namespace TQPlugin::TQUtilities
