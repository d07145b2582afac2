#pragma once

#include "host/sdk/SdkEventNames.h"
#include "host/sdk/library/Ads.h"
#include "host/sdk/library/Consent.h"
#include "host/sdk/library/DebugWindow.h"
#include "host/sdk/library/EventBus.h"
#include "host/sdk/library/FileCache.h"
#include "host/sdk/library/Journal.h"
#include "host/sdk/library/RemoteValues.h"

namespace PelluxCore {

using Event = SdkEventNames;

/// The state behind the C functions: the modules, and what they share. Main thread only.
class Sdk {
public:
    explicit Sdk(SdkHost& attachedHost);

    bool LoadConfig(const std::string& json);

    /// Calls the event's listeners, then runs its triggers.
    void Emit(const std::string& event, const std::string& data = "");
    void EmitLater(std::string event, std::string data = "");

    /// In the host's language, else in English.
    std::optional<std::string> FindText(const std::string& key) const;
    std::string Text(const std::string& key) const { return FindText(key).value_or(key); }

    SdkHost& host;
    Config config;
    Storage storage;
    EventBus events;
    Journal journal{storage};
    Ads ads{*this};
    FileCache files{*this};
    RemoteValues remoteValues{*this};
    Consent consent{*this};
    DebugWindow debugWindow{*this};
    bool areNotificationsReady = false;

private:
    void RunTrigger(const Trigger& trigger);
    void RunAction(const std::string& action);
};

} // namespace PelluxCore
