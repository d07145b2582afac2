/*
 * Forwards logging, GDPR consent and window settings to the library on the calling thread. No
 * consent state is kept here: each query asks the library again. In the editor the calls do
 * nothing and the queries give zero, which reads as no consent and an uninitialized status.
 */
#include "publisher/modules/Platform.h"

#include "publisher/modules/Binding.h"

using namespace Binding;

namespace {

auto _Log = PELLUX_BINDING(Pellux_Platform_Log);
auto _LogWarning = PELLUX_BINDING(Pellux_Platform_LogWarning);
auto _LogError = PELLUX_BINDING(Pellux_Platform_LogError);
auto _InitializeSubjectToGDPRStatus = PELLUX_BINDING(Pellux_Platform_InitializeSubjectToGDPRStatus);
auto _GetSubjectToGDPRStatus = PELLUX_BINDING(Pellux_Platform_GetSubjectToGDPRStatus);
auto _HasGDPRConsent = PELLUX_BINDING(Pellux_Platform_HasGDPRConsent);
auto _ShowGDPRConsentDialog = PELLUX_BINDING(Pellux_Platform_ShowGDPRConsentDialog);
auto _StartGDPRConsentProcess = PELLUX_BINDING(Pellux_Platform_StartGDPRConsentProcess);
auto _RegisterForNotifications = PELLUX_BINDING(Pellux_Platform_RegisterForNotifications);
auto _SetPelluxWindowShouldAutoRotate = PELLUX_BINDING(Pellux_Platform_SetPelluxWindowShouldAutoRotate);
auto _SetPelluxWindowSupportedInterfaceOrientations =
    PELLUX_BINDING(Pellux_Platform_SetPelluxWindowSupportedInterfaceOrientations);

} // namespace

void PelluxSdk::Platform::Log(const std::string& message) {
    Direct(_Log, message);
}

void PelluxSdk::Platform::LogWarning(const std::string& message) {
    Direct(_LogWarning, message);
}

void PelluxSdk::Platform::LogError(const std::string& message) {
    Direct(_LogError, message);
}

bool PelluxSdk::Platform::InitializeSubjectToGDPRStatus() {
    return Direct(_InitializeSubjectToGDPRStatus);
}

PelluxSdk::Platform::SubjectToGDPRStatus PelluxSdk::Platform::GetSubjectToGDPRStatus() {
    // The library's number is cast without a range check, so the enum must list the same values.
    // The editor's zero becomes Uninitialized.
    return static_cast<SubjectToGDPRStatus>(Direct(_GetSubjectToGDPRStatus));
}

// False covers both a library answer of no and the editor, where no question was asked.
bool PelluxSdk::Platform::HasGDPRConsent() {
    return Direct(_HasGDPRConsent);
}

void PelluxSdk::Platform::ShowGDPRConsentDialog() {
    Direct(_ShowGDPRConsentDialog);
}

// The delegate goes to the library as it is, with no record or thread switch on this side. In the
// editor it is never called, so a flow must not wait for it there.
void PelluxSdk::Platform::StartGDPRConsentProcess(OnGDPRConsentDelegate completion) {
    Direct(_StartGDPRConsentProcess, completion);
}

void PelluxSdk::Platform::RegisterForNotifications() {
    Direct(_RegisterForNotifications);
}

void PelluxSdk::Platform::SetPelluxWindowShouldAutoRotate(bool shouldAutoRotate) {
    Direct(_SetPelluxWindowShouldAutoRotate, shouldAutoRotate);
}

// The mask is a sum of bits: PortraitUp with LandscapeLeft is 1 + 4 = 5.
void PelluxSdk::Platform::SetPelluxWindowSupportedInterfaceOrientations(std::uint8_t mask) {
    Direct(_SetPelluxWindowSupportedInterfaceOrientations, mask);
}
