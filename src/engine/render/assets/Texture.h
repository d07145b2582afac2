#pragma once

#include <functional>

#include "engine/core/Asset.h"
#include "engine/render/assets/GpuCopy.h"
#include "engine/render/assets/Image.h"

struct TextureOptions {
    bool repeatU = false;
    bool repeatV = false;
    bool mipmaps = false; ///< for anything seen in the world; the interface is sharper without
    bool smooth = true;   ///< false shows square texels
};

/// A picture for shaders; uv (0, 0) is its top left. Make it on any thread: it is uploaded when first drawn.
///
/// As a resource it is an SVG file, drawn at the width and height of its root, which may also say
/// data-mipmaps="true" and data-repeat="u", "v" or "uv"; or it is a PNG file.
class Texture : public Asset {
public:
    explicit Texture(Image image, const TextureOptions& options = {});
    /// For a picture that is costly to make: `paint` runs when it is first needed, so never in a headless run.
    Texture(int width, int height, std::function<Image()> paint, const TextureOptions& options = {});

    static std::shared_ptr<Texture> Load(const std::string& path);
    static const Texture& White();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const TextureOptions& Options() const { return m_options; }
    /// Empty for a render texture.
    const Image& GetImage() const;

    /// Replaces the picture; the size may change.
    void SetImage(Image image);
    /// Overwrites the part whose top left is (x, y). What falls outside the texture is dropped.
    void Update(int x, int y, const Image& patch);

protected:
    Texture(int width, int height, const TextureOptions& options);

private:
    friend class Device;

    int m_width = 0;
    int m_height = 0;
    TextureOptions m_options;
    mutable Image m_image;
    mutable std::function<Image()> m_paint;
    mutable GpuCopy m_gpu;
    mutable int m_firstChangedRow = 0;
    mutable int m_endChangedRow = 0;
};
