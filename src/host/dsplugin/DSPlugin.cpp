/*
 * Keeps one session state for the whole process, which the calls move between closed, running and
 * suspended; only `initialize` leads out of closed.
 */
#include "host/dsplugin/DSPlugin.h"

namespace {

enum class Session { Closed, Running, Suspended };

constexpr int32_t kSucceeded = 0;
constexpr int32_t kFailed = -1;
constexpr int32_t kProfileCount = 4;

Session s_session = Session::Closed;

// Suspending twice or restarting a running session succeeds, as only a closed one is refused.
int32_t ChangeOpenSession(Session next) {
    if (s_session == Session::Closed)
        return kFailed;
    s_session = next;
    return kSucceeded;
}

} // namespace

int32_t isAvailable() {
    return s_session == Session::Running;
}

int32_t initialize() {
    s_session = Session::Running;
    return kSucceeded;
}

int32_t setProfile(int32_t profile) {
    // Accepts 0 to 3, in a suspended session too, and stores nothing.
    return s_session != Session::Closed && profile >= 0 && profile < kProfileCount ? kSucceeded : kFailed;
}

int32_t suspendSession() {
    return ChangeOpenSession(Session::Suspended);
}

int32_t restartSession() {
    return ChangeOpenSession(Session::Running);
}

void release() {
    s_session = Session::Closed;
}
