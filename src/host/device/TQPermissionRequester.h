#pragma once

#include <functional>

/// Asks for the permissions that the game needs at start, and later for single ones.
class TQPermissionRequester {
public:
    using Listener = std::function<void(bool granted)>;

    explicit TQPermissionRequester(Listener listener) : m_listener(std::move(listener)) {}

    void DisableExternalStorageRequirement() { m_needsStorage = false; }
    void DisablePhoneStateRequirement() { m_needsPhoneState = false; }

    /// Asks for those that are still required, one after the other, and tells the listener whether all were granted.
    void OnEngineReady() const;
    void AskAccountsPermission() const;
    void AskLocationPermission() const;

private:
    Listener m_listener;
    bool m_needsStorage = true;
    bool m_needsPhoneState = true;
};
