#pragma once

#include <stdexcept>
#include <string_view>

namespace TQPlugin {

/// An operation that exists in a service's interface only.
class NotImplementedError : public std::logic_error {
public:
    NotImplementedError() : std::logic_error("The method or operation is not implemented.") {}
};

/// How the services write a flag into the log.
constexpr std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

} // namespace TQPlugin
