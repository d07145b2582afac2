// A 16:9 picture behind everything, cropped to cover the view. Draw it on Meshes/Quad.
#pragma queue Sky
#pragma cull None
#pragma depthWrite false
#include "Include/Common"

varying vec2 v_uv;

#ifdef VERTEX

void main() {
    const float pictureAspect = 16.0 / 9.0;
    mat4 rows = transpose(_WorldToClip);
    float wider = length(rows[1].xyz) / length(rows[0].xyz) / pictureAspect;
    v_uv = 0.5 + (a_uv - 0.5) * vec2(min(wider, 1.0), min(1.0 / wider, 1.0));
    // The world is drawn upside down when it goes into a texture first.
    float upright = sign(dot(rows[1].xyz, _CameraUp));
    gl_Position = vec4(a_position.xy * vec2(2.0, 2.0 * upright), 0.999999, 1.0);
}

#else

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _Tint;

void main() {
    o_color = vec4(texture(_MainTex, v_uv).rgb, 1.0) * _Tint * _Color;
}

#endif
