// A soft patch under the board. It spreads and pales as _Distance, the board's height, grows.
#pragma blend Alpha
#pragma queue Decal
#pragma depthBias true
#include "Include/Common"
#include "Include/SnowShadow"

varying vec2 v_place;

#ifdef VERTEX

void main() {
    v_place = a_uv * 2.0 - 1.0;
    gl_Position = ClipPosition(WorldPosition());
}

#else

uniform vec4 _ShadowColor;
uniform float _Distance;

void main() {
    float raised = _Distance / (_Distance + 1.0);
    float radius = length(v_place * vec2(mix(1.15, 1.0, raised), 1.0));
    float cover = 1.0 - smoothstep(0.35 * (1.0 - raised), 1.0, radius);
    o_color = vec4(ShadedSnow(1.35 * _ShadowColor.rgb), cover * mix(0.9, 0.35, raised));
}

#endif
