// The ground. Its light is baked into _GroundMap (builders/course/GroundMap.h); _Grain (builders/scenery/Grain.h)
// adds what is too fine for that. Keywords: MASSIF for the far slopes, SHAPED for kickers and pipes.
#include "Include/Alpine"

// The grain is a second texture read over most of the screen, which the two slowest presets cannot spare. The far
// slopes keep it, since their forests are drawn with it.
#if (!defined(ENVIRONMENTQUALITY_MIN) && !defined(ENVIRONMENTQUALITY_LOW)) || defined(MASSIF)
#define GRAINED
#endif
#if !defined(ENVIRONMENTQUALITY_MIN) && !defined(ENVIRONMENTQUALITY_LOW) && !defined(MASSIF)
#define RIMMED
#endif
#if defined(RIMMED) && !defined(ENVIRONMENTQUALITY_MED)
#define SPARKLING
#endif

varying vec4 v_uv; // on the map, then on the grain
varying vec2 v_air; // haze, rim
#ifdef SHAPED
varying vec4 v_shape; // its own exposure and openness, dye, and how much its light counts against the map's
#endif

#ifdef VERTEX

uniform vec4 _GrainSize; // metres across and along
uniform float _SnowFresnelPower;

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    v_uv = vec4(a_uv, a_uv2 / _GrainSize.xy);
    v_air = vec2(HazeAmount(world), 0.0);
#ifdef RIMMED
    vec3 view = normalize(world - _CameraPosition);
    float glare = max(dot(reflect(view, normal), normalize(_SnowSun.xyz)), 0.0);
    float grazing = max(1.0 - abs(dot(view, normal)), 0.001);
    v_air.y = pow(grazing, 2.0 * _SnowFresnelPower + 1.0) * (0.3 + glare * glare);
#endif
#ifdef SHAPED
    v_shape = vec4(0.1 + 0.8 * SnowExposure(normal) * a_color.r, 0.55 + 0.4 * normal.y, a_color.ba);
#endif
    gl_Position = ClipPosition(world);
}

#else

uniform sampler2D _GroundMap;
uniform sampler2D _Grain;
uniform vec4 _RockColor;
uniform vec4 _ForestColor;
uniform vec4 _SnowFresnelColor;
uniform float _SnowSparkleIntensity;

const vec3 kDye = vec3(0.1, 0.52, 1.0);

void main() {
    vec4 map = texture(_GroundMap, v_uv.xy);
#ifdef GRAINED
    vec4 grain = texture(_Grain, v_uv.zw) - vec4(0.5, 0.5, 0.5, 0.0);
#else
    vec4 grain = vec4(0.0);
#endif
#ifdef SHAPED
    map = mix(map, vec4(v_shape.xy, 0.0, 1.0), v_shape.w);
#endif

#ifdef MASSIF
    float relief = 0.5 * grain.g;
#else
    float relief = mix(grain.g, grain.r, map.a);
#endif
    float light = map.r * (1.0 + 0.8 * relief);
    vec3 shade = _SnowShade.rgb * (0.55 + 0.5 * map.g + 0.24 * relief);
    vec3 color = mix(shade, _SnowLit.rgb, light);

#ifdef SHAPED
    color *= mix(vec3(1.0), kDye, 0.85 * clamp(6.0 * (v_shape.z + 0.25 * grain.b) - 2.6, 0.0, 1.0));
#else
    float rock = clamp(10.0 * (map.b + 0.9 * grain.b) - 5.0, 0.0, 1.0);
    color *= mix(vec3(1.0), _RockColor.rgb * (1.0 - 0.9 * grain.b + grain.g), rock);
#endif
#ifdef MASSIF
    color = mix(color, _ForestColor.rgb * (0.8 + light + grain.g), clamp(5.0 * (0.72 * map.a + grain.b) - 2.2, 0.0, 0.9));
#endif
#ifdef RIMMED
    color += _SnowFresnelColor.rgb * (v_air.y * map.r);
#endif
#ifdef SPARKLING
    // Each crystal flashes for its own range of places of the camera.
    float flash = abs(fract(37.0 * grain.r + 0.4 * (_CameraPosition.x + _CameraPosition.z)) - 0.5);
    color += _SnowSparkleIntensity * grain.a * grain.a * flash * (0.4 + map.r);
#endif
    o_color = vec4(mix(color, _HazeColor.rgb, v_air.x), 1.0);
}

#endif
