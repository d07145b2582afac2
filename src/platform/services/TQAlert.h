#pragma once

#include "platform/PlatformSupport.h"
#include "platform/TQPluginBase.h"

namespace TQPlugin {

/// The interface of a native alert. No platform has one: every operation throws NotImplementedError.
class TQAlert : public TQPluginBase {
public:
    static void Describe(TypeBuilder<TQAlert>& type) { type.Name("TQPlugin.TQAlert").Base<TQPluginBase>(); }

    /// Would carry the text of the button.
    Event<const std::string&>& alertButtonClickedEvent() { throw NotImplementedError(); }

    void showAlertWithTitleMessageAndButton(const std::string& title, const std::string& message,
                                            const std::string& button) {
        showAlertWithTitleMessageAndButton(title, message, std::vector{button});
    }
    void showAlertWithTitleMessageAndButton(const std::string& /*title*/, const std::string& /*message*/,
                                            const std::vector<std::string>& /*buttons*/) {
        throw NotImplementedError();
    }
};

} // namespace TQPlugin
