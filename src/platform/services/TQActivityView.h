#pragma once

#include "platform/TQPluginBase.h"

namespace TQPlugin {

/// The system's loading spinner.
class TQActivityView : public TQPluginBase {
public:
    static void Describe(TypeBuilder<TQActivityView>& type);

    /// The delay is in unscaled seconds; with 0 the spinner stays until it is hidden.
    void SetActivityViewEnabled(bool enabled, float autoCloseDelay);
    void Tick() override;

protected:
    virtual void SetActivityViewEnabledImpl(bool /*enabled*/, float /*autoCloseDelay*/) {}

    float m_lastActiveTime = 0.0f;
    float m_autoCloseDelay = 0.0f;
};

/// Leaves counting the delay to the device.
class TQActivityViewAndroid : public TQActivityView {
public:
    static void Describe(TypeBuilder<TQActivityViewAndroid>& type);

    bool IsImplemented() const override { return true; }

protected:
    void SetActivityViewEnabledImpl(bool enabled, float autoCloseDelay) override;
};

} // namespace TQPlugin
