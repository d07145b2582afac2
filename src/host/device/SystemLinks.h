#pragma once

#include <string>

#include "engine/core/Event.h"

/// Hands addresses to the desktop's browser and mail program, never through a shell.
/// Without a visible window nothing is launched, so tests and scripts can follow links freely.
namespace SystemLinks {

/// False, with a warning, for a text that does not begin with a scheme or that the desktop cannot open.
bool Open(const std::string& url);
bool ComposeMail(const std::string& recipient, const std::string& subject, const std::string& body);

/// Raised with each address that was opened.
Event<const std::string&>& Opened();

} // namespace SystemLinks
