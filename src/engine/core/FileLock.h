#pragma once

#include <string>

namespace Files {

/// Holds an advisory lock on the file, made with its folder if need be, for the rest of the process. The kernel lets go
/// of it when the process ends, however it ends, so the lock of a program that died keeps nobody out; a program that
/// this one starts does not inherit it. One file is held at a time: holding another lets go of the first.
/// False only when another process holds it. A file that cannot be made at all counts as held, since nothing can be
/// written beside it either, and that failure is reported where it happens.
bool HoldLock(const std::string& path);

} // namespace Files
