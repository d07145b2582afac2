/*
 * Gives the platform services their shared start-up check and log messages.
 */
#include "platform/TQPluginBase.h"

namespace TQPlugin {

void TQPluginBase::Describe(TypeBuilder<TQPluginBase>& type) {
    type.Name("TQPlugin.TQPluginBase").Base<Component>();
}

void TQPluginBase::CheckValidateDependencies() const {
    if (m_hasValidatedDependencies)
        return;
    // Name() goes to the log because the exception text is fixed and cannot tell which plugin
    // failed.
    Log::Error("{} not initialized properly.", Name());
    throw std::logic_error(
        "Plugin did not validate dependencies. A subclass has probably replaced OnCreate without calling the base.");
}

// Logs and returns normally, so calling an unsupported function is not an error for the caller.
void TQPluginBase::EmptyMethod() {
    Log::Info("This functionality is not supported by this platform.");
}

void TQPluginBase::LogInitialized() const {
    Log::Info("<color=green>{} Module Initialized!</color>", GetType().ShortName());
}

} // namespace TQPlugin
