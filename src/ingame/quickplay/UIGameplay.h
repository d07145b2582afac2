#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

class UIIngameObjectives;

/// The panel that lists a quick-play run's objectives beside the rider.
class UIGameplay : public Component {
public:
    static constexpr char GAMEPLAY_PREFAB_PATH[] = "Prefabs/PanelUI/UIGameplay";

    static void Describe(TypeBuilder<UIGameplay>& type);

    /// Made on first use; it goes with the scene.
    static UIGameplay* Instance();

private:
    static inline Handle<UIGameplay> m_instance;

    Handle<UIIngameObjectives> m_objectives;
};

} // namespace TQ_SnowboardGame::UI
