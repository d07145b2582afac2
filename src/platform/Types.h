#pragma once

/// Also registers those of the publisher's bridge.
void RegisterPlatformTypes();
