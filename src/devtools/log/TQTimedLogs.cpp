/*
 * Limits repeated messages by remembering, for each tag, when it last wrote one. Messages that
 * come too early are dropped, not kept for later.
 */
#include "devtools/log/TQTimedLogs.h"

namespace TQPlugin::TQUtilities {

void TQTimedLogs::Describe(TypeBuilder<TQTimedLogs>& type) {
    type.Name("TQPlugin.TQUtilities.TQTimedLogs").Base<Component>();
}

void TQTimedLogs::Log(const std::string& aTag, std::string_view aMessage, float aDeltaTime) {
    // An existing record is left untouched, so a new interval for a known tag has no effect.
    TQTimedLog& record = m_timedLogs.try_emplace(aTag, TQTimedLog{.DELTA_TIME = aDeltaTime}).first->second;
    // The last time starts at 0, so with an interval of 1 a tag's first message is also dropped
    // during the first second of unscaled time.
    if (Time::Unscaled() > record.LAST_LOG_TIME + record.DELTA_TIME) {
        record.LAST_LOG_TIME = Time::Unscaled();
        ::Log::Info("{}", aMessage);
    }
}

} // namespace TQPlugin::TQUtilities
