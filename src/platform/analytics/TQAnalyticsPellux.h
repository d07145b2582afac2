/*
 * Declares the analytics variant that the hub creates when the settings enable analytics.
 */
#pragma once

#include "platform/analytics/TQAnalytics.h"

namespace TQPlugin {

/// Sends the events to the publisher's library. Until Initialize they are dropped without a word.
class TQAnalyticsPellux : public TQAnalytics {
public:
    enum class eInitState { none, initialized };

    static void Describe(TypeBuilder<TQAnalyticsPellux>& type);

    bool IsImplemented() const override { return true; }
    void Initialize() override;

    using TQAnalytics::LogEvent;
    // This override would hide the base's three-argument LogEvent template, so the using line
    // above keeps that visible; its calls arrive at LogEventWithParameters.
    void LogEvent(const std::string& eventName) override;
    void LogEventWithParameters(const std::string& eventName, const Parameters& parameters) override;

    void AnalyticsLevelUp(int level) override;
    void AnalyticsCurrency(int amount) override;
    void AnalyticsProgress(const std::string& level) override;
    // Not part of the base class, so it cannot be called through the TQAnalytics pointer that the
    // hub hands out.
    void AnalyticsScore(int amount);

private:
    void SendFixedEvent(std::string_view logLine, const std::string& eventName, const Parameters& parameters);

    // Goes to initialized once and is never set back.
    eInitState m_initState = eInitState::none;
};

} // namespace TQPlugin
