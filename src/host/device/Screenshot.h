#pragma once

#include <string>

namespace Screenshot {

/// Writes the next frame that is drawn to a PNG file, with each pixel `scale` times as wide and as high.
/// A relative name is taken from the data folder, and written only into it while the game holds it, as the career is.
void SaveNextFrame(const std::string& fileName, int scale);

} // namespace Screenshot
