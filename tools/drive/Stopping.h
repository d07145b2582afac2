#pragma once

#include <string>

/// SIGTERM and SIGINT end the driver as a failed line does, so that what it has made is removed on the way out. A
/// wait for the script's next line ends too; an ignored SIGINT, as a shell leaves it for a job in the background,
/// stays ignored.
namespace Stopping {

void Listen();
/// The signal that asked the driver to stop, or 0.
int Signal();
/// Such as "stopped by SIGTERM".
std::string Reason();
/// Throws a ScriptError once a signal has asked the driver to stop.
void Check();

} // namespace Stopping
