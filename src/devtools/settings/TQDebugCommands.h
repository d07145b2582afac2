#pragma once

#include "common/TQSingleton.h"

namespace TQPlugin {

/// Where debug commands are offered. There is no console to type them into, so none is kept.
class TQDebugCommands : public TQPattern::TQSingleton<TQDebugCommands> {
public:
    static void Describe(TypeBuilder<TQDebugCommands>& type) {
        type.Name("TQPlugin.TQDebugCommands").Base<Component>();
    }

    void AddCommand(std::string_view /*aCommandName*/, const std::function<void()>&) {}
    void AddCommand(std::string_view /*aCommandName*/, const std::function<void(std::string)>&) {}
    void AddCommand(std::string_view /*aCommandName*/, const std::function<void(std::string, std::string)>&) {}
    void RemoveCommand(std::string_view /*aCommandName*/) {}
};

} // namespace TQPlugin
