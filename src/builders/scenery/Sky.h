#pragma once

#include "builders/scenery/Daylight.h"

class Image;
class Mesh;

/// The sky and the far ranges, which are painted into one panorama.
struct SkySettings {
    static void Describe(TypeBuilder<SkySettings>& type);

    Color zenith;
    Color middle; ///< a little above the horizon, which has the colour of the haze
    Color sunGlow;
    Color peakLight; ///< of far snow in the sun
    Color cloudLit;
    Color cloudShade;
    float cloudCover = 0.4f;
    float peakHeight = 2600.0f; ///< metres above the valleys
    float roughness = 0.5f;     ///< 0.4 gives rounded hills, 0.55 needles
    float treeLine = 900.0f;
    float volcanoHeight = 0.0f; ///< of a lone cone down the valley
    int seed = 0;
};

namespace Panorama {

inline constexpr int kWidth = 4096;
inline constexpr int kHeight = 640;

/// The painted horizon lies this many degrees below the true one, or a camera that looks down a slope would see no sky.
inline constexpr float kHorizonDip = 6.0f;

/// Most rows go to the band round the horizon. Row 0 is straight up.
float ElevationOfRow(float row);
float RowOfElevation(float degrees);
/// A level unit vector.
Vector3 HeadingOfColumn(float column);

Image Paint(const SkySettings& sky, const Daylight& daylight);
/// The sphere that wears it.
std::shared_ptr<Mesh> MakeDome();

} // namespace Panorama
