#pragma once

#include <cstdint>
#include <functional>

namespace PelluxCore {

class Sdk;

/// Whether the player must be asked before data is used, and what the player answered.
class Consent {
public:
    enum class Status : std::uint8_t { Uninitialized, Initializing, InitializationError, NotSubject, Subject };

    explicit Consent(Sdk& sdk) : m_sdk(sdk) {}

    /// Works the status out on a later frame.
    void Initialize();
    Status GetStatus() const { return m_status; }
    bool IsGiven() const;
    void ShowDialog(std::function<void()> onClosed = {});

    /// Initialises, and asks when consent is needed and has not been given.
    void RunProcess(std::function<void()> onDone);

private:
    Sdk& m_sdk;
    Status m_status = Status::Uninitialized;
};

} // namespace PelluxCore
