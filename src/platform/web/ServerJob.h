#pragma once

#include "platform/web/sServerResponse.h"

/// One request to the web service. It always runs to its end.
class ServerJob {
public:
    ServerJob(ServerCallback callback, int id);

    int JobId() const { return m_response.m_jobId; }
    /// Nobody is told of the reply.
    void RemoveCallBack() { m_response.m_callBack = {}; }
    void CleanUp();

private:
    friend class ServerManager;

    void StartJob();
    void Finish(const HttpResponse& reply);

    sServerResponse m_response;
};
