#include "platform/device/DEVICE.h"

#include "host/device/HostDevice.h"
#include "platform/device/TQDeviceDatabase.h"
#include "platform/device/TQEtcetera.h"

using TQPlugin::TQDeviceAndroidDefinition;

namespace {

eDeviceClass TvBoxClass() {
    if (TQDeviceAndroidDefinition::MeasureDevice().RenderTargetCount >= TQDeviceAndroidDefinition::kUltraRenderTargets)
        return eDeviceClass::AndroidUltraDevice;
    return TQEtcetera::isTablet() ? eDeviceClass::AndroidFastLargeDevice : eDeviceClass::AndroidFastDevice;
}

} // namespace

void DEVICE::ProfileDevice() {
    DEVICE_CLASS = TQPlugin::TQDeviceDatabase::Instance()->deviceAndroidDefinition.GetDeviceClass();
    if (HostDevice::ProcessorCount() > TQDeviceAndroidDefinition::kFewCores && TQEtcetera::IsTvBox())
        DEVICE_CLASS = TvBoxClass();
    if (TQEtcetera::IsAmazonFireTVLite())
        DEVICE_CLASS = eDeviceClass::AndroidSlowLargeDevice;
}

bool DEVICE::IsTablet() {
    return TQEtcetera::isTablet();
}

bool DEVICE::IsLarge() {
    return TQEtcetera::isLargeDevice();
}
