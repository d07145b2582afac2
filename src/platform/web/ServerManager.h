#pragma once

#include "engine/core/Statics.h"
#include "engine/scene/Component.h"
#include "platform/web/ServerJob.h"

/// Turns each request to the web service into a numbered job. Jobs run side by side, and none is tried again: the
/// callback comes once, on a later frame, with a reply or an error, and judging it is the caller's business.
class ServerManager : public Component {
public:
    static inline Handle<ServerManager> INSTANCE;

    static void Describe(TypeBuilder<ServerManager>& type);

    void OnCreate() override;

    /// Keep the job to drop its callback with.
    std::shared_ptr<ServerJob> UpdateLeaderBoard(const std::string& data, ServerCallback callBack,
                                                 const std::string& aLeaderboardURL, const std::string& key,
                                                 const std::string& iv);
    // These return the job's id.
    int UpdateEmail(const std::string& data, ServerCallback callBack, const std::string& aEmailURL,
                    const std::string& key, const std::string& iv);
    int GetUUIDCount(const std::string& aUUID, ServerCallback aCallback, const std::string& aUUIDCountURL,
                     const std::string& key, const std::string& iv);
    int GetVersion(ServerCallback callBack, const std::string& aVersionCheckURL);

    void JobDone(const std::shared_ptr<ServerJob>& job);

private:
    std::shared_ptr<ServerJob> StartJob(ServerCallback callback);
    std::function<void(const HttpResponse&)> Finisher(std::shared_ptr<ServerJob> job);
    std::shared_ptr<ServerJob> Post(const std::string& data, ServerCallback callback, const std::string& url,
                                    const std::string& key, const std::string& iv);

    static inline int JOB_COUNT = 0;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(JOB_COUNT);

    std::vector<std::shared_ptr<ServerJob>> m_jobList; ///< those that are running
};
