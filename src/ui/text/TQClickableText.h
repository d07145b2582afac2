#pragma once

#include "engine/gui/GuiControl.h"

class GuiText;

namespace TQPlugin::UI {

/// An unseen control over the label on its object, which reports the character that is pressed.
class TQClickableText : public GuiControl {
public:
    static void Describe(TypeBuilder<TQClickableText>& type);

    TQClickableText() { color = kClear; }

    void OnBegin() override;
    void LateTick() override;

    /// The letters around that byte position.
    static std::string GetWordAtIndex(std::string_view text, int index);

protected:
    void OnPointer(const GuiPointer& pointer) override;
    /// The index is a byte position in the label's text.
    virtual void OnTextIndexClicked(int /*aIndex*/) {}
    virtual void OnWordClicked(const std::string& aWord);

    Handle<GuiText> m_text;
};

} // namespace TQPlugin::UI
