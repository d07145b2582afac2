// A far tree: a picture that stands upright and turns to the camera.
#pragma queue Cutout
#include "Include/Alpine"

varying vec3 v_uv; // z is the haze

#ifdef VERTEX

void main() {
    vec3 foot = ObjectToWorld(vec4(0.0, 0.0, 0.0, 1.0));
    vec3 right = normalize(cross(vec3(0.0, 1.0, 0.0), foot - _CameraPosition + vec3(0.0, 0.0, 0.001)));
    float girth = length(ObjectToWorld(vec4(1.0, 0.0, 0.0, 0.0)));
    vec3 world = foot + right * girth * a_position.x + ObjectToWorld(vec4(0.0, a_position.y, 0.0, 0.0));
    v_uv = vec3(a_uv, HazeAmount(foot));
    gl_Position = ClipPosition(world);
}

#else

uniform sampler2D _MainTex;

void main() {
    vec4 picture = texture(_MainTex, v_uv.xy);
    if (picture.a < 0.42) discard;
    o_color = vec4(mix(picture.rgb, _HazeColor.rgb, v_uv.z), 1.0);
}

#endif
