#pragma once

#include "engine/scene/Component.h"

namespace TQPlugin {

/// The base of every platform service. A family's base class holds what works everywhere and answers the rest with
/// EmptyMethod; the variant for the platform fills that in.
class TQPluginBase : public Component {
public:
    static void Describe(TypeBuilder<TQPluginBase>& type);

    /// An override must call this one, or ValidateDependencies.
    void OnCreate() override { ValidateDependencies(); }
    virtual bool IsImplemented() const { return false; }
    virtual std::vector<const Type*> GetDependencies() const { return {}; }

    /// Throws std::logic_error when the creation step did not run.
    void CheckValidateDependencies() const;

protected:
    void ValidateDependencies() { m_hasValidatedDependencies = true; }
    static void EmptyMethod();
    void LogInitialized() const;

private:
    bool m_hasValidatedDependencies = false;
};

} // namespace TQPlugin
