#pragma once

#include <memory>

class Mesh;

/// A twin-tip board that lies along x with its nose at -x and the middle of its deck at the origin. Deck and base both
/// show the whole texture, nose to the left.
std::shared_ptr<Mesh> BuildBoardMesh();
