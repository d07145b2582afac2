#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "engine/net/Http.h"

/// The thread behind Http. Destroying it abandons the exchanges that are under way.
class HttpWorker {
public:
    struct Result {
        int id = 0;
        HttpResponse response;
    };

    HttpWorker();
    ~HttpWorker();

    void Start(int id, HttpRequest request);
    std::vector<Result> TakeResults();

private:
    class Transfer;

    void Run();
    /// False when the thread is to end.
    bool AdoptRequests();
    void CollectFinished();

    void* m_multi;
    std::vector<std::unique_ptr<Transfer>> m_transfers; ///< the worker thread's alone

    std::mutex m_mutex; ///< guards the next three
    std::vector<std::pair<int, HttpRequest>> m_requests;
    std::vector<Result> m_results;
    bool m_stopping = false;

    std::thread m_thread;
};
