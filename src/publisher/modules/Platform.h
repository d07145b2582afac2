/*
 * Declares the platform calls together with the numeric values they share with the library. The
 * enums are part of that contract, so changing their order or numbers changes what is sent or
 * understood.
 */
#pragma once

#include <cstdint>

#include "publisher/PelluxSdk.h"

/// The native log, consent, and the library's window. Every operation is direct.
class PelluxSdk::Platform {
public:
    // Values count from 0 in this order and are cast straight from the library's answer; a new one
    // must not shift the others.
    enum class SubjectToGDPRStatus : std::uint8_t {
        Uninitialized,
        Initializing,
        InitializationError,
        NotSubjectToGDPR,
        SubjectToGDPR,
    };
    enum class InterfaceOrientationType { PortraitUp, PortraitDown, LandscapeLeft, LandscapeRight };
    // Each bit is 1 shifted by the matching InterfaceOrientationType: LandscapeLeft is 2 there and
    // 4 here.
    enum InterfaceOrientationMask : std::uint8_t {
        PortraitUp = 1,
        PortraitDown = 2,
        LandscapeLeft = 4,
        LandscapeRight = 8
    };

    static void Log(const std::string& message);
    static void LogWarning(const std::string& message);
    static void LogError(const std::string& message);

    static bool InitializeSubjectToGDPRStatus();
    static SubjectToGDPRStatus GetSubjectToGDPRStatus();
    static bool HasGDPRConsent();
    static void ShowGDPRConsentDialog();
    static void StartGDPRConsentProcess(OnGDPRConsentDelegate completion);

    static void RegisterForNotifications();
    static void SetPelluxWindowShouldAutoRotate(bool shouldAutoRotate);
    /// Takes InterfaceOrientationMask bits.
    static void SetPelluxWindowSupportedInterfaceOrientations(std::uint8_t mask);
};
