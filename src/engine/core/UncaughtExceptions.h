#pragma once

#include <exception>

#include "engine/core/Event.h"

/// Raised on the main thread, after the error has been logged, when a callback throws and only the engine catches it.
Event<std::string_view /*sender*/, const std::exception&>& UncaughtExceptions();
