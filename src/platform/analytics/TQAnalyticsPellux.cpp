/*
 * Forwards analytics events to the Pellux library once Initialize has run. The game's fixed events
 * pass through SendFixedEvent to LogEventWithParameters, which turns the pairs into a JSON object
 * and sends its text. Both sending methods check m_initState for themselves, so calls made too
 * early do nothing.
 */
#include "platform/analytics/TQAnalyticsPellux.h"

#include "publisher/modules/Analytics.h"

namespace TQPlugin {

void TQAnalyticsPellux::Describe(TypeBuilder<TQAnalyticsPellux>& type) {
    type.Name("TQPlugin.TQAnalyticsPellux").Base<TQAnalytics>();
}

void TQAnalyticsPellux::Initialize() {
    Log::Info("Set user properties.");
    PelluxSdk::Analytics::SetUserProperty("UserSignUpMethod", "Google");
    PelluxSdk::Analytics::SetUserId(GetAnalyticsUserId());
    // Set only after the user property and identifier have been passed on, so no event from this
    // class can go out ahead of them.
    m_initState = eInitState::initialized;
    LogInitialized();
}

void TQAnalyticsPellux::LogEvent(const std::string& eventName) {
    if (m_initState == eInitState::initialized)
        PelluxSdk::Analytics::LogEvent(eventName);
}

void TQAnalyticsPellux::LogEventWithParameters(const std::string& eventName, const Parameters& parameters) {
    if (m_initState != eInitState::initialized)
        return;
    Json object = Json::Map();
    // Values stay texts: a level of 5 becomes "Level":"5", not a number. A name that occurs twice
    // keeps its last value.
    for (const auto& [name, value] : parameters)
        object[name] = value;
    PelluxSdk::Analytics::LogEvent(eventName, object.Dump());
}

void TQAnalyticsPellux::AnalyticsLevelUp(int level) {
    SendFixedEvent("Logging a level up event.", "LevelUpEvent", {{"Level", std::to_string(level)}});
}

void TQAnalyticsPellux::AnalyticsCurrency(int amount) {
    SendFixedEvent("Logging an earn currency event.", "EarnedCurrencyEvent", {{"Currency", std::to_string(amount)}});
}

void TQAnalyticsPellux::AnalyticsProgress(const std::string& level) {
    // Level "3" is sent as "level_unlocked_3".
    SendFixedEvent("Logging a progress event.", "ProgressEvent", {{"Unlock", "level_unlocked_" + level}});
}

void TQAnalyticsPellux::AnalyticsScore(int amount) {
    SendFixedEvent("Logging a post-score event.", "PostScoreEvent", {{"Score", std::to_string(amount)}});
}

void TQAnalyticsPellux::SendFixedEvent(std::string_view logLine, const std::string& eventName,
                                       const Parameters& parameters) {
    // LogEventWithParameters checks this too, but without the check here the log would announce an
    // event that is then dropped.
    if (m_initState != eInitState::initialized)
        return;
    Log::Info("{}", logLine);
    LogEventWithParameters(eventName, parameters);
}

} // namespace TQPlugin
