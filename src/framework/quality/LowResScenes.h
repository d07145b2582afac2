#pragma once

#include <string>
#include <string_view>

// Every level also loads under its name plus "_LOWRES", which is the form for devices that are short of memory.
namespace TQ_GameplayFramework {

/// The level's own name, given either form.
std::string_view WithoutLowResSuffix(std::string_view scene);

/// The form that the quality settings call for, given either.
std::string SceneForThisDevice(std::string_view scene);

} // namespace TQ_GameplayFramework
