#pragma once

#include "host/sdk/PelluxApi.h"
#include "host/sdk/library/Sdk.h"

// Shared by the files that define the C functions.
namespace PelluxCore {

/// The state made by PelluxHost_Attach().
Sdk& TheSdk();

/// An absent text reads as the empty one.
std::string ReadText(const char* text);
std::vector<std::string> ReadTexts(PelluxTexts texts, int32_t count);

/// A copy for the caller to free, or null.
char* ReturnText(const std::optional<std::string>& text);

} // namespace PelluxCore
