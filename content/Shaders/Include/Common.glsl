// What the renderer gives every shader. docs/rendering.md describes the file format.

uniform mat4 _WorldToClip;
uniform vec3 _CameraPosition;
uniform float _Time; // game seconds

#ifdef VERTEX

layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;
layout(location = 4) in vec2 a_uv2;

uniform vec3 _CameraRight;
uniform vec3 _CameraUp;

#ifdef INSTANCED

layout(location = 5) in vec4 a_instanceRow0;
layout(location = 6) in vec4 a_instanceRow1;
layout(location = 7) in vec4 a_instanceRow2;
layout(location = 8) in vec4 a_instanceTint;

vec3 ObjectToWorld(vec4 v) {
    return vec3(dot(a_instanceRow0, v), dot(a_instanceRow1, v), dot(a_instanceRow2, v));
}

vec4 VertexColor() {
    return a_color * a_instanceTint;
}

#else

uniform mat4 _ObjectToWorld;

vec3 ObjectToWorld(vec4 v) {
    return (_ObjectToWorld * v).xyz;
}

vec4 VertexColor() {
    return a_color;
}

#endif

vec3 WorldPosition() {
    return ObjectToWorld(vec4(a_position, 1.0));
}

// Exact for uniform scales, and close enough for the mild stretches that scenery gets.
vec3 WorldNormal() {
    return normalize(ObjectToWorld(vec4(a_normal, 0.0)));
}

vec4 ClipPosition(vec3 world) {
    return _WorldToClip * vec4(world, 1.0);
}

// Where a direction lands when it is infinitely far away: behind everything, whatever the far plane.
vec4 SkyClipPosition(vec3 direction) {
    vec4 clip = _WorldToClip * vec4(direction, 0.0);
    return vec4(clip.xy, clip.w * 0.999999, clip.w);
}

#endif
