#pragma once

// The panels of the popup's template, for the files of PopUpController.

#include "ui/Utils.h"
#include "ui/popup/PopUpController.h"

namespace TQ_SnowboardGame::UI {

inline constexpr std::string_view kSmallPanel = "POPUP_SMALL";
inline constexpr std::string_view kLargePanel = "POPUP_LARGE";
inline constexpr std::string_view kSplashPanel = "POPUP_SPLASH";
inline constexpr std::string_view kUpdatePanel = "POPUP_UPDATE";
inline constexpr std::string_view kInputPanel = "POPUP_SINGLE_INPUT";
inline constexpr std::string_view kRewardPanel = "POPUP_REWARD";
inline constexpr std::string_view kSignInPanel = "POPUP_SIGN_IN";
inline constexpr std::string_view kSharedButtons = "BUTTONS";

/// Long enough for the key that opened the popup to be let go.
inline constexpr float kLateHighlightSeconds = 0.2f;

template <class T>
T& PopUpController::Shown(Text name) const {
    T* part = Utils::FindPart<T>(m_panel, name);
    if (!part)
        throw ContentError(fmt::format("the popup's template has no part \"{}\"", name));
    return *part;
}

} // namespace TQ_SnowboardGame::UI
