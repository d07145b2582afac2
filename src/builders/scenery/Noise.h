#pragma once

#include "engine/core/Math.h"

/// Smooth noise in about -1..1 with features one unit across. It repeats every `period` units, a power of two.
float Noise(Vector2 point, int period = 256);
/// Octaves of Noise, each half the size and half the strength of the last.
float FractalNoise(Vector2 point, int octaves, int period = 256);
/// Sharp crests with smooth valleys between them, in about 0..1. `roughness` is each octave's share of the last.
float RidgedNoise(Vector2 point, int octaves, float roughness = 0.5f);
