/*
 * Reaches the library's cached configuration and downloaded files. Each call runs on the caller's
 * thread, and in the editor does nothing and reports false or the editor's text. A true from
 * DownloadHTTPFile is the library's immediate answer and not the end of the download, which comes
 * as an event.
 */
#include "publisher/modules/HTTP.h"

#include "publisher/modules/Binding.h"

using namespace Binding;

namespace {

auto _IsRemotePelluxConfigCached = PELLUX_BINDING(Pellux_HTTP_IsRemotePelluxConfigCached);
auto _GetCachedRemotePelluxConfig = PELLUX_BINDING(Pellux_HTTP_GetCachedRemotePelluxConfig);
auto _LoadCachedRemotePelluxConfig = PELLUX_BINDING(Pellux_HTTP_LoadCachedRemotePelluxConfig);
auto _DownloadAndCacheRemotePelluxConfig = PELLUX_BINDING(Pellux_HTTP_DownloadAndCacheRemotePelluxConfig);
auto _DownloadHTTPFile = PELLUX_BINDING(Pellux_HTTP_DownloadHTTPFile);
auto _GetHTTPFileData = PELLUX_BINDING(Pellux_HTTP_GetHTTPFileData);

} // namespace

bool PelluxSdk::HTTP::IsRemotePelluxConfigCached() {
    return Direct(_IsRemotePelluxConfigCached);
}

std::optional<std::string> PelluxSdk::HTTP::GetCachedRemotePelluxConfig() {
    return TakeText(Direct(_GetCachedRemotePelluxConfig));
}

bool PelluxSdk::HTTP::LoadCachedRemotePelluxConfig() {
    return Direct(_LoadCachedRemotePelluxConfig);
}

void PelluxSdk::HTTP::DownloadAndCacheRemotePelluxConfig() {
    Direct(_DownloadAndCacheRemotePelluxConfig);
}

bool PelluxSdk::HTTP::DownloadHTTPFile(const std::string& aName, const std::string& aUrl,
                                       HTTPFilePersistence aPersistence) {
    // The library takes the persistence as a number, so the order of the enumerators matters: None
    // is 0, Persistent 1, PersistentAutoUpdated 2.
    return Direct(_DownloadHTTPFile, aName, aUrl, static_cast<std::int32_t>(aPersistence));
}

// The out pointers pass through unchanged for the library to fill. In the editor they are left
// untouched and the result is false, so check it before reading them.
bool PelluxSdk::HTTP::GetHttpFileData(const std::string& aName, const void** aOutData, std::int32_t* aOutDataSize) {
    return Direct(_GetHTTPFileData, aName, aOutData, aOutDataSize);
}
