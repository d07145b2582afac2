#include "Include/Common"

uniform vec4 _FogColor;
uniform vec3 _FogRange; // start, 1 / length, greatest density (0 while the fog is off)

float FogAmount(vec3 world) {
    float depth = clamp((distance(world, _CameraPosition) - _FogRange.x) * _FogRange.y, 0.0, 1.0);
    return depth * (2.0 - depth) * _FogRange.z;
}

vec3 ApplyFog(vec3 color, float amount) {
    return mix(color, _FogColor.rgb, amount);
}
