#pragma once

#include <csignal>
#include <sys/resource.h>

/// Makes a write beyond `bytes` fail with EFBIG, as on a nearly full disk, for as long as it lives. The signal that the
/// system sends for such a write, which would end the tests, is ignored meanwhile; both are put back as they were.
class NearlyFullDisk {
public:
    explicit NearlyFullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &m_signal);
        const rlimit nearlyFull{bytes, m_limit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &nearlyFull);
    }
    NearlyFullDisk(const NearlyFullDisk&) = delete;
    ~NearlyFullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        sigaction(SIGXFSZ, &m_signal, nullptr);
    }

private:
    rlimit m_limit{};
    struct sigaction m_signal {};
};
