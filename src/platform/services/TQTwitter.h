#pragma once

#include "platform/TQPluginBase.h"

namespace TQPlugin {

/// The microblog service. It has no back end, so nothing raises its events.
class TQTwitter : public TQPluginBase {
public:
    static inline Event<> OnTwitterInitializedEvent;
    static inline Event<const std::string& /*userName*/> OnLoginSucceededEvent;
    static inline Event<const std::string& /*error*/> OnLoginFailedEvent;
    static inline Event<const Json& /*result*/> OnRequestDidFinishEvent;
    static inline Event<const std::string& /*error*/> OnRequestDidFailEvent;

    static void Describe(TypeBuilder<TQTwitter>& type) { type.Name("TQPlugin.TQTwitter").Base<TQPluginBase>(); }

    virtual void Init(const std::string& /*consumerKey*/, const std::string& /*consumerSecret*/) { EmptyMethod(); }
    virtual void Login() { EmptyMethod(); }
    virtual void Logout() { EmptyMethod(); }
    virtual bool IsLoggedIn() const { return false; }
    virtual void PostStatusUpdate(const std::string& /*message*/) { EmptyMethod(); }
    virtual void PerformImagePostRequest(const std::string& /*message*/, const std::string& /*imagePath*/) {
        EmptyMethod();
    }
};

} // namespace TQPlugin
