/*
 * Loads fonts through FreeType and turns their characters into alpha pictures. A library system
 * reads the face list of each name on first request and keeps the font built from it, so later
 * requests share it. The font looks up each character once, remembering its face, glyph index and
 * advance, and both measuring and drawing start from that entry. Measures come from unscaled font
 * units and so hold at any size, while rasterising sets the pixel size on the shared face each
 * time.
 */
#include "engine/gui/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include "engine/scene/Engine.h"

namespace {

constexpr float kSubpixels = 64.0f;
constexpr float kFixedOne = 65536.0f;
constexpr float kMissingAdvance = 0.5f;

class FontLibrary : public System {
public:
    FontLibrary() { FT_Init_FreeType(&m_library); }
    ~FontLibrary() override {
        // Each font closes its faces as it is destroyed, which needs the library still alive, so
        // the fonts go first.
        m_fonts.clear();
        FT_Done_FreeType(m_library);
    }

    const Font& Named(std::string_view name) {
        auto found = m_fonts.find(name);
        if (found == m_fonts.end())
            found = m_fonts.try_emplace(std::string(name), m_library, FacesOf(name)).first;
        return found->second;
    }

private:
    // An unknown name gets the faces of "Body". The caller stores the font under the name asked
    // for, so the error is not logged again for it.
    static Json FacesOf(std::string_view name) {
        const Json fonts = Resources::ReadJson("GUI/Fonts");
        if (const Json* faces = fonts.Find(name))
            return *faces;
        Log::Error("GUI/Fonts.json has no font \"{}\"", name);
        return fonts.At("Body");
    }

    FT_Library m_library = nullptr;
    std::map<std::string, Font, std::less<>> m_fonts;
};

// FreeType measures outlines in 64ths of a pixel: 0.25 pixels become 16.
FT_Pos ToSubpixels(float pixels) {
    return RoundToInt(pixels * kSubpixels);
}

void Fatten(FT_Library library, FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, ToSubpixels(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph by its outer border, and frees the old one only on success. A failure
    // leaves the glyph as thin as it was.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphPicture picture{Image(static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)), glyph.left, glyph.top};
    for (int y = 0; y < picture.image.Height(); ++y) {
        // Rows are stepped by pitch, not width, because a bitmap row may be padded.
        for (int x = 0; x < picture.image.Width(); ++x)
            picture.image.At(x, y) = Pixel{.a = bitmap.buffer[y * bitmap.pitch + x]};
    }
    return picture;
}

} // namespace

const Font& Font::Named(std::string_view name) {
    return Engine::Get<FontLibrary>().Named(name);
}

Font::Font(FT_LibraryRec_* library, const Json& faces) : m_library(library) {
    for (const Json& description : faces.Items()) {
        const std::string& file = description.At("file").AsString();
        FT_Face face = nullptr;
        if (FT_New_Face(library, file.c_str(), 0, &face) != 0) {
            Log::Error("Cannot read the font {}; packages.txt lists the package that installs it", file);
            continue;
        }
        const auto number = [&](std::string_view key) {
            return description.Find(key) ? description[key].AsFloat() : 0;
        };
        m_faces.push_back({face, number("embolden"), number("slant")});
        if (m_file.empty())
            m_file = file;
    }
    // In font units, an H 1400 high in an em of 2000 gives 0.7. If it cannot be loaded, the
    // default height stays.
    if (!m_faces.empty() && FT_Load_Char(m_faces[0].face, 'H', FT_LOAD_NO_SCALE) == 0) {
        const FT_Face face = m_faces[0].face;
        m_capHeight = static_cast<float>(face->glyph->metrics.horiBearingY) / face->units_per_EM;
    }
}

Font::~Font() {
    for (const Face& face : m_faces)
        FT_Done_Face(face.face);
}

// Entries point into the face list, which must not grow once the constructor is done.
const Font::Glyph& Font::Find(char32_t codePoint) const {
    const auto [entry, isNew] = m_glyphs.try_emplace(codePoint);
    Glyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    glyph.advance = kMissingAdvance;
    if (m_faces.empty())
        return glyph;
    const auto owner =
        std::ranges::find_if(m_faces, [&](const Face& each) { return FT_Get_Char_Index(each.face, codePoint) != 0; });
    // With no owner, the first face serves with index 0, its missing-glyph shape; that index is
    // what makes Has() false.
    glyph.face = owner != m_faces.end() ? &*owner : &m_faces.front();
    const FT_Face face = glyph.face->face;
    glyph.index = FT_Get_Char_Index(face, codePoint);
    if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_SCALE) == 0)
        glyph.advance = static_cast<float>(face->glyph->metrics.horiAdvance) / face->units_per_EM;
    return glyph;
}

GlyphPicture Font::Rasterise(char32_t codePoint, int pixelSize, float shift, float spread) const {
    const Glyph& found = Find(codePoint);
    if (!found.face)
        return {};
    // Light hinting snaps only heights, so the advances measured above stay true at every size.
    const FT_Face face = found.face->face;
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0 ||
        FT_Load_Glyph(face, found.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};

    FT_Outline* outline = &face->glyph->outline;
    const FT_Pos thickening = ToSubpixels(found.face->embolden * static_cast<float>(pixelSize));
    // Shears x by height, in 16.16 fixed point: with a slant of 0.2, a point 10 pixels above the
    // baseline moves 2 to the right.
    const FT_Matrix lean{RoundToInt(kFixedOne), RoundToInt(found.face->slant * kFixedOne), 0, RoundToInt(kFixedOne)};
    FT_Outline_Embolden(outline, thickening);
    FT_Outline_Transform(outline, &lean);
    // Emboldening grows the outline rightwards and upwards, so half the thickening is taken back
    // to keep it centred.
    FT_Outline_Translate(outline, ToSubpixels(shift) - thickening / 2, -thickening / 2);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    if (spread > 0.0f)
        Fatten(m_library, glyph, spread);
    GlyphPicture picture;
    // On success the bitmap takes the outline's place in the same pointer, so the single release
    // below is right either way.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return picture;
}
