// The vertex stage of a pass drawn by Graphics::Blit.
#pragma cull None
#pragma depthTest false
#pragma depthWrite false
#include "Include/Common"

varying vec2 v_uv;

#ifdef VERTEX

void main() {
    v_uv = a_uv;
    gl_Position = ClipPosition(a_position);
}

#else

uniform sampler2D _MainTex;
uniform vec2 _TexelSize; // of _MainTex

#endif
