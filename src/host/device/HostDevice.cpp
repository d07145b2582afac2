/*
 * Answers questions about the device by combining settings with measurements. Some facts come from
 * a setting alone, others are measured and give way to a setting above 0, and a few, such as free
 * memory and the IP address, are only measured. The graphics answers build on one another:
 * HardwareGpu decides the default GL version, and that version decides the shader level, so
 * overriding the version moves both.
 */
#include "host/device/HostDevice.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <SDL_cpuinfo.h>

#include "engine/core/Screen.h"
#include "engine/core/Settings.h"
#include "engine/render/Window.h"

namespace {

constexpr int kGlEs2 = 0x20000;
constexpr int kGlEs3 = 0x30000;
/// A phone grants an app about this share of its memory.
constexpr int kMemoryShare = 16;

/// Null without a window or with a software renderer.
const GpuFacts* HardwareGpu() {
    const Window* window = Window::Current();
    return window && !window->Gpu().isSoftware ? &window->Gpu() : nullptr;
}

/// A setting of 0 leaves the fact as measured.
int SettingOr(std::string_view name, int measured) {
    // Negative values are ignored like 0, so a setting can't force a count to zero.
    const int value = Settings::Get(name).AsInt();
    return value > 0 ? value : measured;
}

// The structure starts zeroed, so the names are empty strings if uname fails.
utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

} // namespace

bool HostDevice::IsAndroid() {
    return Settings::Get("device.platform").AsString() == "android";
}

bool HostDevice::IsEditor() {
    return Settings::Get("device.platform").AsString() == "editor";
}

std::string HostDevice::Model() {
    return Settings::Get("device.model").AsString();
}

std::string HostDevice::Manufacturer() {
    return Settings::Get("device.manufacturer").AsString();
}

std::string HostDevice::OperatingSystem() {
    const utsname names = SystemNames();
    return fmt::format("{} {}", names.sysname, names.release);
}

int HostDevice::ApiLevel() {
    return Settings::Get("device.apiLevel").AsInt();
}

bool HostDevice::IsTablet() {
    return Settings::Get("device.tablet").AsBool();
}

bool HostDevice::HasLargeScreen() {
    return Settings::Get("device.largeScreen").AsBool();
}

bool HostDevice::IsGoogleTV() {
    return Settings::Get("device.googleTv").AsBool();
}

int HostDevice::DensityDpi() {
    return RoundToInt(Screen::dpi);
}

int HostDevice::ProcessorCount() {
    return SettingOr("device.processors", SDL_GetCPUCount());
}

std::string HostDevice::ProcessorDescription() {
    return fmt::format("{}, {} cores", SystemNames().machine, ProcessorCount());
}

int HostDevice::MemoryClassMegabytes() {
    // SDL reports megabytes, so a machine with 8192 MB gives 512.
    return SettingOr("device.memoryClass", SDL_GetSystemRAM() / kMemoryShare);
}

std::int64_t HostDevice::AvailableMemoryBytes() {
    // The page count is widened before multiplying, so the product is formed in 64 bits even where
    // long has only 32.
    return static_cast<std::int64_t>(sysconf(_SC_AVPHYS_PAGES)) * sysconf(_SC_PAGESIZE);
}

bool HostDevice::HasHardwareGpu() {
    return HardwareGpu() != nullptr;
}

std::string HostDevice::GpuName() {
    // The setting wins even without a window. Otherwise a software renderer still gives its own
    // name here, and only a missing window gives "None".
    const std::string& name = Settings::Get("device.gpuName").AsString();
    if (!name.empty())
        return name;
    return Window::Current() ? Window::Current()->Gpu().renderer : "None";
}

int HostDevice::GlVersion() {
    // Only the major version matters: a setting of 3 or more gives 0x30000, and 1 or 2 gives
    // 0x20000. Unset, a hardware GPU counts as 3 and anything else as 2.
    return SettingOr("device.glMajorVersion", HardwareGpu() ? 3 : 2) >= 3 ? kGlEs3 : kGlEs2;
}

int HostDevice::RenderTargetCount() {
    return SettingOr("device.renderTargets", HardwareGpu() ? HardwareGpu()->maxRenderTargets : 1);
}

int HostDevice::ShaderLevel() {
    return GlVersion() >= kGlEs3 ? 40 : 30;
}

// Any text other than "none" or "carrier" means the local network, so a misspelt setting reads as
// connected.
NetworkReachability HostDevice::Reachability() {
    const std::string& network = Settings::Get("device.network").AsString();
    if (network == "none")
        return NetworkReachability::NotReachable;
    return network == "carrier" ? NetworkReachability::ReachableViaCarrierDataNetwork
                                : NetworkReachability::ReachableViaLocalAreaNetwork;
}

std::string HostDevice::IpAddress(bool version4) {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return "";
    // Frees the whole list on every return below. Entries point into it, so none may outlive this
    // function.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);

    const int family = version4 ? AF_INET : AF_INET6;
    const socklen_t length = version4 ? sizeof(sockaddr_in) : sizeof(sockaddr_in6);
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, so that test must come before the family is
        // read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != family || (entry->ifa_flags & IFF_LOOPBACK))
            continue;
        // NI_NUMERICHOST asks for the address as digits instead of a host name. If the conversion
        // fails, the search goes on with the next interface.
        char address[NI_MAXHOST];
        if (getnameinfo(entry->ifa_addr, length, address, sizeof address, nullptr, 0, NI_NUMERICHOST) == 0)
            return address;
    }
    return "";
}
