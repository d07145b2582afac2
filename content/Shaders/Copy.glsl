#include "Include/FullScreen"

#ifdef FRAGMENT

void main() {
    o_color = texture(_MainTex, v_uv);
}

#endif
