/*
 * Decides whether consent is needed, asks for it and stores the answer. Initialize() sets the
 * status on a later frame, and RunProcess() builds on it to show the dialog only when it is
 * needed. The answer is read from storage each time, not kept in memory.
 */
#include "host/sdk/library/Consent.h"

#include "host/sdk/library/Sdk.h"

namespace PelluxCore {
namespace {

constexpr const char* FILE_NAME = "consent.txt";
constexpr const char* GIVEN = "given";

} // namespace

void Consent::Initialize() {
    m_status = Status::Initializing;
    m_sdk.host.RunLater([this] {
        m_status = m_sdk.config.needsConsent ? Status::Subject : Status::NotSubject;
        m_sdk.Emit(Event::PLATFORM_GDPR_StatusInitialized);
    });
}

bool Consent::IsGiven() const {
    return m_sdk.storage.Read(FILE_NAME) == GIVEN;
}

void Consent::ShowDialog(std::function<void()> onClosed) {
    const ConsentTexts texts{.title = m_sdk.Text("consent_title"),
                             .message = m_sdk.Text("consent_message"),
                             .accept = m_sdk.Text("consent_accept"),
                             .decline = m_sdk.Text("consent_decline")};
    m_sdk.host.AskConsent(texts, [this, onClosed = std::move(onClosed)](bool given) {
        // The write comes first so that a refusal is stored as well. The event needs both a yes
        // and a successful write, but onClosed runs either way.
        if (m_sdk.storage.Write(FILE_NAME, given ? GIVEN : "declined") && given) {
            m_sdk.Emit(Event::PLATFORM_GDPR_ConsentGiven);
        }
        if (onClosed) {
            onClosed();
        }
    });
}

void Consent::RunProcess(std::function<void()> onDone) {
    Initialize();
    // RunLater keeps its order, so the status set by Initialize() is ready when this runs. A
    // stored refusal doesn't count as given, so the player is asked again.
    m_sdk.host.RunLater([this, onDone = std::move(onDone)] {
        if (m_status == Status::Subject && !IsGiven()) {
            ShowDialog(onDone);
        } else {
            onDone();
        }
    });
}

} // namespace PelluxCore
