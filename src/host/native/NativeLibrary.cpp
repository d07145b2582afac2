#include "host/native/NativeLibrary.h"

#include <dlfcn.h>

#include <map>

#include <fmt/core.h>

#include "engine/core/Files.h"
#include "host/HostFaults.h"
#include "host/sdk/LocalSdkHost.h"

namespace {

/// Null when it cannot be opened.
void* OpenLibrary(const std::string& name) {
    static std::map<std::string, void*> opened;
    void*& library = opened[name];
    if (library)
        return library;

    library = dlopen(fmt::format("{}/../lib/lib{}.so", Files::ProgramFolder(), name).c_str(), RTLD_NOW | RTLD_LOCAL);
    if (void* attach = library ? dlsym(library, "PelluxHost_Attach") : nullptr)
        reinterpret_cast<decltype(PelluxHost_Attach)*>(attach)(&LocalSdkHost::Instance());
    return library;
}

} // namespace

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
