#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Gives the label on its object a key's text, for code that changes the key and says when to show it.
class LabelLocalizeText : public Component {
public:
    static void Describe(TypeBuilder<LabelLocalizeText>& type);

    void OnBegin() override { Refresh(); }
    void OnActivate() override;
    void Refresh();

    std::string key;
    bool RefreshOnEnable = false;
};

} // namespace TQ_SnowboardGame::UI
