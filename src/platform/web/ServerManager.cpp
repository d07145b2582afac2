/*
 * Sends requests to the web service and tracks each as a job until its reply arrives. The public
 * calls go through StartJob, which numbers and lists the job, and then hand WebClient a function
 * from Finisher. When the reply comes, that function runs the caller's callback and takes the job
 * off the list.
 */
#include "platform/web/ServerManager.h"

#include <limits>

#include "engine/core/Guid.h"
#include "engine/core/Random.h"
#include "platform/web/WebClient.h"

namespace {

/// Not from the shared generator: that one repeats with the seed, and a draw from it would change the run.
int CacheBuster() {
    // A fresh Guid seeds a local generator, so the shared one is left untouched.
    Random random(std::hash<std::string>{}(Guid::New().ToString()));
    return random.Range(0, std::numeric_limits<int>::max());
}

} // namespace

void ServerManager::Describe(TypeBuilder<ServerManager>& type) {
    type.Name("ServerManager").Base<Component>();
}

void ServerManager::OnCreate() {
    INSTANCE = this;
    GetObject().KeepAcrossScenes();
}

std::shared_ptr<ServerJob> ServerManager::UpdateLeaderBoard(const std::string& data, ServerCallback callBack,
                                                            const std::string& aLeaderboardURL, const std::string& key,
                                                            const std::string& iv) {
    return Post(data, std::move(callBack), aLeaderboardURL, key, iv);
}

int ServerManager::UpdateEmail(const std::string& data, ServerCallback callBack, const std::string& aEmailURL,
                               const std::string& key, const std::string& iv) {
    return Post(data, std::move(callBack), aEmailURL, key, iv)->JobId();
}

int ServerManager::GetUUIDCount(const std::string& aUUID, ServerCallback aCallback, const std::string& aUUIDCountURL,
                                const std::string& key, const std::string& iv) {
    return Post(aUUID, std::move(aCallback), aUUIDCountURL, key, iv)->JobId();
}

int ServerManager::GetVersion(ServerCallback callBack, const std::string& aVersionCheckURL) {
    const std::shared_ptr<ServerJob> job = StartJob(std::move(callBack));
    // An empty address stays empty instead of turning into a bare "?nocache=" query.
    const std::string url =
        aVersionCheckURL.empty() ? "" : fmt::format("{}?nocache={}", aVersionCheckURL, CacheBuster());
    WebClient::Send(*this, url, {}, Finisher(job));
    return job->JobId();
}

void ServerManager::JobDone(const std::shared_ptr<ServerJob>& job) {
    job->CleanUp();
    // The list must not own the last pointer here, nor `job` refer to one of its elements, since
    // erasing moves them; Finisher passes the pointer it captured.
    std::erase(m_jobList, job);
}

std::shared_ptr<ServerJob> ServerManager::StartJob(ServerCallback callback) {
    // Ids count up from 0 in the order of starting, so the first three jobs get 0, 1 and 2.
    const auto job = std::make_shared<ServerJob>(std::move(callback), JOB_COUNT++);
    job->StartJob();
    m_jobList.push_back(job);
    return job;
}

std::function<void(const HttpResponse&)> ServerManager::Finisher(std::shared_ptr<ServerJob> job) {
    return [this, job = std::move(job)](const HttpResponse& reply) {
        // The callback runs before JobDone, because CleanUp clears both it and the reply. The job
        // is therefore still listed while its callback runs.
        job->Finish(reply);
        JobDone(job);
    };
}

std::shared_ptr<ServerJob> ServerManager::Post(const std::string& data, ServerCallback callback, const std::string& url,
                                               const std::string& key, const std::string& iv) {
    const std::shared_ptr<ServerJob> job = StartJob(std::move(callback));
    WebClient::SendEnciphered(*this, url, {{"data", data}}, key, iv, Finisher(job));
    return job;
}
