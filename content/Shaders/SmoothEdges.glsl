// Anti-aliasing after the fact: finds the direction of an edge from the brightness around a pixel and blurs along it.
#include "Include/FullScreen"

#ifdef FRAGMENT

const float LONGEST_BLUR = 4.0; // pixels

// Green stands in for brightness.
float Brightness(vec2 offset) {
    return texture(_MainTex, v_uv + offset * _TexelSize).g;
}

void main() {
    float falling = Brightness(vec2(0.5, 0.5)) - Brightness(vec2(-0.5, -0.5));
    float rising = Brightness(vec2(0.5, -0.5)) - Brightness(vec2(-0.5, 0.5));
    vec2 along = vec2(falling - rising, -falling - rising);
    float contrast = max(abs(along.x), abs(along.y));
    along /= min(abs(along.x), abs(along.y)) + 0.03;
    along = clamp(along, -LONGEST_BLUR, LONGEST_BLUR) * smoothstep(0.03, 0.12, contrast) * 0.25 * _TexelSize;
    o_color = vec4(0.5 * (texture(_MainTex, v_uv - along).rgb + texture(_MainTex, v_uv + along).rgb), 1.0);
}

#endif
