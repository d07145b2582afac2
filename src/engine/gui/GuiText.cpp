/*
 * Shows a label whose layout is built on demand and cached. Size, hit tests and drawing all go
 * through Layout, which fetches the text, builds the style from the public fields and rebuilds
 * only if that style differs from the one last used. Changing a field therefore needs no notice,
 * while a change of text must empty m_laidOutIn. A label with a key refreshes its text when it is
 * next read after a change of language.
 */
#include "engine/gui/GuiText.h"

#include "engine/core/Localization.h"
#include "engine/core/Text.h"
#include "engine/gui/Gui.h"
#include "engine/gui/draw/GuiPainter.h"
#include "engine/gui/text/Font.h"

EnumNames DescribeEnum(GuiOverflow) {
    return {{"Wrap", GuiOverflow::Wrap}, {"Shrink", GuiOverflow::Shrink}, {"Ignore", GuiOverflow::Ignore}};
}

void GuiText::Describe(TypeBuilder<GuiText>& type) {
    type.Name("Gui.GuiText").Base<GuiElement>();
    type.Field("text", &GuiText::m_text);
    type.Field("key", &GuiText::m_key);
    type.Field("font", &GuiText::font);
    type.Field("size", &GuiText::fontSize);
    type.Field("lineSpacing", &GuiText::lineSpacing);
    type.Field("tracking", &GuiText::tracking);
    type.Field("align", &GuiText::align);
    type.Field("maxWidth", &GuiText::maxWidth);
    type.Field("maxHeight", &GuiText::maxHeight);
    type.Field("overflow", &GuiText::overflow);
    type.Field("capitals", &GuiText::capitals);
    type.Field("markup", &GuiText::markup);
    type.Field("shadowColor", &GuiText::shadowColor);
    type.Field("shadowOffset", &GuiText::shadowOffset);
    type.Field("outline", &GuiText::outline);
    type.Field("outlineColor", &GuiText::outlineColor);
}

const std::string& GuiText::Text() const {
    // The refresh happens inside a const getter, hence the mutable members. It does not raise
    // textChanged.
    if (!m_key.empty() && m_language != Localization::Language()) {
        m_language = Localization::Language();
        m_text = Localization::Text(m_key);
        m_laidOutIn.reset();
    }
    return m_text;
}

void GuiText::SetText(std::string_view text) {
    // Cleared before the comparison, so setting the very text now showing still detaches the label
    // from the language.
    m_key.clear();
    if (text == m_text)
        return;
    m_text = text;
    Changed();
}

void GuiText::SetKey(std::string key) {
    m_key = std::move(key);
    // Forgetting the language makes the next Text() look the key up, even when a textChanged
    // listener is the one asking.
    m_language.clear();
    Changed();
}

void GuiText::Changed() {
    m_fitted.reset();
    m_laidOutIn.reset();
    textChanged.Raise();
}

void GuiText::ShowInstead(std::string fitted) {
    m_fitted = std::move(fitted);
    m_laidOutIn.reset();
}

std::string GuiText::ShownText() const {
    // Reads the laid-out glyphs, so a string given to ShowInstead is what comes back while it is
    // in place.
    std::u32string shown;
    for (const TextLayout::Glyph& glyph : Layout().Glyphs())
        shown += glyph.codePoint;
    return EncodeUtf8(shown);
}

void GuiText::CopyStyle(const GuiText& other) {
    pivot = other.pivot;
    at = other.at;
    font = other.font;
    fontSize = other.fontSize;
    lineSpacing = other.lineSpacing;
    tracking = other.tracking;
    align = other.align;
    maxWidth = other.maxWidth;
    maxHeight = other.maxHeight;
    overflow = other.overflow;
    capitals = other.capitals;
    markup = other.markup;
}

