#pragma once

#include <cstdint>
#include <string>

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

/// The facts that a phone would report about itself, taken from SDL and the window's graphics context.
/// The settings under "device" override them, which is how the tablet, TV-box and slow-device paths are run.
namespace HostDevice {

/// True unless "device.platform" says "editor" or "other": the game takes its device paths here.
bool IsAndroid();
bool IsEditor();

std::string Model();
std::string Manufacturer();
std::string OperatingSystem();
int ApiLevel();

bool IsTablet();
bool HasLargeScreen();
bool IsGoogleTV();
int DensityDpi();

int ProcessorCount();
std::string ProcessorDescription();
int MemoryClassMegabytes();
std::int64_t AvailableMemoryBytes();

/// False on a software renderer, and without a window.
bool HasHardwareGpu();
/// A software renderer, or no window at all, reports as a mid-class device whatever it claims to support.
std::string GpuName();
int GlVersion(); ///< major * 65536 + minor
int RenderTargetCount();
int ShaderLevel();

/// The local area network unless the settings say otherwise: the ads are local, and so may the web service be.
NetworkReachability Reachability();
/// Of the first interface that is not the loopback; empty when there is none.
std::string IpAddress(bool version4);

} // namespace HostDevice
