// A groove in the snow. It only darkens, so it looks right in sun and in shade. The texture's red is the shade of the
// left wall, its blue that of the right wall and its green that of the floor; the vertex's red tells which wall the
// sun misses.
#pragma blend Multiply
#pragma queue Decal
#pragma cull None
#pragma depthBias true
#include "Include/Common"

varying vec2 v_uv;
varying vec3 v_weights;

#ifdef VERTEX

// Metres towards the camera. The snow that is drawn bulges here and there above the snow that is ridden.
const float PULL = 0.15;

void main() {
    v_uv = a_uv;
    v_weights = vec3(mix(0.15, 1.0, a_color.r), 0.5, mix(1.0, 0.15, a_color.r)) * a_color.a;
    gl_Position = ClipPosition(a_position + PULL * normalize(_CameraPosition - a_position));
}

#else

uniform sampler2D _MainTex;
uniform vec4 _Color;

void main() {
    float shade = dot(texture(_MainTex, v_uv).rgb, v_weights);
    o_color = vec4(mix(vec3(1.0), _Color.rgb, min(shade, 1.0)), 1.0);
}

#endif
