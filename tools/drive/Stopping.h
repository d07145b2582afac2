#pragma once

#include <string>

/// A signal that ends a session (see StopSignals) ends the driver as a failed line does, so that the career is saved as
/// quitting saves it and what the driver made is removed on the way out. A wait for the script's next line ends too.
namespace Stopping {

/// Call first in main, before any thread starts.
void Listen();
/// The signal that asked the driver to stop, or 0.
int Signal();
/// Readable once a signal has asked the driver to stop, for a wait on other descriptors too.
int Descriptor();
/// Such as "stopped by SIGTERM".
std::string Reason();
/// Throws a ScriptError once a signal has asked the driver to stop.
void Check();

} // namespace Stopping
