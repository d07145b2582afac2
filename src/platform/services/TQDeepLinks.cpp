/*
 * Keeps one pair of links for each social platform and opens them in a routine: the app's link
 * first, then the web's if the game still has the focus after a wait.
 */
#include "platform/services/TQDeepLinks.h"

namespace TQPlugin {
namespace {

constexpr float kAppLaunchSeconds = 1.0f;

} // namespace

// The routine goes on using this object after the wait, so the map entry must outlive it; entries
// are never removed, and a std::map does not move them.
Routine TQSocialDeepLinksData::OpenURL() const {
    TQApplication::OpenURL(DeepURL);
    co_await Wait::Seconds(kAppLaunchSeconds);
    // Still having the focus means that no app came up. A change of focus during the wait also
    // ends the routine, through OnAppFocus.
    if (Engine::IsFocused())
        TQApplication::OpenURL(WebURL);
}

void TQDeepLinks::Describe(TypeBuilder<TQDeepLinks>& type) {
    type.Name("TQPlugin.TQDeepLinks").Base<Component>();
}

void TQDeepLinks::SetSocialLinks(TQApplication::eSocialPlatform platform, TQSocialDeepLinksData links) {
    if (!SocialLinksMap.emplace(platform, std::move(links)).second)
        Log::Error("Platform deep links already loaded.{}", EnumToString(platform));
}

void TQDeepLinks::OpenSocialLink(TQApplication::eSocialPlatform platform) {
    const auto links = SocialLinksMap.find(platform);
    if (links == SocialLinksMap.end())
        Log::Error("There are no deep links loaded for platform : {}", EnumToString(platform));
    else
        StartRoutine(links->second.OpenURL());
}

} // namespace TQPlugin
