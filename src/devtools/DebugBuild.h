#pragma once

/// Whether the tools that must not reach players may run: by the build's flag, or the setting "developer.debugBuild".
bool IsDebugBuild();
