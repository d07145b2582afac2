#pragma once

#include "platform/TQApplication.h"

namespace TQPlugin {

struct TQSocialDeepLinksData {
    /// Tries the app's link, and a second later the web's, unless an app has taken the focus by then.
    Routine OpenURL() const;

    std::string DeepURL;
    std::string WebURL;
};

/// The game's pages on social networks.
class TQDeepLinks : public TQPattern::TQSingleton<TQDeepLinks> {
public:
    static void Describe(TypeBuilder<TQDeepLinks>& type);

    /// The first links set for a platform stay.
    void SetSocialLinks(TQApplication::eSocialPlatform platform, TQSocialDeepLinksData links);
    void OpenSocialLink(TQApplication::eSocialPlatform platform);

    void OnAppFocus(bool /*focused*/) override { StopAllRoutines(); }

private:
    std::map<TQApplication::eSocialPlatform, TQSocialDeepLinksData> SocialLinksMap;
};

} // namespace TQPlugin
