// A flat shape for the shadow map: black for its owner, whose materials set the brightness to 0, white for the rest.
// It multiplies, so that nothing white can punch a hole in the shadow.
#pragma blend Multiply
#pragma depthTest false
#include "Include/Common"

#ifdef VERTEX

void main() {
    gl_Position = ClipPosition(WorldPosition());
}

#else

uniform float _SilhouetteBrightness;

void main() {
    o_color = vec4(vec3(_SilhouetteBrightness), 1.0);
}

#endif
