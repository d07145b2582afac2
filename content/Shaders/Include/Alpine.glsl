// What the mountain's shaders share. A region's daylight sets these values on their materials.
#include "Include/Fog"

uniform vec4 _SnowSun; // towards the sun; its length makes a piste nearly fully lit
uniform vec4 _SnowLit;
uniform vec4 _SnowShade;
uniform vec4 _HazeColor;

float SnowExposure(vec3 normal) {
    return clamp(dot(normal, _SnowSun.xyz), 0.0, 1.0);
}

// The far slopes must meet the painted ranges in the same haze, even where the scene's fog is off.
float HazeAmount(vec3 world) {
    float far = 0.62 * (1.0 - exp(-distance(world, _CameraPosition) / 1500.0));
    return max(far, FogAmount(world));
}
