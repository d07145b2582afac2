/*
 * Fetches a JSON object of values, stores it on disk and applies it over the configured defaults.
 * Downloading and applying are separate steps joined by the stored file, so values fetched in one
 * run can be applied in a later one. Both steps require Initialize() first and report their
 * outcome as events.
 */
#include "host/sdk/library/RemoteValues.h"

#include "host/sdk/library/Sdk.h"

#include <utility>

namespace PelluxCore {
namespace {

constexpr const char* FILE_NAME = "remote-values.json";

} // namespace

void RemoteValues::Initialize() {
    m_isReady = true;
    m_sdk.EmitLater(Event::REMOTE_CONFIGS_Initialized);
}

// Lookups fall back to the defaults; the file on disk stays.
void RemoteValues::Disable() {
    m_isReady = false;
    m_applied.clear();
}

void RemoteValues::Download(bool applyWhenDone) {
    if (!m_isReady || m_sdk.config.remoteValuesUrl.empty()) {
        m_sdk.EmitLater(Event::REMOTE_CONFIGS_DownloadFailed);
        return;
    }
    // The write comes last in the check, so a text that fails to parse never reaches the disk.
    m_sdk.host.Fetch(m_sdk.config.remoteValuesUrl, [this, applyWhenDone](const std::optional<std::string>& json) {
        // Nonsense must not replace the last good copy.
        if (!json || !ParseValues(*json) || !m_sdk.storage.Write(FILE_NAME, *json)) {
            m_sdk.Emit(Event::REMOTE_CONFIGS_DownloadFailed);
            return;
        }
        m_sdk.Emit(Event::REMOTE_CONFIGS_Downloaded);
        if (applyWhenDone) {
            ApplyCached();
        }
    });
}

// Readiness is checked again because Disable() may have been called during the fetch. On failure
// the values applied before stay in force; on success they are replaced as a whole, not merged.
void RemoteValues::ApplyCached() {
    std::optional<TextMap> values = ParseValues(m_sdk.storage.Read(FILE_NAME).value_or(""));
    if (!m_isReady || !values) {
        m_sdk.EmitLater(Event::REMOTE_CONFIGS_ApplyFailed);
        return;
    }
    m_applied = std::move(*values);
    m_sdk.EmitLater(Event::REMOTE_CONFIGS_Applied);
}

// Works without Initialize() too, on the defaults. With a default of "red" and an applied "blue"
// it gives "blue", and "red" again after Disable(). The as_const gives both pointers the same
// type, which the braced list needs.
std::optional<std::string> RemoteValues::Find(const std::string& key) const {
    for (const TextMap* values : {&m_applied, &std::as_const(m_sdk.config.defaultRemoteValues)}) {
        if (const auto found = values->find(key); found != values->end()) {
            return found->second;
        }
    }
    return std::nullopt;
}

} // namespace PelluxCore
