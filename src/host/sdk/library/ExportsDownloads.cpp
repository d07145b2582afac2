/*
 * Gives C callers access to downloaded files and to remote configuration values. The SDK's own
 * configuration is a file in the cache under a fixed name: downloading it merely stores it, and a
 * separate call loads it. Remote values come from another module, which lays downloaded values
 * over defaults, and are converted here from text to the type asked for.
 */
#include "host/sdk/library/Exports.h"

#include <charconv>

using namespace PelluxCore;

namespace {

constexpr const char* REMOTE_CONFIG_FILE = "pellux_config";

// The number stays 0 when the key is absent or the text does not start with a number. Parsing
// stops at the first character that does not fit: as an int64_t, "3.7" gives 3 and "12px" gives
// 12, while " 5" gives 0 because leading spaces are not skipped.
template <typename Number>
Number RemoteNumber(const char* key) {
    const std::string text = TheSdk().remoteValues.Find(ReadText(key)).value_or("");
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

} // namespace

PelluxBool Pellux_HTTP_IsRemotePelluxConfigCached() {
    return TheSdk().files.Find(REMOTE_CONFIG_FILE) != nullptr;
}

char* Pellux_HTTP_GetCachedRemotePelluxConfig() {
    const std::string* json = TheSdk().files.Find(REMOTE_CONFIG_FILE);
    return json ? ReturnText(*json) : nullptr;
}

PelluxBool Pellux_HTTP_LoadCachedRemotePelluxConfig() {
    const std::string* json = TheSdk().files.Find(REMOTE_CONFIG_FILE);
    return json && TheSdk().LoadConfig(*json);
}

// The address comes from the configuration loaded at present. A cached copy is announced first and
// then fetched anew.
void Pellux_HTTP_DownloadAndCacheRemotePelluxConfig() {
    TheSdk().files.Download(REMOTE_CONFIG_FILE, TheSdk().config.configUrl,
                            FileCache::Persistence::PersistentAutoUpdated);
}

PelluxBool Pellux_HTTP_DownloadHTTPFile(const char* name, const char* url, int32_t persistence) {
    return TheSdk().files.Download(ReadText(name), ReadText(url), static_cast<FileCache::Persistence>(persistence));
}

// The caller gets a pointer into the cache, not a copy: it must not be freed, and a new download
// under the same name may invalidate it. On failure neither output is written.
PelluxBool Pellux_HTTP_GetHTTPFileData(const char* name, const void** outData, int32_t* outSize) {
    const std::string* content = TheSdk().files.Find(ReadText(name));
    if (!content || !outData || !outSize) {
        return false;
    }
    *outData = content->data();
    *outSize = static_cast<int32_t>(content->size());
    return true;
}

void Pellux_RemoteConfigs_Initialize() {
    TheSdk().remoteValues.Initialize();
}

PelluxBool Pellux_RemoteConfigs_IsReady() {
    return TheSdk().remoteValues.IsReady();
}

void Pellux_RemoteConfigs_Disable() {
    TheSdk().remoteValues.Disable();
}

void Pellux_RemoteConfigs_DownloadAndCacheRemoteConfig() {
    TheSdk().remoteValues.Download(false);
}

void Pellux_RemoteConfigs_ApplyCachedRemoteConfig() {
    TheSdk().remoteValues.ApplyCached();
}

void Pellux_RemoteConfigs_DownloadAndApplyRemoteConfig() {
    TheSdk().remoteValues.Download(true);
}

// Just the exact text "true" counts; "True", "1" and an absent key all give false.
PelluxBool Pellux_RemoteConfigs_GetBooleanValue(const char* key) {
    return TheSdk().remoteValues.Find(ReadText(key)) == "true";
}

int64_t Pellux_RemoteConfigs_GetLongValue(const char* key) {
    return RemoteNumber<int64_t>(key);
}

double Pellux_RemoteConfigs_GetDoubleValue(const char* key) {
    return RemoteNumber<double>(key);
}

char* Pellux_RemoteConfigs_GetStringValue(const char* key) {
    return ReturnText(TheSdk().remoteValues.Find(ReadText(key)));
}
