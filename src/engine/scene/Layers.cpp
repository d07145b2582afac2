/*
 * Turns layer names into numbers and masks, for code and for content. The table of names is read
 * when one is first looked up and then kept; plain numbers do not need it.
 */
#include "engine/scene/Layers.h"

#include <map>

#include "engine/core/Reflection.h"
#include "engine/core/Statics.h"

namespace {

struct LayerNames : Asset {
    static std::shared_ptr<LayerNames> FromJson(const Json& json) {
        auto names = std::make_shared<LayerNames>();
        // AsInt insists on a number here: a name would lead back to Index, which needs the very
        // table being read.
        for (const auto& [name, index] : json.Entries())
            names->indices[name] = Layers::FromJson(index.AsInt());
        return names;
    }

    std::map<std::string, int, std::less<>> indices;
};

/// Loaded on first use.
std::shared_ptr<const LayerNames> s_names;
const bool s_restoredOnReset = Statics::RestoreOnReset(s_names);

} // namespace

int Layers::Index(std::string_view name) {
    // If loading throws, nothing is stored and the next call tries again.
    if (!s_names)
        s_names = Resources::Require<LayerNames>("Layers");
    const auto& names = s_names;
    const auto found = names->indices.find(name);
    if (found == names->indices.end())
        throw ContentError("Layers.json has no layer \"" + std::string(name) + "\"");
    return found->second;
}

int Layers::FromJson(const Json& json) {
    const int index = json.IsString() ? Index(json.AsString()) : json.AsInt();
    if (index < 0 || index >= kCount)
        throw ContentError("a layer is a number from 0 to 31");
    return index;
}

LayerMask LayerMask::Of(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (const std::string_view name : names)
        mask = mask | Only(Layers::Index(name));
    return mask;
}

// A list of two layers gives a mask of those two, and the same list under "except" the other 30.
// An empty list gives an empty mask.
LayerMask LayerMask::FromJson(const Json& json) {
    if (json == "all")
        return All();
    if (json.IsObject())
        return ~FromJson(json.At("except"));
    LayerMask mask;
    for (const Json& layer : json.Items())
        mask = mask | Only(Layers::FromJson(layer));
    return mask;
}
