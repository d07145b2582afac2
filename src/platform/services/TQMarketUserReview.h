#pragma once

#include "platform/TQPluginBase.h"

namespace TQPlugin {

/// The store's review prompt.
class TQMarketUserReview : public TQPluginBase {
public:
    static void Describe(TypeBuilder<TQMarketUserReview>& type);

    /// Throws NotImplementedError here.
    virtual void AskForUserReview(const std::string& title, const std::string& message, const std::string& url);
    virtual void AskForUserReviewNative();
};

class TQMarketUserReviewAndroid : public TQMarketUserReview {
public:
    static void Describe(TypeBuilder<TQMarketUserReviewAndroid>& type);

    bool IsImplemented() const override { return true; }
    /// The device knows its own store, so `url` is not used.
    void AskForUserReview(const std::string& title, const std::string& message, const std::string& url) override;
};

} // namespace TQPlugin
