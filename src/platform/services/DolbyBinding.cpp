/*
 * Forwards each call to the native function of the same name; the int results go back to the
 * caller uninterpreted, and only isAvailable turns its result into a bool.
 */
#include "platform/services/DolbyBinding.h"

#include "host/dsplugin/DSPlugin.h"
#include "host/native/NativeLibrary.h"

namespace {

constexpr const char* kLibrary = "DSPlugin";

// decltype takes the signature from the plugin's own header, so only the exported name is matched
// as text.
NativeFunction<decltype(isAvailable)> s_isAvailable(kLibrary, "isAvailable");
NativeFunction<decltype(initialize)> s_initialize(kLibrary, "initialize");
NativeFunction<decltype(setProfile)> s_setProfile(kLibrary, "setProfile");
NativeFunction<decltype(suspendSession)> s_suspendSession(kLibrary, "suspendSession");
NativeFunction<decltype(restartSession)> s_restartSession(kLibrary, "restartSession");
NativeFunction<decltype(release)> s_release(kLibrary, "release");

} // namespace

bool DolbyBinding::isAvailable() {
    return s_isAvailable() != 0;
}

int DolbyBinding::initialize() {
    return s_initialize();
}

int DolbyBinding::setProfile(PROFILE profile) {
    // The library receives the position in PROFILE, from MOVIE as 0 to VOICE as 3, so reordering
    // the enum changes what is sent.
    return s_setProfile(static_cast<int32_t>(profile));
}

int DolbyBinding::suspendSession() {
    return s_suspendSession();
}

int DolbyBinding::restartSession() {
    return s_restartSession();
}

void DolbyBinding::release() {
    s_release();
}
