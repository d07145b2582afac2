#pragma once

#include "engine/core/Reflection.h"
#include "platform/device/TQDeviceDefinition.h"

namespace TQPlugin {

class TQDeviceAndroidDefinition : public TQDeviceDefinition {
public:
    enum class eGraphicsApi { OpenGLES2, OpenGLES3 };
    friend EnumNames DescribeEnum(eGraphicsApi) { return NamesInOrder({"OpenGLES2", "OpenGLES3"}); }

    struct TQDeviceAndroid {
        static void Describe(TypeBuilder<TQDeviceAndroid>& type);
        std::string ToString() const;

        std::string name; ///< empty for the running device
        int memClass = 0; ///< megabytes that the system grants an app
        eGraphicsApi deviceType = eGraphicsApi::OpenGLES2;
        std::string GPUName;
        int RenderTargetCount = 0;
        int ShaderLevel = 0;
    };

    static constexpr int kUltraRenderTargets = 8;
    static constexpr int kFewCores = 2;
    /// These keep their class even beside a processor of few cores.
    static constexpr std::string_view c_gpuWhiteList[] = {"PowerVR"};

    static void Describe(TypeBuilder<TQDeviceAndroidDefinition>& type);
    static TQDeviceAndroid MeasureDevice();
    static bool IsGPUWhiteListed(std::string_view gpuName);

    eDeviceClass GetDeviceClass() const override;
    /// The screen size, the cores and the white list are always those of the running device.
    eDeviceClass GetDeviceClass(const TQDeviceAndroid& device) const;
    bool HasOverscan() const override;
    bool CanExitApplication() const override { return true; }

    /// Logs the class that each known device would get.
    void DebugDevices() const;

    std::vector<TQDeviceAndroid> tqAndroidDevices = KnownDevices();

private:
    static std::vector<TQDeviceAndroid> KnownDevices();
    eDeviceClass LogClassOf(const TQDeviceAndroid& device) const;
};

} // namespace TQPlugin
