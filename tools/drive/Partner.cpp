#include "drive/Partner.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <csignal>

#include "customisation/lobby/MatchServer.h"
#include "drive/Line.h"
#include "drive/SlowLine.h"

using namespace TQ_SnowboardGame;

namespace {

constexpr int kPollMilliseconds = 1;

int RecordsSent() {
    const TQWorldInfo& world = *TQWorldInfo::Instance();
    const auto* line = world.HasNetworkConnected() ? dynamic_cast<SlowLine*>(world.MultiplayerInterface()) : nullptr;
    return line ? line->RecordsSent() : 0;
}

} // namespace

Partner::Partner(const std::string& pipeIn, const std::string& pipeOut) {
    std::signal(SIGPIPE, SIG_IGN);
    // Opening a pipe waits for its other end, so both drivers must open the two in the same order.
    const bool readsFirst = pipeIn < pipeOut;
    if (readsFirst)
        m_in = open(pipeIn.c_str(), O_RDONLY);
    m_out = open(pipeOut.c_str(), O_WRONLY);
    if (!readsFirst)
        m_in = open(pipeIn.c_str(), O_RDONLY);
    if (m_in < 0 || m_out < 0)
        throw ScriptError(fmt::format("cannot open {} and {}", pipeIn, pipeOut));
}

Partner::~Partner() {
    close(m_in);
    close(m_out);
}

void Partner::Connect(float delay) {
    SlowLine& line = MatchServer::InstallClient<SlowLine>();
    line.delay = delay;
    line.awaitsMore = std::bind_front(&Partner::AwaitsMoreThan, this);
}

void Partner::FinishFrame() {
    const int sent = RecordsSent();
    const bool isThere = write(m_out, &sent, sizeof sent) > 0 && read(m_in, &m_recordsToCome, sizeof sent) > 0;
    if (!isThere)
        m_recordsToCome = 0;
}

bool Partner::AwaitsMoreThan(int recordsReceived) const {
    pollfd hangUp{.fd = m_in};
    return recordsReceived < m_recordsToCome && poll(&hangUp, 1, kPollMilliseconds) == 0;
}
