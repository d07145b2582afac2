#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Reflection.h"

class Font;

enum class TextAlign { Left, Center, Right };
EnumNames DescribeEnum(TextAlign);

struct TextStyle {
    const Font* font = nullptr;
    float size = 1.0f;
    float lineSpacing = 1.2f;
    float tracking = 0.0f;
    TextAlign align = TextAlign::Left;
    float maxWidth = 0.0f; ///< 0 for no limit
    float maxHeight = 0.0f;
    bool wrap = true; ///< otherwise only shrinking keeps the text within its limits
    bool capitals = false;
    bool markup = true;

    bool operator==(const TextStyle&) const = default;
};

/// Glyphs placed in lines. It needs no GL, and laying out again reuses its memory.
class TextLayout {
public:
    struct Glyph {
        char32_t codePoint;
        int index; ///< byte position in the text, shared by the letters of one capital
        int line;
        float advance; ///< ems
        float x;       ///< ems from the left of the block
        std::optional<Color> color;
    };

    void Build(std::string_view text, const TextStyle& style);

    /// Line feeds are among them, with no advance.
    const std::vector<Glyph>& Glyphs() const { return m_glyphs; }
    int LineCount() const { return m_glyphs.empty() ? 0 : m_glyphs.back().line + 1; }
    /// The style's size, or less when the text had to shrink.
    float Em() const { return m_em; }
    Vector2 Size() const { return Vector2(m_width, static_cast<float>(LineCount()) * m_lineSpacing) * m_em; }
    /// How far below the top of the block; a line's capitals are centred in its height.
    float Baseline(int line) const;

private:
    void Shape(std::string_view text, const TextStyle& style);
    /// True when a word had to be broken.
    bool BreakLines(float limit);
    /// Where a word too wide for the line that starts at `lineStart` is cut, at `overflow` or before it: never inside
    /// a capital, and where it can be, by the script's rules for cutting.
    std::size_t CutBefore(std::u32string_view codePoints, std::size_t lineStart, std::size_t overflow,
                          bool japanese) const;
    void ShrinkToFit(const TextStyle& style);
    void Align(TextAlign align);

    std::vector<Glyph> m_glyphs;
    float m_em = 1.0f;
    float m_width = 0.0f; ///< ems
    float m_lineSpacing = 1.0f;
    float m_capHeight = 0.0f;
};
