#pragma once

#include <atomic>
#include <stdexcept>
#include <string>

/// A native library, or one of its functions, is not there.
class NotSupportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Opens libLIBRARY.so from the lib folder beside the program's, on first use and for good.
/// Throws NotSupportedError, which names the function.
void* FindNativeFunction(const std::string& library, const std::string& function);

/// How many times the statics have been reset. After each reset a library is handed a fresh host on its next call,
/// as in a new run of the program.
int NativeLibraryResets();

/// A C function of a native library, looked up when it is first called. A failed look-up is tried again next time.
template <class Signature>
class NativeFunction {
public:
    constexpr NativeFunction(const char* library, const char* name) : m_library(library), m_name(name) {}

    template <class... Args>
    auto operator()(Args... args) {
        if (const int resets = NativeLibraryResets(); !m_address || m_resets != resets) {
            m_address = FindNativeFunction(m_library, m_name);
            m_resets = resets;
        }
        return reinterpret_cast<Signature*>(m_address.load())(args...);
    }

private:
    const char* m_library;
    const char* m_name;
    std::atomic<void*> m_address = nullptr;
    std::atomic<int> m_resets = 0;
};
