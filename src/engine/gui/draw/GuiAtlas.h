#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Shapes.h"

class Font;
class Image;
class Texture;

/// A part of a texture. Without a texture it stands for plain colour.
struct GuiPicture {
    const Texture* texture = nullptr;
    Rect uv{0.0f, 0.0f, 1.0f, 1.0f}; ///< from the top left

    GuiPicture Flipped() const { return {texture, {uv.x + uv.width, uv.y, -uv.width, uv.height}}; }
};

/// Rasterises glyphs and drawings at the sizes asked for, and packs the small ones into shared pages so that a screen
/// takes few draw calls. What it gives is good until the next BeginFrame.
class GuiAtlas {
public:
    struct Glyph {
        GuiPicture picture;
        Rect pixels; ///< about the pen, y up
    };
    static constexpr int kShiftSteps = 3;

    /// Starts afresh when old sizes have piled up.
    void BeginFrame();

    /// `shiftStep` is in kShiftSteps-ths of a pixel, and `spread` in pixels.
    const Glyph& GlyphOf(const Font& font, char32_t codePoint, int pixelSize, int shiftStep, float spread);
    /// Of the file as authored. A missing one is logged once and drawn as nothing.
    Vector2 SizeOf(const std::string& path);
    /// An SVG file is drawn anew to be about that many pixels; any other texture is halved while that helps.
    GuiPicture Drawing(const std::string& path, Vector2 pixels);
    /// One white texel.
    GuiPicture White();

private:
    struct Source {
        std::shared_ptr<Texture> texture;
        std::string svg;
        std::map<int, GuiPicture> byHeight;
    };
    struct Shelf {
        int top;
        int height;
        int used;
    };

    Source& SourceOf(const std::string& path);
    GuiPicture Reduced(Source& source, float height);
    GuiPicture Store(Image image);
    GuiPicture Pack(const Image& image);
    Shelf& ShelfFor(int width, int height);

    std::vector<std::shared_ptr<Texture>> m_pages;
    std::vector<Shelf> m_shelves; ///< of the last page
    std::vector<std::shared_ptr<Texture>> m_large;
    std::size_t m_largePixels = 0;
    std::unordered_map<const Font*, std::unordered_map<std::uint64_t, Glyph>> m_glyphs;
    std::unordered_map<std::string, Source> m_sources;
    GuiPicture m_white;
};
