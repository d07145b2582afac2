/*
 * Turns encoded pictures into 32-bit RGBA pixels and back through SDL surfaces, and fills in
 * colours for smaller copies. Reading goes from bytes to a stream, through SDL_image, to
 * FromSurface, which converts whatever format was loaded and copies it out row by row. Writing
 * wraps the image's own pixels in a surface and lets SDL_image encode them to a path or into
 * MemoryOutput. Halved and BleedColors need no SDL: both rest on Average, whose rounding and
 * weights decide which pixels count as transparent further down. Failed reads throw ContentError,
 * failed writes std::runtime_error.
 */
#include "engine/render/assets/Image.h"

#include <cstring>
#include <memory>

#include <SDL_image.h>
#include <fmt/core.h>

#include "engine/core/Asset.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads `bytes` in place, so they must outlive it. FromSvg and Decode pass it as a
// temporary, which lives until the loader has returned.
Stream OpenStream(std::string_view bytes) {
    // SDL makes no stream from zero bytes, so this case gets a message of its own.
    if (bytes.empty())
        throw ContentError("the picture is empty");
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), &SDL_RWclose};
}

/// A stream that writes into a text held in memory, which grows as it is written.
class MemoryOutput {
public:
    MemoryOutput() : m_stream(SDL_AllocRW(), &SDL_FreeRW) {
        if (!m_stream)
            throw std::runtime_error("cannot make a stream in memory");
        m_stream->type = SDL_RWOPS_UNKNOWN;
        // The callbacks below are plain function pointers that capture nothing, so they find their
        // object through this pointer. A copy would carry a pointer to the wrong object, hence the
        // deleted copying.
        m_stream->hidden.unknown.data1 = this;
        m_stream->size = [](SDL_RWops* stream) { return static_cast<Sint64>(Of(stream).m_bytes.size()); };
        m_stream->seek = [](SDL_RWops* stream, Sint64 offset, int whence) -> Sint64 {
            MemoryOutput& output = Of(stream);
            const Sint64 from = whence == RW_SEEK_SET   ? 0
                                : whence == RW_SEEK_CUR ? static_cast<Sint64>(output.m_at)
                                                        : static_cast<Sint64>(output.m_bytes.size());
            if (from + offset < 0)
                return SDL_SetError("cannot seek before the start");
            output.m_at = static_cast<std::size_t>(from + offset);
            return from + offset;
        };
        // Writing is all this stream supports; zero tells SDL that nothing was read.
        m_stream->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
        m_stream->write = [](SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
            MemoryOutput& output = Of(stream);
            const std::size_t length = size * count;
            // A seek may go past the end, and the gap is then filled with zero bytes: with 10
            // bytes held, writing 4 at position 12 grows the text to 16. Writing over earlier
            // bytes leaves the length alone.
            if (output.m_bytes.size() < output.m_at + length)
                output.m_bytes.resize(output.m_at + length);
            std::memcpy(output.m_bytes.data() + output.m_at, data, length);
            output.m_at += length;
            // SDL counts whole items here, not bytes.
            return count;
        };
        // Freed by its owner, not by whoever closes it.
        m_stream->close = [](SDL_RWops*) { return 0; };
    }
    MemoryOutput(const MemoryOutput&) = delete;
    MemoryOutput& operator=(const MemoryOutput&) = delete;

    SDL_RWops* Stream() const { return m_stream.get(); }
    // Call it last: it moves the text out but leaves the write position where it was.
    std::string Take() { return std::move(m_bytes); }

private:
    static MemoryOutput& Of(SDL_RWops* stream) { return *static_cast<MemoryOutput*>(stream->hidden.unknown.data1); }

    std::unique_ptr<SDL_RWops, decltype(&SDL_FreeRW)> m_stream;
    std::string m_bytes;
    std::size_t m_at = 0;
};

/// The pixels of the image, not copied, for SDL to read; null after a failure.
Surface SurfaceOf(const Image& image) {
    // The image must outlive the surface and keep its pixels in place. The const_cast is there
    // because SDL takes a mutable pointer even for a surface that is only read. Rows are packed,
    // so the pitch is just the width times four bytes.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.Pixels().data()), image.Width(), image.Height(),
                                               32, image.Width() * static_cast<int>(sizeof(Pixel)),
                                               SDL_PIXELFORMAT_RGBA32),
            &SDL_FreeSurface};
}

/// Takes over `loaded`, which is null after a failure.
Image FromSurface(SDL_Surface* loaded) {
    // Owned before anything can throw, so that the loaded surface is freed on every way out.
    const Surface original(loaded, &SDL_FreeSurface);
    const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                          &SDL_FreeSurface);
    // Covers both failures: without a loaded surface no conversion is tried, so SDL's error is
    // still the loader's.
    if (!surface)
        throw ContentError(fmt::format("the picture cannot be read: {}", SDL_GetError()));
    if (surface->w < 1 || surface->h < 1)
        throw ContentError("the picture has no size");

    Image image(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
        // SDL may pad its rows, so the step between them is the pitch in bytes, and one copy of
        // the whole block would not do.
        const char* row = static_cast<const char*>(surface->pixels) + y * surface->pitch;
        std::memcpy(&image.At(0, y), row, surface->w * sizeof(Pixel));
    }
    return image;
}

