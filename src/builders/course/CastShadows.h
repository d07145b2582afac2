#pragma once

#include "builders/course/Relief.h"

/// The shadows that things throw on the ground, from 0 for none to 1, with a value for each texel of `area`.
Grid<float> CastShadows(const Terrain& terrain, const Relief& relief, const GroundArea& area, Vector3 toSun,
                        const ShadowCasters& casters);
