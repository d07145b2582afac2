#pragma once

#include <functional>
#include <string>

/// Run-time permissions by their platform names. The player's answers are kept in the preferences.
namespace HostPermissions {

inline constexpr const char* kLocation = "android.permission.ACCESS_COARSE_LOCATION";
inline constexpr const char* kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr const char* kAccounts = "android.permission.GET_ACCOUNTS";
inline constexpr const char* kPhoneState = "android.permission.READ_PHONE_STATE";

bool IsGranted(const std::string& permission);
/// True after a refusal, when asking again deserves an explanation.
bool WasRefused(const std::string& permission);

/// Asks the player unless it is granted already, and answers on a later frame.
void Request(const std::string& permission, std::function<void(bool granted)> onAnswer = {});

/// Gives the dialogs a text in the player's language, such as the one of "permission_title_location".
void SetText(const std::string& key, const std::string& text);

} // namespace HostPermissions
