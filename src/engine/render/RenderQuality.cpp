#include "engine/render/RenderQuality.h"

RenderQuality& RenderQuality::Current() {
    static RenderQuality quality;
    return quality;
}
