#pragma once

#include "platform/TQPluginBase.h"

namespace TQPlugin {

/// Records named events with text parameters. This base class is what the game gets while analytics are off.
class TQAnalytics : public TQPluginBase {
public:
    /// Names and values, in the order in which they are sent.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    static constexpr std::string_view ANALYTICSUID = "ANALYTICSUID";

    static void Describe(TypeBuilder<TQAnalytics>& type);

    /// Made on first use, and the same for the life of the installation.
    static std::string GetAnalyticsUserId();

    virtual void Initialize() { EmptyMethod(); }

    virtual void LogEvent(const std::string& /*eventName*/) { EmptyMethod(); }
    virtual void LogEventWithParameters(const std::string& /*eventName*/, const Parameters&) { EmptyMethod(); }
    /// The value is a number or a text; either way it is sent as text.
    template <class Value>
    void LogEvent(const std::string& eventName, const std::string& paramName, const Value& value) {
        LogEventWithParameters(eventName, {{paramName, fmt::format("{}", value)}});
    }
    virtual void LogResourceEvent(const std::string& /*currency*/, std::int64_t /*amount*/,
                                  const std::string& /*itemType*/, const std::string& /*itemId*/) {
        EmptyMethod();
    }

    virtual void AnalyticsLevelUp(int /*level*/) { EmptyMethod(); }
    virtual void AnalyticsCurrency(int /*amount*/) { EmptyMethod(); }
    virtual void AnalyticsProgress(const std::string& /*level*/) { EmptyMethod(); }
};

class TQAnalyticsWindows : public TQAnalytics {
public:
    static void Describe(TypeBuilder<TQAnalyticsWindows>& type) {
        type.Name("TQPlugin.TQAnalyticsWindows").Base<TQAnalytics>();
    }
};

class TQAnalyticsiOS : public TQAnalytics {
public:
    static void Describe(TypeBuilder<TQAnalyticsiOS>& type) {
        type.Name("TQPlugin.TQAnalyticsiOS").Base<TQAnalytics>();
    }
};

} // namespace TQPlugin
