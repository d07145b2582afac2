// Paints the shadow map's silhouette onto the ground. It blends towards the colour of shaded snow instead of
// multiplying, so it vanishes inside the baked shadow of a tree, as a real one would.
#pragma blend Alpha
#pragma queue Decal
#pragma depthBias true
#include "Include/Common"
#include "Include/SnowShadow"

varying vec2 v_uv;
varying float v_depth;

#ifdef VERTEX

void main() {
    v_uv = a_uv;
    v_depth = a_color.r;
    gl_Position = ClipPosition(a_position);
}

#else

uniform sampler2D _ShadowTex;
uniform sampler2D _FalloffTex;
uniform vec4 _ShadowColor;
uniform float _Opacity;

float Lit(vec2 offset) {
    return texture(_ShadowTex, v_uv + offset).r;
}

void main() {
    // The penumbra widens with the distance from the rider.
    vec2 along = vec2(1.0, 0.4) * (0.003 + 0.012 * v_depth);
    vec2 across = vec2(-along.y, along.x);
    float lit = 0.25 * (Lit(along) + Lit(-along) + Lit(across) + Lit(-across));
    float strength = texture(_FalloffTex, vec2(v_depth, 0.5)).a * _Opacity;
    o_color = vec4(ShadedSnow(_ShadowColor.rgb), (1.0 - lit) * strength);
}

#endif
