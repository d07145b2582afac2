#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Files {

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);
/// Replaces the file all at once, making its folder if need be: after any failure or crash it holds either the old or
/// the new bytes. The new file is readable by its owner only. A failure is logged, and errno keeps its cause.
[[nodiscard]] bool WriteAtomically(const std::string& path, std::string_view bytes);

/// The folder that holds the running program.
std::string ProgramFolder();

/// Where everything of the player's is kept: $XDG_DATA_HOME/zemikon unless another folder was set.
const std::string& DataFolder();
void SetDataFolder(std::string folder);

} // namespace Files
