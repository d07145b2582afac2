// Riders and boards: cloth lit per pixel, with a rim of sky light that lifts the figure off the snow behind it.
#include "Include/Fog"
#include "Include/Lighting"

varying vec3 v_normal;
varying vec3 v_toCamera;
varying vec3 v_shade;
varying vec2 v_uv;
varying float v_fog;

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    v_normal = WorldNormal();
    v_toCamera = normalize(_CameraPosition - world);
    v_shade = VertexColor().rgb;
    v_uv = a_uv;
    v_fog = FogAmount(world);
    gl_Position = ClipPosition(world);
}

#else

uniform sampler2D _MainTex;
uniform float _Gloss;

void main() {
    vec3 normal = normalize(v_normal);
    vec3 sun = SunLight(normal);
    float facing = max(dot(normal, v_toCamera), 0.0);

    // The snow lights a rider from all round, so the side that the camera sees is never left dark.
    const float fill = 0.18;
    vec3 light = AmbientLight(normal) * 0.85 + sun * 0.72 + fill * facing;
    float sheen = _Gloss * pow(max(dot(normal, normalize(ToSun() + v_toCamera)), 0.0), 24.0);
    float rim = 0.25 * pow(1.0 - facing, 3.0);

    vec3 color = v_shade * (texture(_MainTex, v_uv).rgb * light + sun * sheen + _AmbientColor.rgb * rim);
    o_color = vec4(ApplyFog(color, v_fog), 1.0);
}

#endif
