#pragma once

#include "builders/course/CourseDescription.h"

/// The mountain's cross-section at one place on the way down.
struct Station {
    Vector3 centre;
    Vector2 right;            ///< level, as x and z
    float broadHeight = 0.0f; ///< the centre's height with the steps and flats smoothed away, for the far slopes
    float halfWidth = 0.0f;
    float tilt = 0.0f; ///< rise per metre to the right, which banks the turns
    SidePair banks;
    SidePair cliffs;
    SidePair forest;
};

/// Turns sections into a smooth line that runs towards +z from the origin. It goes on well beyond both ends.
class CentreLine {
public:
    static constexpr float kLeadIn = 512.0f;
    static constexpr float kLeadOut = 1024.0f;
    /// From the finish to the end of the level ground where riders stop.
    static constexpr float kRunOut = 90.0f;

    /// Throws ContentError for a line that the terrain could not follow.
    explicit CentreLine(const std::vector<Section>& sections);

    /// `along` is in metres from the start, measured on the level.
    Station At(float along) const;
    /// Where the line reaches that z.
    float AlongAtDepth(float z) const;

private:
    std::vector<Station> m_stations; ///< one a metre
};
