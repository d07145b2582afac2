#include "drive/Partner.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <thread>

#include "customisation/lobby/MatchServer.h"
#include "drive/Line.h"
#include "drive/SlowLine.h"
#include "drive/Stopping.h"

using namespace TQ_SnowboardGame;

namespace {

constexpr int kPollMilliseconds = 1;
constexpr std::chrono::milliseconds kRetry{10};

int RecordsSent() {
    const TQWorldInfo& world = *TQWorldInfo::Instance();
    const auto* line = world.HasNetworkConnected() ? dynamic_cast<SlowLine*>(world.MultiplayerInterface()) : nullptr;
    return line ? line->RecordsSent() : 0;
}

/// Opens a named pipe to write once the other driver has it open to read, or gives -1. A stop signal ends the wait,
/// which a plain open would never end, since the signals are held back.
int OpenToWrite(const std::string& pipe) {
    int opened = -1;
    while ((opened = open(pipe.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 && errno == ENXIO &&
           Stopping::Signal() == 0)
        std::this_thread::sleep_for(kRetry);
    if (opened >= 0)
        fcntl(opened, F_SETFL, fcntl(opened, F_GETFL) & ~O_NONBLOCK);
    return opened;
}

} // namespace

Partner::Partner(const std::string& pipeIn, const std::string& pipeOut) {
    std::signal(SIGPIPE, SIG_IGN);
    // Each driver opens its way in first without waiting, so that the way out of either finds a reader. Until the other
    // has opened its way out, the way in reads as neither ready nor hung up.
    m_in = open(pipeIn.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (m_in >= 0)
        m_out = OpenToWrite(pipeOut);
    if (m_in >= 0 && m_out >= 0)
        return;
    if (m_in >= 0)
        close(m_in);
    Stopping::Check();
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
    const bool isThere = write(m_out, &sent, sizeof sent) > 0 && ReadFromOther();
    if (!isThere)
        m_recordsToCome = 0;
}

bool Partner::ReadFromOther() {
    // A stop signal ends the wait for an answer too; the next frame then ends the run.
    pollfd ready[] = {{.fd = m_in, .events = POLLIN, .revents = 0},
                      {.fd = Stopping::Descriptor(), .events = POLLIN, .revents = 0}};
    while (poll(ready, 2, -1) < 0 && errno == EINTR)
        ;
    return ready[0].revents != 0 && read(m_in, &m_recordsToCome, sizeof m_recordsToCome) > 0;
}

bool Partner::AwaitsMoreThan(int recordsReceived) const {
    // The other hanging up or a stop signal ends the wait for records that the server may never bring.
    pollfd ends[] = {{.fd = m_in, .events = 0, .revents = 0},
                     {.fd = Stopping::Descriptor(), .events = POLLIN, .revents = 0}};
    return recordsReceived < m_recordsToCome && poll(ends, 2, kPollMilliseconds) == 0;
}
