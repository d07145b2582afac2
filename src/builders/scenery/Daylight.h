#pragma once

#include "engine/core/Reflection.h"

class Material;

struct Sunlight {
    Vector3 direction; ///< towards the sun
    float exposureScale;

    /// From 0 in shade to 1 in full glare. It is scaled so that a piste is nearly lit however low the sun, which leaves
    /// room for every bump to show.
    float Exposure(Vector3 normal) const;
};

/// The time of day: where the sun stands and what it makes of snow, rock and air.
struct Daylight {
    static void Describe(TypeBuilder<Daylight>& type);

    float sunAzimuth = 120.0f; ///< degrees to the right of straight downhill
    float sunElevation = 40.0f;
    Color sun;
    Color ambient;
    Color snowLit;
    Color snowShade;
    Color rock;
    Color forest; ///< seen from afar
    Color haze;

    Vector3 ToSun() const;
    Sunlight Sun() const;
    Vector3 SnowColor(float exposure) const;

    /// A copy of a material of the mountain, with these values.
    std::shared_ptr<Material> Apply(std::string_view materialPath) const;
};
