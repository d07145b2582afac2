#include "host/native/NativeLibrary.h"

#include <dlfcn.h>

#include <map>
#include <set>

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "engine/core/Statics.h"
#include "host/HostFaults.h"
#include "host/sdk/LocalSdkHost.h"

namespace {

std::map<std::string, void*> s_opened; ///< a library stays loaded for the rest of the run
/// Those that have been handed the host since the last reset: the next call after one starts its library afresh.
std::set<std::string> s_attached;
std::atomic<int> s_resets = 0;
const bool s_restoredOnReset = Statics::OnReset([] {
    s_attached.clear();
    ++s_resets;
});

/// Null when it cannot be opened.
void* OpenLibrary(const std::string& name) {
    void*& library = s_opened[name];
    if (!library)
        library =
            dlopen(fmt::format("{}/../lib/lib{}.so", Files::ProgramFolder(), name).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library && s_attached.insert(name).second) {
        if (void* attach = dlsym(library, "PelluxHost_Attach"))
            reinterpret_cast<decltype(PelluxHost_Attach)*>(attach)(&LocalSdkHost::Instance());
    }
    return library;
}

} // namespace

int NativeLibraryResets() {
    return s_resets;
}

void* FindNativeFunction(const std::string& library, const std::string& function) {
    void* handle = HostFaults::Happens(HostFault::LibraryMissing) ? nullptr : OpenLibrary(library);
    if (!handle)
        throw NotSupportedError(
            fmt::format("{} is not supported: the library {} cannot be opened.", function, library));
    void* address = dlsym(handle, function.c_str());
    if (!address)
        throw NotSupportedError(fmt::format("{} is not supported: the library {} lacks it.", function, library));
    return address;
}
