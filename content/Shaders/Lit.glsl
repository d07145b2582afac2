// Sun, sky and fog, all worked out per vertex. Keywords: TEXTURED, CUTOUT, GLOSSY.
#include "Include/Fog"
#include "Include/Lighting"

varying vec3 v_multiply;
varying vec3 v_add;
#ifdef TEXTURED
varying vec2 v_uv;
#endif

#ifdef VERTEX

uniform vec4 _Color;
uniform vec4 _Emission;
uniform float _Gloss;

void main() {
    vec3 world = WorldPosition();
    vec3 normal = WorldNormal();
    vec3 glow = _Emission.rgb;
#ifdef GLOSSY
    vec3 halfway = normalize(ToSun() + normalize(_CameraPosition - world));
    glow += _SunColor.rgb * _Gloss * pow(max(dot(normal, halfway), 0.0), 16.0);
#endif
    float fog = FogAmount(world);
    v_multiply = VertexColor().rgb * _Color.rgb * (AmbientLight(normal) + SunLight(normal)) * (1.0 - fog);
    v_add = ApplyFog(glow, fog);
#ifdef TEXTURED
    v_uv = a_uv;
#endif
    gl_Position = ClipPosition(world);
}

#else

uniform sampler2D _MainTex;

void main() {
    vec4 surface = vec4(1.0);
#ifdef TEXTURED
    surface = texture(_MainTex, v_uv);
#endif
#ifdef CUTOUT
    if (surface.a < 0.5) discard;
#endif
    o_color = vec4(surface.rgb * v_multiply + v_add, 1.0);
}

#endif
