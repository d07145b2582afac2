// Soft sprites that thin out in the fog, and close to the lens where one would fill the screen.
// The keyword DAYLIT lights them as snow.
#pragma blend Alpha
#pragma cull None
#include "Include/Fog"
#include "Include/Lighting"
#include "Include/SnowShadow"

varying vec2 v_uv;
varying vec4 v_color;

#ifdef VERTEX

uniform vec4 _Color;
uniform vec4 _ParticleColor;

void main() {
    vec3 world = WorldPosition();
    v_uv = a_uv;
    v_color = VertexColor() * _Color;
#ifdef DAYLIT
    v_color.rgb *= mix(ShadedSnow(1.3 * _AmbientColor.rgb), _ParticleColor.rgb, _SunVisibility);
#endif
    v_color.a *= (1.0 - FogAmount(world)) * smoothstep(0.6, 2.0, distance(world, _CameraPosition));
    gl_Position = ClipPosition(world);
}

#else

uniform sampler2D _MainTex;

void main() {
    o_color = texture(_MainTex, v_uv) * v_color;
}

#endif
