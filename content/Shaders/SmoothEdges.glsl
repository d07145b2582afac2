// Anti-aliasing after the fact: finds the direction of an edge from the brightness around a pixel and blurs along it.
#include "Include/FullScreen"

#ifdef FRAGMENT

const float LONGEST_REACH = 0.5; // pixels

void main() {
    // Pixels are shaded in squares of four. Each reads the mean at its outer corner, so the derivatives across the
    // square sum up sixteen pixels for the price of one read. Green stands in for brightness.
    vec2 pixel = vec2(dFdx(v_uv.x), dFdy(v_uv.y));
    vec2 outwards = 2.0 * fract(0.5 * gl_FragCoord.xy) - 1.0;
    outwards *= vec2(dFdx(outwards.x), dFdy(outwards.y)); // -1 where the squares start on an odd pixel
    float brightness = texture(_MainTex, v_uv + outwards * pixel).g;

    vec2 along = vec2(-dFdy(brightness), dFdx(brightness));
    vec2 size = abs(along);
    along = clamp(0.2 * along / (min(size.x, size.y) + 0.03), -LONGEST_REACH, LONGEST_REACH);
    along *= clamp(12.0 * max(size.x, size.y) - 0.4, 0.0, 1.0) * pixel;
    // A read part way to the next pixel along the edge blends the two. Reading the other side as well smooths a little
    // more, but costs a software renderer half as much again; moving a pixel along its own edge shows nowhere.
    o_color = texture(_MainTex, v_uv + along);
}

#endif
