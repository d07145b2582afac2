// A round patch of _Color that fades to its rim: the shadow or the halo of something on show.
#pragma blend Alpha
#pragma cull None
#include "Include/Common"

varying vec2 v_place;

#ifdef VERTEX

void main() {
    v_place = a_uv * 2.0 - 1.0;
    gl_Position = ClipPosition(WorldPosition());
}

#else

uniform vec4 _Color;

void main() {
    o_color = vec4(_Color.rgb, _Color.a * (1.0 - smoothstep(0.1, 1.0, length(v_place))));
}

#endif
