#pragma once

namespace TQ_GameplayFramework {

/// A fix for a fault of some engine version or device. Making one applies it, if it is still called for.
class TQEngineWorkaround {
public:
    enum class eWorkaroundState { Active, Disabled, Obsolete };

    virtual ~TQEngineWorkaround() = default;

    virtual eWorkaroundState GetWorkaroundState() const = 0;
    virtual void PerformWorkaround() = 0;

protected:
    /// For the constructor of each final class, where the virtuals are its own. Logs the decision and never throws.
    void ApplyIfActive();
};

} // namespace TQ_GameplayFramework
