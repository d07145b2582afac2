/*
 * Lets C code listen for events and emit them. C callbacks are wrapped in listeners whose return
 * value tells the event bus whether to keep them, which is how lasting, one-time and self-removing
 * listeners share one mechanism. The emitting functions all end in the one that takes both data
 * and a callback.
 */
#include "host/sdk/library/Exports.h"

using namespace PelluxCore;

namespace {

// The context and the callback pointer are stored beside the listener because a lambda cannot be
// compared; RemoveListener() must pass the same pair.
void AddContextListener(const char* event, void* context, PelluxContextCallback callback, bool isKept) {
    if (!callback) {
        return;
    }
    const auto listener = [=](const char* name, const char* data) {
        callback(context, name, data);
        return isKept;
    };
    TheSdk().events.Add(ReadText(event), listener, context, reinterpret_cast<const void*>(callback));
}

} // namespace

void Pellux_Events_AddListener(const char* event, void* context, PelluxContextCallback callback) {
    AddContextListener(event, context, callback, true);
}

void Pellux_Events_AddOneTimeListenerWithContext(const char* event, void* context, PelluxContextCallback callback) {
    AddContextListener(event, context, callback, false);
}

void Pellux_Events_RemoveListener(const char* event, void* context, PelluxContextCallback callback) {
    if (callback) {
        TheSdk().events.Remove(ReadText(event), context, reinterpret_cast<const void*>(callback));
    }
}

// Added without a context or callback to match by, since it drops itself after its first call.
void Pellux_Events_AddOneTimeListener(const char* event, PelluxEventCallback callback) {
    if (!callback) {
        return;
    }
    TheSdk().events.Add(ReadText(event), [callback](const char* name, const char* data) {
        callback(name, data);
        return false;
    });
}

// The callback returns true to be removed, the bus expects true to keep, hence the negation.
void Pellux_Events_SystemAddRemovableListener(const char* event, PelluxRemovableCallback callback) {
    if (!callback) {
        return;
    }
    TheSdk().events.Add(ReadText(event),
                        [callback](const char* name, const char* data) { return !callback(name, data); });
}

void Pellux_Events_Emit(const char* event) {
    Pellux_Events_EmitWithDataAndCallback(event, nullptr, nullptr);
}

void Pellux_Events_EmitWithData(const char* event, const char* data) {
    Pellux_Events_EmitWithDataAndCallback(event, data, nullptr);
}

void Pellux_Events_EmitWithCallback(const char* event, PelluxEventCallback onEmitted) {
    Pellux_Events_EmitWithDataAndCallback(event, nullptr, onEmitted);
}

// Both texts are copied before emitting, so onEmitted receives them intact even if a listener
// frees the originals. It runs after the listeners and the triggers that do not wait, and it gets
// an empty string where data was null.
void Pellux_Events_EmitWithDataAndCallback(const char* event, const char* data, PelluxEventCallback onEmitted) {
    const std::string name = ReadText(event);
    const std::string text = ReadText(data);
    TheSdk().Emit(name, text);
    if (onEmitted) {
        onEmitted(name.c_str(), text.c_str());
    }
}
