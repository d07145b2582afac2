#pragma once

#include "engine/core/Json.h"

class Mesh;

/// The object description of a rider: the joints of Riders/Skeleton and a skin made of items from Riders/Wardrobe.
/// `figure` is {"bulk": 1.05, "wears": ["body", "parka", "helmet"]}. All riders share the skeleton, and so the clips.
Json BuildRiderModel(const Json& figure);

/// One item of the wardrobe by itself, unskinned.
std::shared_ptr<Mesh> BuildWardrobeItem(const std::string& item);
