/*
 * Holds the one set of quality settings, which a callback registered at static initialisation
 * returns to the defaults on reset.
 */
#include "engine/render/RenderQuality.h"

#include "engine/core/Statics.h"

namespace {

const bool s_restoredOnReset = Statics::OnReset([] { RenderQuality::Current() = {}; });

} // namespace

RenderQuality& RenderQuality::Current() {
    static RenderQuality quality;
    return quality;
}
