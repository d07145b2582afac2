// A panorama on a sphere that is infinitely far away.
#pragma queue Sky
#pragma cull None
#pragma depthWrite false
#include "Include/Common"

varying vec2 v_uv;

#ifdef VERTEX

void main() {
    v_uv = a_uv;
    gl_Position = SkyClipPosition(a_position);
}

#else

uniform sampler2D _MainTex;

void main() {
    o_color = texture(_MainTex, v_uv);
}

#endif
