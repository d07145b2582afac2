// Lays a new frame over the accumulated one. The old picture lingers towards the sides only, where the scenery
// rushes past, so the rider and the way ahead stay sharp.
#pragma blend Alpha
#include "Include/FullScreen"

#ifdef FRAGMENT

uniform float _BlurAmmount;

const vec2 SHARPEST = vec2(0.5, 0.5);

void main() {
    vec2 away = (v_uv - SHARPEST) * vec2(2.0, 1.2);
    float lingering = _BlurAmmount * smoothstep(0.25, 1.1, dot(away, away));
    o_color = vec4(texture(_MainTex, v_uv).rgb, 1.0 - lingering);
}

#endif