std::uint8_t ToByte(float channel) {
    // The cast cuts off the fraction, so adding a half rounds to the nearest: 0.5 gives 127.5 +
    // 0.5 = 128, and 1 gives 255.5, cut to 255.
    return static_cast<std::uint8_t>(Clamp01(channel) * 255.0f + 0.5f);
}

// Weights colours by alpha. An opaque pixel weighs 255 * 64 + 1 = 16321 and a transparent one 1,
// so one opaque pixel with red 200 among three transparent black ones still averages to 200. The
// list must not be empty.
Pixel Average(std::initializer_list<Pixel> pixels) {
    glm::ivec3 color(0);
    int alpha = 0;
    int weights = 0;
    for (const Pixel pixel : pixels) {
        // The small share that transparent pixels keep carries bled colours down to smaller levels.
        const int weight = pixel.a * 64 + 1;
        color += glm::ivec3(pixel.r, pixel.g, pixel.b) * weight;
        alpha += pixel.a;
        weights += weight;
    }
    const glm::u8vec3 mean((color + weights / 2) / weights);
    const int count = static_cast<int>(pixels.size());
    // Alpha rounds up, so a block is fully transparent only if all its pixels are: alphas 1, 0, 0,
    // 0 give (1 + 3) / 4 = 1, not 0.
    return {mean.r, mean.g, mean.b, static_cast<std::uint8_t>((alpha + count - 1) / count)};
}

} // namespace

Pixel Pixel::From(const Color& color) {
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

Color Pixel::ToColor() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

// Negative sizes become 0. The pixel count uses the clamped members, which are declared, and so
// set, before the list.
Image::Image(int width, int height, Pixel fill)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_pixels(static_cast<std::size_t>(m_width) * m_height, fill) {}

Image Image::FromSvg(std::string_view svg, int width, int height) {
    return FromSurface(IMG_LoadSizedSVG_RW(OpenStream(svg).get(), width, height));
}

Image Image::Decode(std::string_view bytes) {
    // SDL_FALSE leaves closing to the Stream, which would otherwise close it a second time.
    return FromSurface(IMG_Load_RW(OpenStream(bytes).get(), SDL_FALSE));
}

std::string Image::EncodePng() const {
    const Surface surface = SurfaceOf(*this);
    MemoryOutput output;
    if (!surface || IMG_SavePNG_RW(surface.get(), output.Stream(), SDL_FALSE) != 0)
        throw std::runtime_error(fmt::format("cannot make the picture: {}", SDL_GetError()));
    return output.Take();
}

void Image::SavePng(const std::string& path) const {
    const Surface surface = SurfaceOf(*this);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write the picture {}: {}", path, SDL_GetError()));
}

// Sizes round down but stay at least 1, so 5 x 1 becomes 2 x 1 and the fifth column is left out.
// The limits on `right` and `below` matter only for a side of 1, where the single row or column is
// read twice.
Image Image::Halved() const {
    if (m_pixels.empty())
        return {};
    Image half(std::max(m_width / 2, 1), std::max(m_height / 2, 1));
    for (int y = 0; y < half.m_height; ++y) {
        const int below = std::min(2 * y + 1, m_height - 1);
        for (int x = 0; x < half.m_width; ++x) {
            const int right = std::min(2 * x + 1, m_width - 1);
            half.At(x, y) = Average({At(2 * x, 2 * y), At(right, 2 * y), At(2 * x, below), At(right, below)});
        }
    }
    return half;
}

// Works from the smallest size up. Each half fills its own holes from a still smaller one before
// it is used here, so a wide transparent area takes colour from further away than a narrow gap
// does. The recursion ends at a single pixel or at a size without transparent pixels. Alpha stays
// 0, so the picture itself looks the same.
void Image::BleedColors() {
    const auto isTransparent = [](Pixel pixel) { return pixel.a == 0; };
    if (m_pixels.size() <= 1 || std::ranges::none_of(m_pixels, isTransparent))
        return;

    Image half = Halved();
    half.BleedColors();
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (!isTransparent(At(x, y)))
                continue;
            // An odd side needs the limit: at width 5 the half is 2 wide, and x = 4 would ask for
            // column 2.
            const Pixel near = half.At(std::min(x / 2, half.m_width - 1), std::min(y / 2, half.m_height - 1));
            At(x, y) = {near.r, near.g, near.b, 0};
        }
    }
}
