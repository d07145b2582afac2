#pragma once

#include <memory>

class Texture;

/// The tiling close-up of the ground, with a half for "no change": groomer lines in red, wind-blown powder in green,
/// rock and distant forest in blue. Alpha marks the crystals that sparkle.
std::shared_ptr<Texture> MakeGrain();
