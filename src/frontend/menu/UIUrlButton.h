#pragma once

#include "ui/screens/UIMenuButton.h"

namespace TQ_SnowboardGame::UI {

/// A button that opens a web address.
class UIUrlButton : public UIMenuButton {
public:
    static void Describe(TypeBuilder<UIUrlButton>& type);

    void OnClick() override;

    std::string m_URL;
};

} // namespace TQ_SnowboardGame::UI
