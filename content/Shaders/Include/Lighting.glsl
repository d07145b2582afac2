uniform vec4 _SunDirection; // the way the light travels; not always of unit length
uniform vec4 _SunColor;
uniform vec4 _AmbientColor;
uniform vec4 _BounceColor; // light thrown up by the ground
uniform float _SunVisibility; // from the light probes; 1 for renderers that do not use them

vec3 ToSun() {
    return -normalize(_SunDirection.xyz);
}

vec3 AmbientLight(vec3 normal) {
    return mix(_BounceColor.rgb, _AmbientColor.rgb, normal.y * 0.5 + 0.5);
}

// Wraps a little past the terminator, which keeps coarse meshes looking round.
vec3 SunLight(vec3 normal) {
    const float wrap = 0.2;
    return _SunColor.rgb * _SunVisibility * max((dot(normal, ToSun()) + wrap) / (1.0 + wrap), 0.0);
}
