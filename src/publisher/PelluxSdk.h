#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/sdk/PelluxApi.h"
#include "host/sdk/SdkEventNames.h"

struct PelluxConfig;

/// The only way into the publisher's native library. Each module is defined in a header of modules/.
///
/// A direct operation calls the library at once; a posted one does so on the platform's UI thread, where its result
/// callback runs too. A missing library or function throws NotSupportedError from wherever the call is made.
/// In the editor no call is made, the answer is false, 0 or "", and result callbacks are not called.
class PelluxSdk {
public:
    static constexpr const char* DLL_NAME = "pelluxsdk_core";

    class Ads;
    class Analytics;
    class Debug;
    class Events;
    class HTTP;
    class Localizations;
    class Notifications;
    class Platform;
    class Profilers;
    class RemoteConfigs;
    using SystemEvents = SdkEventNames;

    // The library calls these on a thread of its choosing.
    using OnEmitDelegate = PelluxEventCallback;
    using BoolOnEmitDelegate = PelluxRemovableCallback;
    using OnEmitWithIntPtrDelegate = PelluxContextCallback;
    using OnEmitWithContextDelegate = PelluxContextCallback;
    using OnGDPRConsentDelegate = PelluxCompletionCallback;

    using Texts = std::vector<std::string>;
    using OnResult = std::function<void(bool)>;

    /// In the editor it runs at once. An action that cannot be posted is logged and dropped.
    static void RunOnUIThread(std::function<void()> action);
    /// Runs `native` on the UI thread and hands its answer to `onResult`, which may be empty.
    static void CallNativeBoolFunction(std::function<bool()> native, OnResult onResult);

    /// Returns whether the library accepted it. Text that is not a configuration throws ContentError and changes
    /// nothing.
    static bool LoadConfig(const std::string& text);
    /// Null until a configuration has been parsed.
    static const PelluxConfig* LastLoadedConfig();

    /// Writes each text, as ASCII and with a closing NUL, into the buffer at the same place of `table`.
    static void StringArrayToPtr(std::span<char* const> table, const Texts& texts);
};
