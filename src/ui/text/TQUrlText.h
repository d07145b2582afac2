#pragma once

#include "ui/text/TQClickableText.h"

namespace TQPlugin::UI {

/// Opens a link when its phrase in the label is pressed.
class TQUrlText : public TQClickableText {
public:
    static void Describe(TypeBuilder<TQUrlText>& type) { type.Name("TQPlugin.UI.TQUrlText").Base<TQClickableText>(); }

    void AddSensitiveTextURL(const std::string& aSensitiveText, std::string aURL) {
        m_textUrl[aSensitiveText] = std::move(aURL);
    }
    void ClearTextURL() { m_textUrl.clear(); }

protected:
    void OnTextIndexClicked(int aIndex) override;

private:
    std::map<std::string, std::string> m_textUrl;
};

} // namespace TQPlugin::UI
