#pragma once

#include <string_view>

#include "engine/core/Json.h"

/// What a script can see of the game, as the fields that `state` prints. Those that depend on the machine's speed are
/// FrameStats's.
Json DescribeGame();

/// Whether `field` compares with `wanted` as `operation` (=, <, > or has) says. Throws ScriptError for a comparison
/// that makes no sense.
bool Holds(const Json& field, std::string_view operation, const std::string& wanted);
