#pragma once

#include <functional>
#include <memory>
#include <string>

/// A listener's function. Copies compare equal, so keep one to remove the listener with.
class PelluxCallback {
public:
    using Function = std::function<void(const std::string& event, const std::string& data)>;

    explicit PelluxCallback(Function function) : m_function(std::make_shared<Function>(std::move(function))) {}

    void operator()(const std::string& event, const std::string& data) const { (*m_function)(event, data); }
    bool operator==(const PelluxCallback&) const = default;

private:
    std::shared_ptr<const Function> m_function;
};
