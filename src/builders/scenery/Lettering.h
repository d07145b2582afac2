#pragma once

#include <string_view>

class MeshSketch;

/// Adds slanted capitals, centred on the origin, that read from the -z side. They are flat when `depth` is 0.
/// Throws ContentError for a character that Scenery/Lettering lacks.
void SketchText(MeshSketch& sketch, std::string_view text, float height, float depth);
