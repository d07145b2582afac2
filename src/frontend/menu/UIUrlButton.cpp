/*
 * Lets the base button handle the click first, then hands the address, a described field, to the
 * platform to open.
 */
#include "frontend/menu/UIUrlButton.h"

#include "platform/TQApplication.h"

namespace TQ_SnowboardGame::UI {

void UIUrlButton::Describe(TypeBuilder<UIUrlButton>& type) {
    type.Name("TQ_SnowboardGame.UI.UIUrlButton").Base<UIMenuButton>();
    type.Field("URL", &UIUrlButton::m_URL);
}

void UIUrlButton::OnClick() {
    UIMenuButton::OnClick();
    TQPlugin::TQApplication::OpenURL(m_URL);
}

} // namespace TQ_SnowboardGame::UI
