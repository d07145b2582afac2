/*
 * Shows or hides the loading spinner and can close it after a delay. SetActivityViewEnabled
 * records the start time and the delay, then calls the virtual Impl. Tick hides the spinner once
 * the delay has run out, unless the Impl has cleared the delay, as the Android one does.
 */
#include "platform/services/TQActivityView.h"

#include "platform/PlatformSupport.h"
#include "platform/device/TQEtcetera.h"

namespace TQPlugin {

void TQActivityView::Describe(TypeBuilder<TQActivityView>& type) {
    type.Name("TQPlugin.TQActivityView").Base<TQPluginBase>();
}

void TQActivityView::SetActivityViewEnabled(bool enabled, float autoCloseDelay) {
    Log::Info("TQActivityView::SetActivityViewEnabled::aIsEnabled:{}::aAutoCloseDelay:{}", BoolText(enabled),
              autoCloseDelay);
    // Stored before the Impl call, so that an override can still clear the delay.
    m_lastActiveTime = Time::Unscaled();
    m_autoCloseDelay = autoCloseDelay;
    SetActivityViewEnabledImpl(enabled, autoCloseDelay);
}

void TQActivityView::Tick() {
    // With a delay of 3 set at time 10, the first tick past 13 closes the spinner; the 0 passed
    // then keeps later ticks from closing it again.
    if (m_autoCloseDelay != 0.0f && Time::Unscaled() > m_lastActiveTime + m_autoCloseDelay) {
        Log::Info("TQActivityView::AutoClose");
        SetActivityViewEnabled(false, 0.0f);
    }
}

void TQActivityViewAndroid::Describe(TypeBuilder<TQActivityViewAndroid>& type) {
    type.Name("TQPlugin.TQActivityViewAndroid").Base<TQActivityView>();
}

void TQActivityViewAndroid::SetActivityViewEnabledImpl(bool enabled, float autoCloseDelay) {
    Log::Info("TQActivityViewAndroid::SetActivityViewEnabledImpl::aIsEnabled:{}", BoolText(enabled));
    // Keeps Tick from counting as well, since the device is given the delay itself.
    m_autoCloseDelay = 0.0f;
    // The device takes whole milliseconds: 2.5 seconds becomes 2500.
    TQEtcetera::SetActivitySpinnerVisible(enabled, "Loading...", RoundToInt(autoCloseDelay * 1000.0f));
}

} // namespace TQPlugin
