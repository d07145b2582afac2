#include "engine/render/assets/Texture.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Text.h"

namespace {

/// The value of an attribute of the root element; empty when it has none.
std::string_view RootAttribute(std::string_view svg, std::string_view name) {
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    const std::string_view root = svg.substr(0, svg.find('>'));
    const std::string opening = fmt::format("{}=\"", name);
    const std::size_t start = root.find(opening);
    if (start == std::string_view::npos)
        return {};
    const std::string_view rest = root.substr(start + opening.size());
    return rest.substr(0, rest.find('"'));
}

Image DrawSvg(std::string_view svg) {
    Image image = Image::FromSvg(svg);
    image.BleedColors();
    return image;
}

TextureOptions OptionsOf(std::string_view svg) {
    const std::string_view repeat = RootAttribute(svg, "data-repeat");
    return {.repeatU = Contains(repeat, "u"),
            .repeatV = Contains(repeat, "v"),
            .mipmaps = RootAttribute(svg, "data-mipmaps") == "true"};
}

/// A file that has gone since it was first read is drawn as plain white, not as an error in every frame.
Image ReadPng(const std::string& path, int width, int height) {
    Image image(width, height, Pixel{});
    Log::Guard([&] { image = Image::Decode(Resources::ReadText(path)); });
    return image;
}

} // namespace

Texture::Texture(Image image, const TextureOptions& options) : m_options(options) {
    SetImage(std::move(image));
}

Texture::Texture(int width, int height, std::function<Image()> paint, const TextureOptions& options)
    : Texture(width, height, options) {
    m_paint = std::move(paint);
}

Texture::Texture(int width, int height, const TextureOptions& options)
    : m_width(std::max(width, 1)), m_height(std::max(height, 1)), m_options(options) {}

std::shared_ptr<Texture> Texture::Load(const std::string& path) {
    std::shared_ptr<Texture> texture;
    if (Resources::Locate(path + ".svg")) {
        std::string svg = Resources::ReadText(path + ".svg");
        texture = std::make_shared<Texture>(DrawSvg(svg), OptionsOf(svg));
        texture->m_paint = [svg = std::move(svg)] { return DrawSvg(svg); };
    } else if (Resources::Locate(path + ".png")) {
        texture = std::make_shared<Texture>(Image::Decode(Resources::ReadText(path + ".png")));
        texture->m_paint = [file = path + ".png", width = texture->Width(), height = texture->Height()] {
            return ReadPng(file, width, height);
        };
    }
    return texture;
}

const Texture& Texture::White() {
    static const Texture white(Image(1, 1, Pixel{}), {.smooth = false});
    return white;
}

const Image& Texture::GetImage() const {
    m_keepImage = true;
    return Pixels();
}

const Image& Texture::Pixels() const {
    if (m_image.Pixels().empty() && m_paint)
        m_image = m_paint();
    return m_image;
}

void Texture::Uploaded() const {
    if (((m_paint && !m_keepImage) || m_finished) && !m_image.Pixels().empty())
        m_image = Image();
}

bool Texture::CanGiveImage() const {
    return m_paint || !m_image.Pixels().empty();
}

void Texture::SetImage(Image image) {
    m_image = image.Pixels().empty() ? Image(1, 1) : std::move(image);
    m_width = m_image.Width();
    m_height = m_image.Height();
    m_paint = nullptr;
    m_finished = false;
    m_gpu.stale = true;
}

void Texture::Finish() {
    m_finished = true;
}

void Texture::Update(int x, int y, const Image& patch) {
    const Image& image = GetImage();
    const int left = std::max(x, 0);
    const int right = std::min(x + patch.Width(), image.Width());
    const int top = std::max(y, 0);
    const int bottom = std::min(y + patch.Height(), image.Height());
    if (left >= right || top >= bottom)
        return;

    m_paint = nullptr;
    for (int row = top; row < bottom; ++row)
        std::copy_n(&patch.At(left - x, row - y), right - left, &m_image.At(left, row));
    m_firstChangedRow = m_endChangedRow > 0 ? std::min(m_firstChangedRow, top) : top;
    m_endChangedRow = std::max(m_endChangedRow, bottom);
}
