#pragma once

#include <tuple>

#include "host/device/HostDevice.h"
#include "host/native/NativeLibrary.h"
#include "publisher/PelluxSdk.h"

/// A function of PelluxApi.h, bound by its name on first use and called with its declared types.
#define PELLUX_BINDING(function) NativeFunction<decltype(function)>(PelluxSdk::DLL_NAME, #function)

/// The three ways in which the modules call the library.
namespace Binding {

/// The native form of one argument, valid while the argument and this object live.
template <class T>
struct Marshalled {
    explicit Marshalled(const T& argument) : native(argument) {}
    std::tuple<T> native;
};

template <>
struct Marshalled<std::string> {
    explicit Marshalled(const std::string& text) : native(text.c_str()) {}
    std::tuple<const char*> native;
};

template <>
struct Marshalled<std::optional<std::string>> {
    explicit Marshalled(const std::optional<std::string>& text) : native(text ? text->c_str() : nullptr) {}
    std::tuple<const char*> native;
};

template <>
struct Marshalled<PelluxSdk::Texts> {
    explicit Marshalled(const PelluxSdk::Texts& texts);
    std::vector<const char*> table; ///< ends in a null pointer
    std::tuple<PelluxTexts, int32_t> native;
};

/// Gives the zero of the result's type in the editor.
template <class Function, class... Args>
auto Direct(Function& function, const Args&... args) {
    const auto call = [&] { return std::apply(function, std::tuple_cat(Marshalled<Args>(args).native...)); };
    return HostDevice::IsEditor() ? decltype(call())() : call();
}

template <class Function, class... Args>
void Post(Function& function, const Args&... args) {
    PelluxSdk::RunOnUIThread([&function, args...] { Direct(function, args...); });
}

template <class Function, class... Args>
void PostWithResult(Function& function, PelluxSdk::OnResult onResult, const Args&... args) {
    if (HostDevice::IsEditor())
        return;
    PelluxSdk::CallNativeBoolFunction([&function, args...] { return Direct(function, args...) != 0; },
                                      std::move(onResult));
}

/// Copies and frees a text that the library returned. In the editor, gives `editorAnswer` instead.
std::optional<std::string> TakeText(char* text, const std::string& editorAnswer = "");

} // namespace Binding
