#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Files {

bool Exists(const std::string& path);
std::optional<std::string> Read(const std::string& path);
/// Reads only a regular file, or one that a link leads to: a pipe could keep the opening waiting, and a device could
/// never end. When there are no bytes, `failure` says why, and errno keeps the cause: the system's, or
/// kNotRegularFile.
std::optional<std::string> ReadRegular(const std::string& path, std::string& failure);
/// The cause that no system call gives: the path leads to something other than a regular file.
inline constexpr int kNotRegularFile = -1;
/// A cause kept in errno, in words: the system's own, or ours for kNotRegularFile.
std::string CauseOf(int code);
/// Replaces the file all at once, making its folder if need be: after any failure or crash it holds either the old or
/// the new bytes. A symbolic link stays, and what it leads to is replaced; links in a loop fail with ELOOP. What is
/// there and is no regular file, such as a pipe or a device, is never replaced: that fails with kNotRegularFile. The
/// new file is readable by its owner only. A failure is logged, and errno keeps its cause.
[[nodiscard]] bool WriteAtomically(const std::string& path, std::string_view bytes);

/// The folder that holds the running program.
std::string ProgramFolder();

/// Where everything of the player's is kept: $XDG_DATA_HOME/zemikon unless another folder was set.
const std::string& DataFolder();
void SetDataFolder(std::string folder);

} // namespace Files
