/*
 * Hands a request for a review to the store's prompt on Android; the base class has no prompt of
 * its own and throws or logs instead.
 */
#include "platform/services/TQMarketUserReview.h"

#include "host/device/StoreReview.h"
#include "platform/PlatformSupport.h"

namespace TQPlugin {

void TQMarketUserReview::Describe(TypeBuilder<TQMarketUserReview>& type) {
    type.Name("TQPlugin.TQMarketUserReview").Base<TQPluginBase>();
}

// The Android variant overrides this; on the plain base, the caller gets the exception.
void TQMarketUserReview::AskForUserReview(const std::string&, const std::string&, const std::string&) {
    throw NotImplementedError();
}

// Logs rather than throws, so the caller carries on. The Android variant inherits it unchanged.
void TQMarketUserReview::AskForUserReviewNative() {
    Log::Error("Not implemented on this platform.");
}

void TQMarketUserReviewAndroid::Describe(TypeBuilder<TQMarketUserReviewAndroid>& type) {
    type.Name("TQPlugin.TQMarketUserReviewAndroid").Base<TQMarketUserReview>();
}

void TQMarketUserReviewAndroid::AskForUserReview(const std::string& title, const std::string& message,
                                                 const std::string& /*url*/) {
    StoreReview::Ask(title, message);
}

} // namespace TQPlugin
