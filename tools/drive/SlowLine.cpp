/*
 * Holds outgoing records in a queue until their own time plus the delay has passed, and counts
 * them as they leave and arrive.
 */
#include "drive/SlowLine.h"

#include "engine/core/Time.h"

using namespace TQ_GameplayFramework;

void SlowLine::DispatchHash(const NetworkHashPtr& record, bool isReliable) {
    m_held.push_back({record, isReliable});
}

void SlowLine::SendWhatIsDue() {
    // Stops at the first record not yet due, so records leave in the order they came.
    for (; !m_held.empty() && Time::Now() >= m_held.front().record->Time + delay; m_held.pop_front()) {
        TQGameServerInterface::DispatchHash(m_held.front().record, m_held.front().isReliable);
        m_sent += CarriesRecords();
    }
}

void SlowLine::NetUpdate() {
    SendWhatIsDue();
    mmExtensionResponseEevent.Subscribe(&m_listener, [this](const std::string& command, const Table&) {
        m_received += command == SERVER_RESPONSE_DATA;
    });
    // Runs at least once, then repeats while awaitsMore asks for more.
    do {
        TQGameServerInterface::NetUpdate();
    } while (CarriesRecords() && awaitsMore(m_received));
    mmExtensionResponseEevent.Unsubscribe(&m_listener);
}
