#pragma once

#include "host/sdk/library/Config.h"

namespace PelluxCore {

class Sdk;

/// Remote configuration: a downloaded JSON object laid over the defaults of the configuration.
class RemoteValues {
public:
    explicit RemoteValues(Sdk& sdk) : m_sdk(sdk) {}

    void Initialize();
    bool IsReady() const { return m_isReady; }
    void Disable();

    void Download(bool applyWhenDone);
    void ApplyCached();

    std::optional<std::string> Find(const std::string& key) const;

private:
    Sdk& m_sdk;
    bool m_isReady = false;
    TextMap m_applied;
};

} // namespace PelluxCore
