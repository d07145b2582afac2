#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/assets/Image.h"

class Json;
struct FT_FaceRec_;
struct FT_LibraryRec_;

/// White with the glyph as its alpha. `left` and `top` lead from the pen to the picture's top left, y up.
struct GlyphPicture {
    Image image;
    int left = 0;
    int top = 0;
};

/// A list of installed faces, of which the first that has a character draws it. Measures are in ems.
class Font {
public:
    /// One of those in content/GUI/Fonts.json. An unknown name or a missing file is logged once, and the other faces
    /// serve. It lives as long as the engine.
    static const Font& Named(std::string_view name);
    /// Where the font's first face is installed; empty if it is not.
    const std::string& File() const { return m_file; }

    Font(FT_LibraryRec_* library, const Json& faces);
    ~Font();

    /// Whether any of the faces can draw it.
    bool Has(char32_t codePoint) const { return Find(codePoint).index != 0; }
    float Advance(char32_t codePoint) const { return Find(codePoint).advance; }
    float CapHeight() const { return m_capHeight; }
    /// `shift` moves it right by a part of a pixel, and `spread` fattens it by that many pixels all round.
    GlyphPicture Rasterise(char32_t codePoint, int pixelSize, float shift, float spread) const;

private:
    struct Face {
        FT_FaceRec_* face;
        float embolden; ///< ems; with `slant`, it makes a plain fallback match a bold italic
        float slant;
    };
    struct Glyph {
        const Face* face = nullptr;
        unsigned index = 0;
        float advance = 0.0f;
    };

    const Glyph& Find(char32_t codePoint) const;

    FT_LibraryRec_* m_library;
    std::vector<Face> m_faces;
    std::string m_file;
    float m_capHeight = 0.7f;
    mutable std::unordered_map<char32_t, Glyph> m_glyphs;
};
