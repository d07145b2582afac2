/*
 * Writes a key's text into the label at begin, on activation if RefreshOnEnable is set, and when
 * other code calls Refresh, which it must do after assigning a new key.
 */
#include "ui/text/LabelLocalizeText.h"

#include "engine/core/Localization.h"
#include "engine/gui/GuiText.h"

namespace TQ_SnowboardGame::UI {

void LabelLocalizeText::Describe(TypeBuilder<LabelLocalizeText>& type) {
    type.Name("TQ_SnowboardGame.UI.LabelLocalizeText").Base<Component>();
    type.Field("key", &LabelLocalizeText::key);
    type.Field("RefreshOnEnable", &LabelLocalizeText::RefreshOnEnable);
}

void LabelLocalizeText::OnActivate() {
    if (RefreshOnEnable)
        Refresh();
}

// An empty key leaves the label's present text alone.
void LabelLocalizeText::Refresh() {
    if (GuiText* label = GetComponent<GuiText>(); label && !key.empty())
        label->SetText(Localization::Text(key));
}

} // namespace TQ_SnowboardGame::UI
