/*
 * Declares static calls only; the class itself keeps no notification state.
 */
#pragma once

#include "publisher/PelluxSdk.h"

/// Every operation is direct.
class PelluxSdk::Notifications {
public:
    static bool Initialize();
    static bool IsReady();
    static void Disable();
    static void SetTag(const std::string& tag);
};
