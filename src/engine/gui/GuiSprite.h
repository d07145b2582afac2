#pragma once

#include "engine/gui/GuiElement.h"

class Texture;

/// How a sprite answers the stretch of its screen.
enum class GuiFit {
    Auto,    ///< Uniform for a whole image, Stretch for a plain shape or a sliced image
    Stretch, ///< widens with the screen
    Uniform, ///< keeps its proportions about its pivot, and is never mirrored
    Cover,   ///< widens, and crops the image instead of distorting it
    Screen,  ///< covers all that the camera sees, cropping the image
};
EnumNames DescribeEnum(GuiFit);

/// A panel or a picture: a box that may be rounded, slanted, bordered and aglow, filled with a gradient or an image.
/// Edges are geometry and drawings are rasterised at the size shown, so it is sharp in any window.
class GuiSprite : public GuiElement {
public:
    static void Describe(TypeBuilder<GuiSprite>& type);

    Vector2 Size() const override { return size; }
    Rect Extent() const override;
    GuiFrame DrawingFrame(const GuiFrame& object) const override;
    void Draw(GuiPainter& painter, const GuiFrame& object, const GuiPaint& paint) const override;

    Vector2 size{1.0f, 1.0f};
    GuiFit fit = GuiFit::Auto;
    std::string image;                ///< the resource path of an SVG drawing or of a texture
    std::shared_ptr<Texture> texture; ///< given by code, in place of `image`
    Vector2 slice;                    ///< the share of the image, from each side, that a nine-slice keeps unstretched
    float sliceSize = 0.5f;           ///< how tall those corners are drawn
    bool flip = false;                ///< mirrors the image or the icon
    bool horizontal = false;          ///< the gradient runs left to right instead of downwards
    float radius = 0.0f;
    float slant = 0.0f; ///< sideways lean for each unit of height
    float border = 0.0f;
    Color borderColor;
    float glow = 0.0f; ///< reach of the halo or shadow outside the edge
    Color glowColor = kClear;
    std::string icon; ///< a square drawing in the middle, never stretched or slanted
    float iconSize = 1.0f;
    Color iconColor;

protected:
    GuiPaint BasePaint() const override;

private:
    bool IsSliced() const { return slice.x > 0.0f || slice.y > 0.0f; }
    bool IsUniform() const;
};
