/*
 * Turns a text into glyphs with a line and an x position, shrinking the size where the style's
 * limits demand it. Shaping strips tags and fixes the advances in ems, which no later step
 * changes. Fitting then breaks lines, again and again at smaller sizes if need be, and alignment
 * shifts the finished lines. Since positions stay in ems, a change of size alone rescales the
 * whole block.
 */
#include "engine/gui/text/TextLayout.h"

#include <algorithm>

#include "engine/core/Text.h"
#include "engine/gui/text/ColorTags.h"
#include "engine/gui/text/Font.h"
#include "engine/gui/text/LineBreaks.h"

namespace {

constexpr float kShrinkStep = 0.96f;
constexpr float kSmallestShrink = 0.3f;
/// A long word is broken only if it would still be too long at this share of the size.
constexpr float kShrinkForWholeWords = 0.7f;
constexpr float kSlack = 1e-3f; ///< ems; a text given exactly its own width must not wrap

bool IsBlank(char32_t codePoint) {
    return codePoint == ' ' || codePoint == '\n';
}

/// It may be more than one letter: that of ß is SS.
std::u32string Capital(char32_t codePoint) {
    // ASCII is handled here without the round trip through UTF-8.
    if (codePoint < 0x80)
        return {codePoint >= 'a' && codePoint <= 'z' ? codePoint - 'a' + 'A' : codePoint};
    return DecodeUtf8(ToUpper(EncodeUtf8({&codePoint, 1})));
}

} // namespace

EnumNames DescribeEnum(TextAlign) {
    return {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}};
}

// The order matters: breaking needs the advances, and aligning needs the final lines and the
// block's width.
void TextLayout::Build(std::string_view text, const TextStyle& style) {
    m_em = style.size;
    m_lineSpacing = style.lineSpacing;
    m_capHeight = style.font->CapHeight();
    Shape(text, style);
    ShrinkToFit(style);
    Align(style.align);
}

float TextLayout::Baseline(int line) const {
    return ((static_cast<float>(line) + 0.5f) * m_lineSpacing + m_capHeight / 2) * m_em;
}

void TextLayout::Shape(std::string_view text, const TextStyle& style) {
    m_glyphs.clear();
    ColorTags tags;
    for (std::size_t position = 0; position < text.size();) {
        if (style.markup && tags.Skip(text, position))
            continue;
        // Taken before the position moves on, so it names the first byte of the character. Both
        // letters of a capitalised ß get the same one.
        const int index = static_cast<int>(position);
        const char32_t codePoint = NextCodePoint(text, position);
        if (codePoint < ' ' && codePoint != '\n')
            continue;
        for (const char32_t shown : style.capitals ? Capital(codePoint) : std::u32string{codePoint}) {
            const float advance = shown == '\n' ? 0.0f : style.font->Advance(shown) + style.tracking;
            m_glyphs.push_back({.codePoint = shown, .index = index, .advance = advance, .color = tags.Current()});
        }
    }
}

std::size_t TextLayout::CutBefore(std::u32string_view codePoints, std::size_t lineStart, std::size_t overflow,
                                  bool japanese) const {
    // A capital of several letters stays whole, so that each line holds the part of the text that it shows; that
    // rule goes before those of the script.
    const auto splitsACapital = [this](std::size_t at) { return m_glyphs[at - 1].index == m_glyphs[at].index; };
    for (std::size_t at = overflow; at > lineStart; --at) {
        if (!splitsACapital(at) && LineBreaks::MayCutBefore(codePoints, at, japanese))
            return at;
    }
    for (std::size_t at = overflow; at > lineStart; --at) {
        if (!splitsACapital(at))
            return at;
    }
    // Still beyond the line's start, so every line keeps at least one glyph and the breaking moves
    // forward.
    return overflow;
}

bool TextLayout::BreakLines(float limit) {
    bool brokeWord = false;
    int line = 0;
    float pen = 0.0f;
    std::size_t lineStart = 0;
    std::size_t wordStart = 0;
    std::u32string codePoints;
    for (const Glyph& glyph : m_glyphs)
        codePoints.push_back(glyph.codePoint);
    const bool japanese = LineBreaks::IsJapanese(codePoints);
    for (std::size_t i = 0; i < m_glyphs.size(); ++i) {
        // The first glyph of a line is placed however wide it is, and blanks may hang past the
        // limit without causing a break.
        if (i > lineStart && !IsBlank(m_glyphs[i].codePoint)) {
            const char32_t next = i + 1 < codePoints.size() ? codePoints[i + 1] : 0;
            if (LineBreaks::MayBreakBetween(codePoints[i - 1], codePoints[i], next, japanese))
                wordStart = i;
            if (pen + m_glyphs[i].advance > limit + kSlack) {
                if (wordStart > lineStart) {
                    i = wordStart;
                } else {
                    brokeWord = true;
                    i = CutBefore(codePoints, lineStart, i, japanese);
                }
                lineStart = i;
                pen = 0.0f;
                ++line;
            }
        }
        Glyph& glyph = m_glyphs[i];
        glyph.line = line;
        glyph.x = pen;
        pen += glyph.advance;
        // A line feed sits on the line it ends, so one at the very end of the text does not add to
        // the line count.
        if (glyph.codePoint == '\n') {
            lineStart = i + 1;
            pen = 0.0f;
            ++line;
        }
    }

    m_width = 0.0f;
    for (const Glyph& glyph : m_glyphs) {
        if (!IsBlank(glyph.codePoint))
            m_width = std::max(m_width, glyph.x + glyph.advance);
    }
    return brokeWord;
}

void TextLayout::ShrinkToFit(const TextStyle& style) {
    // Here only line feeds break lines, so the size of the block is proportional to the em and one
    // multiplication meets each limit.
    if (!style.wrap || style.maxWidth <= 0.0f) {
        BreakLines(std::numeric_limits<float>::max());
        if (style.maxWidth > 0.0f && Size().x > style.maxWidth)
            m_em *= style.maxWidth / Size().x;
        if (style.maxHeight > 0.0f && Size().y > style.maxHeight)
            m_em *= style.maxHeight / Size().y;
        return;
    }
    // The limit in ems grows as the em shrinks: a width of 100 holds 5 ems at size 20 and about
    // 5.2 at 19.2. Lines may then break elsewhere, so each step breaks them anew.
    for (;; m_em *= kShrinkStep) {
        const bool brokeWord = BreakLines(style.maxWidth / m_em);
        const bool tooTall = style.maxHeight > 0.0f && Size().y > style.maxHeight;
        // From size 20, a broken word is reason to shrink only while the em is above 14, but too
        // great a height is until it reaches 6 or just below.
        const bool worthShrinking = tooTall || (brokeWord && m_em > style.size * kShrinkForWholeWords);
        if (!worthShrinking || m_em <= style.size * kSmallestShrink)
            return;
    }
}

void TextLayout::Align(TextAlign align) {
    // Relies on the order of the enum: left gives 0, centre 0.5, right 1. In a block 10 wide, a
    // centred line of 6 moves by 2.
    const float share = static_cast<float>(align) / 2;
    for (auto first = m_glyphs.begin(); first != m_glyphs.end();) {
        float width = 0.0f;
        auto end = first;
        for (; end != m_glyphs.end() && end->line == first->line; ++end)
            width = IsBlank(end->codePoint) ? width : end->x + end->advance;
        for (; first != end; ++first)
            first->x += (m_width - width) * share;
    }
}
