/*
 * Times one request and hands its outcome to the callback, from StartJob through Finish to
 * CleanUp, which drops the reply and the callback.
 */
#include "platform/web/ServerJob.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

ServerJob::ServerJob(ServerCallback callback, int id) : m_response{.m_callBack = std::move(callback), .m_jobId = id} {}

// Comes after Finish, since a callback removed earlier would never hear of the reply.
void ServerJob::CleanUp() {
    m_response.m_requestedWWW = {};
    RemoveCallBack();
}

void ServerJob::StartJob() {
    m_response.m_startTime = Time::Now();
}

void ServerJob::Finish(const HttpResponse& reply) {
    m_response.m_requestedWWW = reply;
    m_response.m_endTime = Time::Now();
    m_response.m_responseTime = m_response.m_endTime - m_response.m_startTime;

    // A copy, since the callback may well drop itself from the job.
    const sServerResponse response = m_response;
    Log::Guard([&] { response.m_callBack(response); });
}
