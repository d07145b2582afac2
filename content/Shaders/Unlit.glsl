// Texture times vertex colour times _Color, with neither light nor fog.
#include "Include/Common"

varying vec2 v_uv;
varying vec4 v_color;

#ifdef VERTEX

uniform vec4 _Color;

void main() {
    v_uv = a_uv;
    v_color = VertexColor() * _Color;
    gl_Position = ClipPosition(WorldPosition());
}

#else

uniform sampler2D _MainTex;

void main() {
    o_color = texture(_MainTex, v_uv) * v_color;
}

#endif
