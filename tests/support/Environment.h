/*
 * Every change first records what the variable held, and the destructor plays the records back.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// Changes the process environment for as long as it lives, and puts back what it changed when it goes.
class ChangedEnvironment {
public:
    ChangedEnvironment() = default;
    ChangedEnvironment(const ChangedEnvironment&) = delete;
    ChangedEnvironment& operator=(const ChangedEnvironment&) = delete;

    ~ChangedEnvironment() {
        // Newest first: after two changes of one variable the older record is put back last, so
        // the value from before both wins.
        for (auto each = m_before.rbegin(); each != m_before.rend(); ++each) {
            if (each->second)
                setenv(each->first.c_str(), each->second->c_str(), 1);
            else
                unsetenv(each->first.c_str());
        }
    }

    void Set(const std::string& name, const std::string& value) {
        Keep(name);
        setenv(name.c_str(), value.c_str(), 1);
    }

    void Unset(const std::string& name) {
        Keep(name);
        unsetenv(name.c_str());
    }

private:
    // A variable that did not exist is kept as nullopt, not as an empty string, so that it is
    // removed again and not left set to nothing.
    void Keep(const std::string& name) {
        const char* value = std::getenv(name.c_str());
        m_before.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    std::vector<std::pair<std::string, std::optional<std::string>>> m_before;
};
