/*
 * Passes calls to the platform's UI thread, and loads the configuration for both the game and the
 * native library. The entry points that may lead to callbacks first create the PelluxEvents
 * instance, whose Tick runs the queued deliveries. The last parsed configuration is kept here and
 * lent out by pointer.
 */
#include "publisher/PelluxSdk.h"

#include "common/Encription.h"
#include "engine/core/Statics.h"
#include "host/UiThread.h"
#include "publisher/PelluxConfig.h"
#include "publisher/PelluxEvents.h"
#include "publisher/modules/Binding.h"

namespace {

auto _LoadConfig = PELLUX_BINDING(Pellux_LoadConfig);

std::optional<PelluxConfig> s_lastLoadedConfig;
const bool s_restoredOnReset = Statics::RestoreOnReset(s_lastLoadedConfig);

} // namespace

void PelluxSdk::RunOnUIThread(std::function<void()> action) {
    PelluxEvents::CreateInstance();
    if (HostDevice::IsEditor()) {
        // Runs outside the try block, so in the editor an exception from the action reaches the
        // caller.
        action();
        return;
    }
    try {
        UiThread::Post(std::move(action));
    } catch (const std::exception& error) {
        Log::Info("runOnUiThread exception:{}", error.what());
    }
}

void PelluxSdk::CallNativeBoolFunction(std::function<bool()> native, OnResult onResult) {
    RunOnUIThread([native = std::move(native), onResult = std::move(onResult)] {
        const bool result = native();
        // Calling an empty std::function would throw.
        if (onResult)
            onResult(result);
    });
}

bool PelluxSdk::LoadConfig(const std::string& text) {
    PelluxEvents::CreateInstance();
    // Assigned only once Load has returned, so a throw keeps the previous configuration. It stays
    // replaced even if the library then answers false. In the editor the answer is true without
    // asking the library.
    s_lastLoadedConfig = PelluxConfig::Load(text);
    return HostDevice::IsEditor() || Binding::Direct(_LoadConfig, text);
}

const PelluxConfig* PelluxSdk::LastLoadedConfig() {
    // Points into s_lastLoadedConfig, so the next LoadConfig changes what it shows; do not keep
    // references into its lists across that call.
    return s_lastLoadedConfig ? &*s_lastLoadedConfig : nullptr;
}

void PelluxSdk::StringArrayToPtr(std::span<char* const> table, const Texts& texts) {
    // Stops at the shorter of the two, leaving surplus buffers untouched and surplus texts
    // unwritten.
    for (std::size_t index = 0; index < std::min(table.size(), texts.size()); ++index) {
        const std::string ascii = Encription::ToAscii(texts[index]);
        // The extra one is the closing NUL: three characters copy four bytes. Each buffer must
        // have room for that.
        std::copy_n(ascii.c_str(), ascii.size() + 1, table[index]);
    }
}
