// Trees, rocks, buildings and crowds, painted per vertex (builders/scenery/MeshSketch.h), with crisp caps of snow.
#include "Include/Alpine"
#include "Include/Lighting"

varying vec4 v_bare; // alpha is the cover of snow
varying vec3 v_snow;

#ifdef VERTEX

uniform vec4 _WindDirectionAndSpeed;

vec3 Motion(vec3 world) {
    float gust = sin(_Time * (4.0 + _WindDirectionAndSpeed.w) - 2.3 * (world.x + world.y + world.z));
    float hop = a_uv2.y > 0.0 ? max(sin(_Time * (5.0 + 0.3 * a_uv2.y) + a_uv2.y), 0.0) : 0.0;
    return vec3(0.4, 0.25, 1.0) * a_uv2.x * gust + vec3(0.0, 0.22 * hop, 0.0);
}

// Folds the boughs between the lens and the rider back to their trunk, so that a crown never fills the picture.
vec3 MakeWay(vec3 world) {
    vec3 ahead = _CameraPosition + 2.0 * cross(_CameraRight, _CameraUp);
    vec3 trunk = ObjectToWorld(vec4(0.0, a_position.y, 0.0, 1.0));
    return mix(trunk, world, mix(0.2, 1.0, smoothstep(2.6, 5.0, distance(world, ahead))));
}

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    vec4 paint = VertexColor();
    world += Motion(world);
#ifdef INSTANCED
    world = MakeWay(world);
#endif

    vec3 bare = paint.rgb * mix(AmbientLight(normal) + SunLight(normal), vec3(1.15), a_uv.y);
    vec3 mirrored = reflect(normalize(world - _CameraPosition), normal);
    float shine = pow(max(dot(mirrored, ToSun()), 0.0), 6.0) + 0.45 * mirrored.y;
    bare += (1.0 - paint.a) * shine * _SnowLit.rgb * 0.6;
    vec3 snow = mix(_SnowShade.rgb * (0.9 + 0.14 * normal.y), _SnowLit.rgb, SnowExposure(normal));

    float haze = HazeAmount(world);
    v_bare = vec4(mix(bare, _HazeColor.rgb, haze), a_uv.x);
    v_snow = mix(snow, _HazeColor.rgb, haze);
    gl_Position = ClipPosition(world);
}

#else

void main() {
    o_color = vec4(mix(v_bare.rgb, v_snow, clamp(9.0 * v_bare.a - 4.0, 0.0, 1.0)), 1.0);
}

#endif
