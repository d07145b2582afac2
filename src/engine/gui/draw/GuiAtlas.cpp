/*
 * Caches rasterised glyphs and pictures and hands out the texture and the part of it to draw.
 * GlyphOf and Drawing look up a key made from the size and, on a miss, rasterise and pass the
 * image to Store, which packs small ones on shelves of a shared page and gives large ones a
 * texture of their own. Only the last page takes new images. Results point into textures owned
 * here, so BeginFrame, which may drop everything, must not run while they are still in use.
 */
#include "engine/gui/draw/GuiAtlas.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/gui/text/Font.h"
#include "engine/render/assets/Texture.h"

namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 2;
constexpr std::size_t kMostLargePixels = 24 << 20;
constexpr int kLargestPacked = 256;
constexpr int kLargestDrawing = 4096;
constexpr int kPadding = 1;
// Transparent but still white, so that filtering at a glyph's border does not mix in a dark
// colour.
constexpr Pixel kClearWhite{255, 255, 255, 0};
constexpr float kSpreadSteps = 4.0f; ///< for each pixel

/// Large sizes come in steps, so that a picture that grows smoothly is not drawn anew in every frame.
int Quantised(float pixels) {
    constexpr float kExactUpTo = 96.0f;
    constexpr float kStepsPerDoubling = 6.0f;
    if (pixels <= kExactUpTo)
        return std::max(RoundToInt(pixels), 1);
    // Six steps for each doubling, rounded up: 100 pixels has log2 6.64, goes up to 40 / 6 and
    // gives 102.
    return CeilToInt(std::exp2(std::ceil(std::log2(pixels) * kStepsPerDoubling) / kStepsPerDoubling));
}

} // namespace

void GuiAtlas::BeginFrame() {
    // Resets the sources and the white texel along with the pages, as cached pictures hold plain
    // pointers to those textures.
    if (m_pages.size() > kMostPages || m_largePixels > kMostLargePixels)
        *this = {};
}

const GuiAtlas::Glyph& GuiAtlas::GlyphOf(const Font& font, char32_t codePoint, int pixelSize, int shiftStep,
                                         float spread) {
    const int spreadSteps = RoundToInt(spread * kSpreadSteps);
    // The code point takes the upper 32 bits, the size starts at bit 16, the spread at bit 2, and
    // the shift has the lowest two, enough for its values 0 to 2. A wider range for any of them
    // needs a new layout.
    const std::uint64_t key = std::uint64_t{codePoint} << 32 | pixelSize << 16 | spreadSteps << 2 | shiftStep;
    const auto [entry, isNew] = m_glyphs[&font].try_emplace(key);
    if (isNew) {
        GlyphPicture drawn = font.Rasterise(codePoint, pixelSize, static_cast<float>(shiftStep) / kShiftSteps,
                                            static_cast<float>(spreadSteps) / kSpreadSteps);
        // Measured now, because the image is moved from below.
        const Vector2 size(drawn.image.Width(), drawn.image.Height());
        const Vector2 topLeft(drawn.left, drawn.top);
        // A blank glyph keeps an entry without a texture, so it is not rasterised again and the
        // painter can skip it. The subtraction turns its top into the bottom that a y-up rectangle
        // starts from.
        if (size.x > 0.0f && size.y > 0.0f)
            entry->second = {Store(std::move(drawn.image)), {topLeft.x, topLeft.y - size.y, size.x, size.y}};
    }
    return entry->second;
}

GuiAtlas::Source& GuiAtlas::SourceOf(const std::string& path) {
    const auto [entry, isNew] = m_sources.try_emplace(path);
    Source& source = entry->second;
    if (!isNew)
        return source;
    source.texture = Resources::Load<Texture>(path);
    if (!source.texture) {
        Log::Error("There is no image \"{}\"", path);
        source.texture = std::make_shared<Texture>(Image(1, 1));
    } else if (Resources::Locate(path + ".svg")) {
        source.svg = Resources::ReadText(path + ".svg");
    }
    return source;
}

Vector2 GuiAtlas::SizeOf(const std::string& path) {
    const Texture& texture = *SourceOf(path).texture;
    return {texture.Width(), texture.Height()};
}

