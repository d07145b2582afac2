#pragma once

#include "platform/TQPluginBase.h"

namespace TQPlugin {

class TQMail : public TQPluginBase {
public:
    /// A composer never tells whether the message was sent, so nothing raises these.
    static inline Event<> OnEmailSharedSucceededEvent;
    static inline Event<const std::string&> OnEmailSharedFailedEvent;

    static void Describe(TypeBuilder<TQMail>& type) { type.Name("TQPlugin.TQMail").Base<TQPluginBase>(); }

    virtual void SharePost(const std::string& /*subject*/, const std::string& /*message*/) { EmptyMethod(); }
    virtual void ShareImagePost(const std::string& /*subject*/, const std::string& /*message*/,
                                const std::string& /*imagePath*/, const std::string& /*imageCaption*/) {
        EmptyMethod();
    }
};

class TQMailAndroid : public TQMail {
public:
    static void Describe(TypeBuilder<TQMailAndroid>& type) { type.Name("TQPlugin.TQMailAndroid").Base<TQMail>(); }

    void OnBegin() override { LogInitialized(); }
    bool IsImplemented() const override { return true; }
    /// Opens the composer, with no recipient filled in.
    void SharePost(const std::string& subject, const std::string& message) override;
};

} // namespace TQPlugin
