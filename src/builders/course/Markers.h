#pragma once

// The unseen things of a level, and those that the game's rules bring to life.

#include "builders/course/Site.h"

/// Letters spell their word in the order in which they are added.
void AddReward(Site& site, Reward reward, Spot spot, float height);
void AddNamedSpawn(Site& site, const Feature& spawn);
/// In a replay, crossing a gate of that width at `gate` cuts to a camera `height` above `stand`.
void AddReplayCamera(Site& site, Spot gate, float width, Spot stand, float height);

// These look at what else has been built, so they come last.

/// The start, alone and for the two sides of a match, and the places that a fallen rider is put back at.
void AddSpawnPoints(Site& site);
void AddIntro(Site& site);
void AddFinish(Site& site);