GuiPicture GuiAtlas::Drawing(const std::string& path, Vector2 pixels) {
    Source& source = SourceOf(path);
    if (source.svg.empty())
        return Reduced(source, pixels.y);

    const float aspect = static_cast<float>(source.texture->Width()) / static_cast<float>(source.texture->Height());
    // The height is limited so that the longer side stays within kLargestDrawing: an image twice
    // as wide as high gets at most 2048.
    const int height = Quantised(std::min(pixels.y, kLargestDrawing / std::max(aspect, 1.0f)));
    const auto [entry, isNew] = source.byHeight.try_emplace(height);
    if (isNew) {
        // This one pixel is what gets stored if the drawing below fails, and being cached it
        // spares another attempt in the next frame.
        Image image(1, 1);
        const int width = std::max(RoundToInt(static_cast<float>(height) * aspect), 1);
        Log::Guard([&] { image = AtPlace(path, [&] { return Image::FromSvg(source.svg, width, height); }); });
        image.BleedColors();
        entry->second = Store(std::move(image));
    }
    return entry->second;
}

GuiPicture GuiAtlas::Reduced(Source& source, float height) {
    // Filtering reads two texels each way, so a picture shown at much less than its size would shimmer.
    constexpr float kHalveBelow = 0.6f;
    int fullHeight = source.texture->Height();
    int halvings = 0;
    // A texture 256 high shown at 60 goes to 128 and then 64, where it stops because 60 is above
    // 64 * 0.6.
    for (; fullHeight > 1 && height <= static_cast<float>(fullHeight) * kHalveBelow; fullHeight /= 2)
        ++halvings;
    if (halvings == 0)
        return {source.texture.get()};

    const auto [entry, isNew] = source.byHeight.try_emplace(fullHeight);
    if (isNew) {
        Image image = source.texture->GetImage().Halved();
        // The first halving is done above, so two in total leave one for this loop.
        while (--halvings > 0)
            image = image.Halved();
        entry->second = Store(std::move(image));
    }
    return entry->second;
}

GuiPicture GuiAtlas::White() {
    if (!m_white.texture) {
        m_white = Pack(Image(3, 3, Pixel{}));
        // Shrinks the area to the middle of the 3 by 3 block, so that filtering reads white
        // neighbours only.
        m_white.uv = Rect::Around(m_white.uv.Center(), {0.0f, 0.0f});
    }
    return m_white;
}

GuiPicture GuiAtlas::Store(Image image) {
    if (std::max(image.Width(), image.Height()) <= kLargestPacked)
        return Pack(image);
    m_largePixels += image.Pixels().size();
    // The reference is to the texture, not to its place in the vector, and so survives the vector
    // growing.
    Texture& texture = *m_large.emplace_back(std::make_shared<Texture>(std::move(image)));
    texture.Finish();
    return {&texture};
}

GuiPicture GuiAtlas::Pack(const Image& image) {
    // This has to come before m_pages.back() is used, since it may start a new page.
    Shelf& shelf = ShelfFor(image.Width() + kPadding, image.Height() + kPadding);
    const int left = std::exchange(shelf.used, shelf.used + image.Width() + kPadding);
    m_pages.back()->Update(left, shelf.top, image);
    const Vector4 uv = Vector4(left, shelf.top, image.Width(), image.Height()) / static_cast<float>(kPageSize);
    return {m_pages.back().get(), {uv.x, uv.y, uv.z, uv.w}};
}

GuiAtlas::Shelf& GuiAtlas::ShelfFor(int width, int height) {
    constexpr int kHeightStep = 8;
    height = (height + kHeightStep - 1) / kHeightStep * kHeightStep;
    // A shelf a little taller does: large text comes in many sizes, and a shelf for each would fill a page with air.
    const int tallest = height + height / 4 / kHeightStep * kHeightStep;
    Shelf* best = nullptr;
    for (Shelf& shelf : m_shelves) {
        if (shelf.height >= height && shelf.height <= tallest && shelf.used + width <= kPageSize &&
            (!best || shelf.height < best->height))
            best = &shelf;
    }
    if (best)
        return *best;
    // Without shelves the top is the page's end, which makes the check below start the first page.
    int top = m_shelves.empty() ? kPageSize : m_shelves.back().top + m_shelves.back().height;
    if (top + height > kPageSize) {
        if (!m_pages.empty())
            m_pages.back()->Finish(); // only the last page is written to
        m_pages.push_back(std::make_shared<Texture>(Image(kPageSize, kPageSize, kClearWhite)));
        // Shelves describe the last page alone; older ones would hand out places on the wrong
        // texture.
        m_shelves.clear();
        m_white = {}; // it moves along, so that shapes and the newest glyphs share draw calls
        top = kPadding;
    }
    return m_shelves.emplace_back(Shelf{top, height, kPadding});
}
