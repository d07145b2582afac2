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
/// A picture that can be made again, painted or loaded, is not kept in memory once uploaded, unless it has been read.
///
/// As a resource it is an SVG file, drawn at the width and height of its root, which may also say
/// data-mipmaps="true" and data-repeat="u", "v" or "uv"; or it is a PNG file.
class Texture : public Asset {
public:
    explicit Texture(Image image, const TextureOptions& options = {});
    /// For a picture that is costly to make: `paint` runs when it is first needed, so never in a headless run, and
    /// again whenever the picture is needed after it was dropped.
    Texture(int width, int height, std::function<Image()> paint, const TextureOptions& options = {});

    static std::shared_ptr<Texture> Load(const std::string& path);
    static const Texture& White();

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const TextureOptions& Options() const { return m_options; }
    /// Empty for a render texture, and for a finished one that has been drawn. From now on the picture is kept.
    const Image& GetImage() const;

    /// Replaces the picture; the size may change.
    void SetImage(Image image);
    /// Overwrites the part whose top left is (x, y). What falls outside the texture is dropped.
    void Update(int x, int y, const Image& patch);
    /// Says that the picture will be neither read nor changed again, so that it need not be kept once uploaded.
    void Finish();

protected:
    Texture(int width, int height, const TextureOptions& options);

private:
    friend class Device;

    /// The picture, made if need be, without asking for it to be kept.
    const Image& Pixels() const;
    /// Frees the picture if the GPU's copy is all that is needed.
    void Uploaded() const;
    /// Whether the whole picture can be uploaded again.
    bool CanGiveImage() const;

    int m_width = 0;
    int m_height = 0;
    TextureOptions m_options;
    mutable Image m_image;
    mutable std::function<Image()> m_paint; ///< makes the picture again; null once it has been changed
    mutable bool m_keepImage = false;
    bool m_finished = false;
    mutable GpuCopy m_gpu;
    mutable int m_firstChangedRow = 0;
    mutable int m_endChangedRow = 0;
};
