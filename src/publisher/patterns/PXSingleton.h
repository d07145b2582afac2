#pragma once

#include "common/TQSingleton.h"

namespace Pellux::Patterns {

/// The bridge's name for a component that exists once. Its rules are the same as the game's.
template <class T>
using PXSingleton = TQPlugin::TQPattern::TQSingleton<T>;

} // namespace Pellux::Patterns
