/*
 * Sets render state fields from the words in shader and material files. Choose turns a word into
 * an enum value by its position in a list, and throws ContentError for a word that is not there.
 * Set is applied one name at a time to a state that already has values, so the order of calls
 * matters.
 */
#include "engine/render/assets/RenderState.h"

#include <fmt/core.h>

#include "engine/core/Asset.h"

namespace {

/// `names` are in the order of the type's values.
template <class T>
T Choose(std::string_view value, std::initializer_list<std::string_view> names) {
    // The match is exact, capitals included. "None" stands at position 2 for cull and so becomes
    // CullMode::None; reordering an enum means reordering its list here.
    const auto found = std::ranges::find(names, value);
    if (found == names.end())
        throw ContentError(fmt::format("\"{}\" is not a value of this render state", value));
    return static_cast<T>(found - names.begin());
}

bool ChooseFlag(std::string_view value) {
    return Choose<bool>(value, {"false", "true"});
}

} // namespace

void RenderState::Set(std::string_view name, std::string_view value) {
    if (name == "blend") {
        blend = Choose<BlendMode>(value, {"Opaque", "Alpha", "Additive", "Multiply", "Premultiplied"});
        // Overwrites both fields whatever they held. "blend" Alpha and then "depthWrite" true
        // keeps depth writes on; the other way round they end up off.
        depthWrite = blend == BlendMode::Opaque;
        queue = blend == BlendMode::Opaque ? RenderQueue::Opaque : RenderQueue::Transparent;
    } else if (name == "queue") {
        queue = Choose<RenderQueue>(value, {"Opaque", "Cutout", "Sky", "Decal", "Transparent", "Overlay"});
    } else if (name == "cull") {
        cull = Choose<CullMode>(value, {"Back", "Front", "None"});
    } else if (name == "depthTest") {
        depthTest = ChooseFlag(value);
    } else if (name == "depthWrite") {
        depthWrite = ChooseFlag(value);
    } else if (name == "depthBias") {
        depthBias = ChooseFlag(value);
    } else {
        throw ContentError(fmt::format("there is no render state \"{}\"", name));
    }
}
