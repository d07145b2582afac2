#pragma once

#include "publisher/PelluxSdk.h"

/// Analytics events and facts about the user. Every operation is direct.
class PelluxSdk::Analytics {
public:
    static void Initialize();
    static void SetUserId(const std::string& userId);
    static void SetUserProperty(const std::string& name, const std::string& value);
    /// `parameters` is a JSON object.
    static void LogEvent(const std::string& event, const std::optional<std::string>& parameters = {});
};
