#pragma once

#include "engine/scene/Component.h"
#include "gamedata/Namespace.h"
#include "ui/sound/UISound.h"

namespace TQ_SnowboardGame {
class SnowboardPlayerProfile;
}

namespace TQ_SnowboardGame::UI {

/// The base of the small parts of a canvas screen.
class UIWidget : public Component {
public:
    static void Describe(TypeBuilder<UIWidget>& type) { type.Name("TQ_SnowboardGame.UI.UIWidget").Base<Component>(); }

    /// Null before the start-up.
    static SnowboardPlayerProfile* CurrentPlayerProfile();
    static void PlaySound(UISound aSound) { PlayUISound(aSound); }
};

} // namespace TQ_SnowboardGame::UI
