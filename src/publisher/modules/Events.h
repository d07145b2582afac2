#pragma once

#include "publisher/PelluxCallback.h"
#include "publisher/PelluxSdk.h"

/// Listens to the library's named events, and emits events to it.
class PelluxSdk::Events {
public:
    // Direct. These callbacks always run on the main loop.
    static void AddListener(const std::string& event, const PelluxCallback& callback);
    static void AddOneTimeListenerWithContext(const std::string& event, const PelluxCallback& callback);
    static void RemoveListener(const std::string& event, const PelluxCallback& callback);

    // Direct. These callbacks run on the library's thread.
    static void AddOneTimeListener(const std::string& event, OnEmitDelegate callback);
    static void SystemAddRemovableListener(const std::string& event, BoolOnEmitDelegate callback);

    // Posted.
    static void Emit(const std::string& event);
    static void Emit(const std::string& event, const std::string& data);
    static void Emit(const std::string& event, OnEmitDelegate callback);
    static void Emit(const std::string& event, const std::string& data, OnEmitDelegate callback);
};
