#pragma once

#include "engine/gui/GuiElement.h"
#include "engine/gui/text/TextLayout.h"

/// What a text does when it is wider than its maximum.
enum class GuiOverflow {
    Wrap,   ///< breaks into lines, then shrinks if those are taller than the maximum height
    Shrink, ///< keeps its lines and gets smaller
    Ignore,
};
EnumNames DescribeEnum(GuiOverflow);

/// A label. `<color=#RRGGBB>` ... `</color>` colours a part of it. Glyphs are never stretched: on a wider screen the
/// maximum width grows instead. Sizes are in local units.
class GuiText : public GuiElement {
public:
    static void Describe(TypeBuilder<GuiText>& type);

    /// For a label with a key, that key's text in the current language.
    const std::string& Text() const;
    /// Forgets the key.
    void SetText(std::string_view text);
    /// The label follows the language from here on.
    void SetKey(std::string key);
    /// Draws this in place of the text until the text is next set, without raising `textChanged`.
    void ShowInstead(std::string fitted);
    /// What can be read: without tags, and in capitals if it is drawn so.
    std::string ShownText() const;

    /// Of the text as laid out now.
    Vector2 Size() const override;
    /// How wide another text would be in this label's style, without wrapping or shrinking.
    float Measure(std::string_view text) const;
    /// `maxWidth`, grown by the stretch of the screen: the room that Size and Measure compare with.
    float AvailableWidth() const;
    /// Byte positions in the text. -1 when no character is at that point.
    int IndexAt(Vector2 screen) const;
    std::vector<int> LineStarts() const;
    /// Takes everything but the text, the colours, the shadow and the outline.
    void CopyStyle(const GuiText& other);

    GuiFrame DrawingFrame(const GuiFrame& object) const override;
    void Draw(GuiPainter& painter, const GuiFrame& object, const GuiPaint& paint) const override;

    Event<> textChanged;

    std::string font = "Body";      ///< a name in content/GUI/Fonts.json
    float fontSize = 1.0f;          ///< the em
    float lineSpacing = 1.2f;       ///< in ems
    float tracking = 0.0f;          ///< ems added after each glyph
    std::optional<TextAlign> align; ///< of the lines; follows the pivot unless set
    float maxWidth = 0.0f;          ///< 0 for no limit
    float maxHeight = 0.0f;
    GuiOverflow overflow = GuiOverflow::Wrap;
    bool capitals = false;
    bool markup = true; ///< switch it off for what players type
    Color shadowColor = kClear;
    Vector2 shadowOffset{0.03f, -0.06f}; ///< in ems
    float outline = 0.0f;                ///< in ems
    Color outlineColor = kBlack;

private:
    TextStyle Style(float widening) const;
    const TextLayout& Layout(float widening) const;
    const TextLayout& Layout() const;
    void Changed();

    mutable std::string m_text;
    std::string m_key;
    mutable std::string m_language; ///< the one that m_text was last taken from
    std::optional<std::string> m_fitted;
    mutable TextLayout m_layout;
    mutable std::optional<TextStyle> m_laidOutIn; ///< empty when the text has changed since
};
