/*
 * Writes an outfit's values into the text of an SVG template and wraps the result in a texture
 * that is painted from it. The outfit's own entries are merged over the default ones first, so
 * FillBlanks sees a single set of values.
 */
#include "builders/rider/OutfitTexture.h"

#include "engine/core/Resources.h"
#include "engine/core/Text.h"
#include "engine/render/assets/Texture.h"

namespace {

constexpr int kSize = 512;

/// What is inside the root element.
std::string ReadPrint(const std::string& name) {
    // The first '>' is taken as the end of the root tag, so nothing with a '>' may come before it.
    const std::string svg = Resources::ReadText("Riders/Prints/" + name + ".svg");
    const std::size_t begin = svg.find('>') + 1;
    return svg.substr(begin, svg.rfind("</svg>") - begin);
}

// Drawings go in first, so that the second pass also fills the blanks they bring along. Any '{'
// left after that is an error, so neither template nor drawings can use braces for anything else.
std::string FillBlanks(std::string svg, const Json& outfit) {
    for (const auto& [blank, value] : outfit.Entries()) {
        if (value.AsString().starts_with('@'))
            svg = ReplaceAll(svg, "{" + blank + "}", ReadPrint(value.AsString().substr(1)));
    }
    for (const auto& [blank, value] : outfit.Entries())
        svg = ReplaceAll(svg, "{" + blank + "}", value.AsString());

    if (const std::size_t open = svg.find('{'); open != std::string::npos)
        throw ContentError("nothing fills " + svg.substr(open, svg.find('}', open) - open + 1));
    return svg;
}

} // namespace

std::shared_ptr<Texture> BuildOutfitTexture(const std::string& id) {
    const Json outfits = Resources::ReadJson("Riders/Outfits");
    const Json* own = outfits.Find(id);
    if (!own)
        return nullptr;
    Json outfit = outfits.At("default");
    outfit.Merge(*own);

    const std::string svg = FillBlanks(Resources::ReadText("Riders/Outfit.svg"), outfit);
    const auto paint = [svg] { return Image::FromSvg(svg, kSize, kSize); };
    return std::make_shared<Texture>(kSize, kSize, paint, TextureOptions{.mipmaps = true});
}
