/*
 * Passes permission questions to HostPermissions and their answers to one listener; at start,
 * phone state is asked for only after storage is settled.
 */
#include "host/device/TQPermissionRequester.h"

#include "host/device/HostPermissions.h"

namespace {

void RequestIfNeeded(bool isNeeded, const char* permission, const TQPermissionRequester::Listener& onAnswer) {
    if (isNeeded)
        HostPermissions::Request(permission, onAnswer);
    else
        onAnswer(true);
}

} // namespace

void TQPermissionRequester::OnEngineReady() const {
    // Captures a copy of the requester, so a later answer does not depend on this object's
    // lifetime.
    RequestIfNeeded(m_needsStorage, HostPermissions::kStorage, [*this](bool granted) {
        if (granted)
            RequestIfNeeded(m_needsPhoneState, HostPermissions::kPhoneState, m_listener);
        else
            m_listener(false);
    });
}

void TQPermissionRequester::AskAccountsPermission() const {
    HostPermissions::Request(HostPermissions::kAccounts, m_listener);
}

void TQPermissionRequester::AskLocationPermission() const {
    HostPermissions::Request(HostPermissions::kLocation, m_listener);
}
