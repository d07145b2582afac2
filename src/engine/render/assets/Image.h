#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

/// A colour as textures and vertices store it: eight bits a channel, alpha not multiplied in.
struct Pixel {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    /// Clamps each channel to 0..1.
    static Pixel From(const Color& color);
    Color ToColor() const;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top left. Needs no window, and works on any thread.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {0, 0, 0, 0});

    /// Draws SVG text at the size that its root states, or scaled to fit the size given.
    /// Throws ContentError when it cannot be read.
    static Image FromSvg(std::string_view svg, int width = 0, int height = 0);
    /// Reads the bytes of a PNG or JPEG file. Throws ContentError when they are neither.
    static Image Decode(std::string_view bytes);
    /// The bytes of a PNG file. Throws std::runtime_error when they cannot be made.
    std::string EncodePng() const;
    /// Writes a PNG file where its path leads, whatever is there, for a tool that is told where; a picture of the
    /// game's own goes only into the folder that it holds (see Screenshot). Throws std::runtime_error when the file
    /// cannot be written.
    void SavePng(const std::string& path) const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Pixel& At(int x, int y) { return m_pixels[static_cast<std::size_t>(y * m_width + x)]; }
    const Pixel& At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y * m_width + x)]; }
    std::span<Pixel> Pixels() { return m_pixels; }
    std::span<const Pixel> Pixels() const { return m_pixels; }

    /// Half the size each way. Transparent pixels lend no colour.
    Image Halved() const;
    /// Gives fully transparent pixels the colour of what is near, or filtering would darken every outline.
    void BleedColors();

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};
