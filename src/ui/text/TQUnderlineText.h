#pragma once

#include "engine/scene/Component.h"

class GuiText;

namespace TQPlugin::UI {

/// Reports the lines of a label that a phrase covers. A phrase that is not there switches the object off.
class TQUnderlineText : public Component {
public:
    static void Describe(TypeBuilder<TQUnderlineText>& type);

    void Tick() override;
    void SetTextToUnderline(std::string aTextToUnderline);

private:
    void ReportLines(int phraseStart) const;

    Handle<GuiText> m_textToUnderline;
    std::string m_textString;
    std::optional<std::string> m_reportedText;
};

} // namespace TQPlugin::UI
