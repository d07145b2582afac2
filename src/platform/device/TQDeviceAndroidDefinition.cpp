#include "platform/device/TQDeviceAndroidDefinition.h"

#include "engine/core/Text.h"
#include "platform/TQApplication.h"
#include "platform/device/TQEtcetera.h"
#include "platform/settings/PluginDatabase.h"

namespace TQPlugin {
namespace {

using TQDeviceAndroid = TQDeviceAndroidDefinition::TQDeviceAndroid;
using enum TQDeviceAndroidDefinition::eGraphicsApi;

constexpr int kGlEs3 = 0x30000;
constexpr int kLeastMemoryClass = 96;
constexpr int kMediumMemoryClass = 128;

constexpr int kLargeVariant = 1;
constexpr int kOneClassDown = -2;

eDeviceClass Shifted(eDeviceClass deviceClass, int by) {
    return static_cast<eDeviceClass>(static_cast<int>(deviceClass) + by);
}

eDeviceClass ForScreenSize(eDeviceClass deviceClass) {
    return TQEtcetera::isLargeDevice() ? Shifted(deviceClass, kLargeVariant) : deviceClass;
}

eDeviceClass BaseClass(const TQDeviceAndroid& device) {
    if (device.deviceType != OpenGLES2)
        return eDeviceClass::AndroidFastDevice;
    return device.memClass > kMediumMemoryClass ? eDeviceClass::AndroidMediumHighDevice
                                                : eDeviceClass::AndroidMediumDevice;
}

} // namespace

void TQDeviceAndroid::Describe(TypeBuilder<TQDeviceAndroid>& type) {
    type.Name("TQPlugin.TQDeviceAndroid");
    type.Field("name", &TQDeviceAndroid::name);
    type.Field("memClass", &TQDeviceAndroid::memClass);
    type.Field("deviceType", &TQDeviceAndroid::deviceType);
    type.Field("GPUName", &TQDeviceAndroid::GPUName);
    type.Field("RenderTargetCount", &TQDeviceAndroid::RenderTargetCount);
    type.Field("ShaderLevel", &TQDeviceAndroid::ShaderLevel);
}

std::string TQDeviceAndroid::ToString() const {
    return fmt::format("Name:{}\nMemClass:{}\nDeviceType:{}\nGPUName:{} \nRenderTargetCount:{}\nShaderLevel:{}", name,
                       memClass, EnumToString(deviceType), GPUName, RenderTargetCount, ShaderLevel);
}

void TQDeviceAndroidDefinition::Describe(TypeBuilder<TQDeviceAndroidDefinition>& type) {
    type.Name("TQPlugin.TQDeviceAndroidDefinition");
    type.Field("tqAndroidDevices", &TQDeviceAndroidDefinition::tqAndroidDevices);
}

TQDeviceAndroid TQDeviceAndroidDefinition::MeasureDevice() {
    return {.memClass = TQEtcetera::GetMemoryClass(),
            .deviceType = TQEtcetera::GetGLVersion() >= kGlEs3 ? OpenGLES3 : OpenGLES2,
            .GPUName = HostDevice::GpuName(),
            .RenderTargetCount = std::max(HostDevice::RenderTargetCount(), TQEtcetera::GetRenderTargetCount()),
            .ShaderLevel = HostDevice::ShaderLevel()};
}

bool TQDeviceAndroidDefinition::IsGPUWhiteListed(std::string_view gpuName) {
    return std::ranges::any_of(c_gpuWhiteList, [gpuName](std::string_view entry) { return Contains(gpuName, entry); });
}

eDeviceClass TQDeviceAndroidDefinition::GetDeviceClass() const {
    return LogClassOf(MeasureDevice());
}

eDeviceClass TQDeviceAndroidDefinition::GetDeviceClass(const TQDeviceAndroid& device) const {
    if (TQApplication::isEditor())
        return eDeviceClass::AndroidUltraDevice;
    if (device.memClass < kLeastMemoryClass)
        return ForScreenSize(eDeviceClass::AndroidSlowDevice);
    if (device.RenderTargetCount >= kUltraRenderTargets)
        return eDeviceClass::AndroidUltraDevice;

    const eDeviceClass deviceClass = ForScreenSize(BaseClass(device));
    const bool isHeldBack = HostDevice::ProcessorCount() <= kFewCores && !IsGPUWhiteListed(HostDevice::GpuName());
    return isHeldBack ? Shifted(deviceClass, kOneClassDown) : deviceClass;
}

bool TQDeviceAndroidDefinition::HasOverscan() const {
    return PluginDatabase::Instance()->OverscanEnabled() && TQEtcetera::IsTvBox();
}

void TQDeviceAndroidDefinition::DebugDevices() const {
    for (const TQDeviceAndroid& device : tqAndroidDevices)
        LogClassOf(device);
}

eDeviceClass TQDeviceAndroidDefinition::LogClassOf(const TQDeviceAndroid& device) const {
    const eDeviceClass deviceClass = GetDeviceClass(device);
    Log::Info("{}\nClass=>{}", device.ToString(), EnumToString(deviceClass));
    return deviceClass;
}

std::vector<TQDeviceAndroid> TQDeviceAndroidDefinition::KnownDevices() {
    return {
        {"Samsung Galaxy S3", 96, OpenGLES2, "Adreno (TM) 225", 1, 30},
        {"Samsung Galaxy S4", 128, OpenGLES3, "Adreno (TM) 320", 4, 40},
        {"Samsung Galaxy S5", 128, OpenGLES3, "Adreno (TM) 330", 4, 40},
        {"Galaxy Tab 2", 48, OpenGLES2, "PowerVR SGX 540", 4, 30},
        {"Galaxy Tab 3", 128, OpenGLES2, "Vivante GC1000", 1, 30},
        {"Xperia Z", 143, OpenGLES3, "Adreno (TM) 320", 4, 40},
        {"Nvidia Shield", 96, OpenGLES2, "NVIDIA Tegra", 8, 30},
        {"Asus Tab", 96, OpenGLES3, "Intel(R) HD Graphics for BayTrail", 4, 40},
        {"Nexus 7", 192, OpenGLES3, "Adreno (TM) 320", 4, 40},
        {"Google TV (Puck)", 128, OpenGLES3, "PowerVR Rogue G6430", 8, 50},
        {"Shield TV", 128, OpenGLES3, "NVIDIA Tegra", 8, 50},
        {"2014 Kindle Fire HD", 96, OpenGLES2, "PoverVR SGX 544", 1, 30},
        {"2014 Kindle Fire HDX", 128, OpenGLES3, "Adreno (TM) 330", 4, 40},
        {"2015 Kindle Fire", 96, OpenGLES2, "Mali-450", 1, 30},
        {"2015 Kindle Fire HD", 96, OpenGLES3, "PoverVR Rogue G6200", 8, 50},
        {"2015 Kindle Fire HDX", 96, OpenGLES3, "PoverVR Rogue G6200", 8, 50},
        {"Fire Phone", 96, OpenGLES3, "Adreno (TM) 330", 4, 40},
        {"Fire TV Stick 2014", 96, OpenGLES2, "VideoCore IV HW", 1, 30},
        {"2014 Fire TV", 96, OpenGLES2, "Adreno (TM) 320", 1, 30},
        {"2015 Fire TV", 192, OpenGLES3, "PoverVR Rogue GX6250", 8, 50},
    };
}

} // namespace TQPlugin
