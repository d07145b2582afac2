#pragma once

/// Registers the builders, and the components that only built content uses.
void RegisterBuildersTypes();