TextStyle GuiText::Style(float widening) const {
    // A limit of 0 means none, which is how Ignore is carried out. Only the width grows with the
    // screen: a maxWidth of 4 at a widening of 1.5 becomes 6, while maxHeight stays.
    const bool limited = overflow != GuiOverflow::Ignore;
    return {.font = &Font::Named(font),
            .size = fontSize,
            .lineSpacing = lineSpacing,
            .tracking = tracking,
            .align = align.value_or(static_cast<TextAlign>(ColumnOf(pivot))),
            .maxWidth = limited ? maxWidth * widening : 0.0f,
            .maxHeight = limited ? maxHeight : 0.0f,
            .wrap = overflow == GuiOverflow::Wrap,
            .capitals = capitals,
            .markup = markup};
}

const TextLayout& GuiText::Layout(float widening) const {
    // Must come before the comparison below, as a new language empties m_laidOutIn here.
    const std::string& text = Text();
    const TextStyle style = Style(widening);
    if (m_laidOutIn != style) {
        m_layout.Build(m_fitted ? *m_fitted : text, style);
        m_laidOutIn = style;
    }
    return m_layout;
}

const TextLayout& GuiText::Layout() const {
    return Layout(GuiFrame::Of(GetObject()).Widening());
}

Vector2 GuiText::Size() const {
    return Layout().Size();
}

float GuiText::AvailableWidth() const {
    return maxWidth * GuiFrame::Of(GetObject()).Widening();
}

float GuiText::Measure(std::string_view text) const {
    TextStyle style = Style(1.0f);
    // No limits, so nothing wraps or shrinks. The separate layout leaves the cached one alone.
    style.maxWidth = style.maxHeight = 0.0f;
    TextLayout layout;
    layout.Build(text, style);
    return layout.Size().x;
}

int GuiText::IndexAt(Vector2 screen) const {
    const TextLayout& layout = Layout();
    const Rect extent = Extent();
    const Vector2 local = DrawingFrame(GuiFrame::Of(GetObject())).ToLocal(Gui::ScreenToWorld(screen));
    // Glyph positions are in ems. The layout's own em is used rather than fontSize, because
    // shrinking can make it smaller.
    const float x = (local.x - extent.x) / layout.Em();
    const float line = std::floor((extent.Max().y - local.y) / (layout.Em() * lineSpacing));
    for (const TextLayout::Glyph& glyph : layout.Glyphs()) {
        if (static_cast<float>(glyph.line) == line && x >= glyph.x && x < glyph.x + glyph.advance)
            return glyph.index;
    }
    return -1;
}

std::vector<int> GuiText::LineStarts() const {
    std::vector<int> starts;
    for (const TextLayout::Glyph& glyph : Layout().Glyphs()) {
        // A line number equal to the count so far marks the first glyph of a new line; the rest of
        // that line no longer matches once its start is added.
        if (glyph.line == std::ssize(starts))
            starts.push_back(glyph.index);
    }
    return starts;
}

GuiFrame GuiText::DrawingFrame(const GuiFrame& object) const {
    return object.Moved(at + offset).Uniform().Unmirrored();
}

void GuiText::Draw(GuiPainter& painter, const GuiFrame& object, const GuiPaint& paint) const {
    // Uses the widening of the frame it is given. This call also fills m_laidOutIn, which is read
    // for the font below.
    const TextLayout& layout = Layout(object.Widening());
    // From the pivot to the top left corner: a size of 4 by 2 with a pivot fraction of 0.5 each
    // way gives -2 and 1.
    const Vector2 topLeft = layout.Size() * (Vector2(0.0f, 1.0f) - FractionOf(pivot));
    const GuiFrame frame = DrawingFrame(object).Moved(topLeft);
    const Font& face = *m_laidOutIn->font;

    const auto drawBacking = [&](const GuiFrame& where, Color backing) {
        // The shadow and outline fade along with the text. Both are spread by the outline's width,
        // so the shadow matches the outlined shape.
        backing.a *= paint.color.a;
        if (backing.a > 0.0f)
            painter.DrawText(where, layout, face, {.top = backing, .bottom = backing, .spread = outline});
    };
    // Shadow, outline and face go down in that order, each over the one before.
    drawBacking(frame.Moved(shadowOffset * layout.Em()), shadowColor);
    if (outline > 0.0f)
        drawBacking(frame, outlineColor);
    painter.DrawText(frame, layout, face, {.top = paint.color, .bottom = paint.color2, .tagged = true});
}
