#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// The transit scene: frees what the last scene used, then loads the one that the menu helper names.
class DummyLoader : public Component {
public:
    static void Describe(TypeBuilder<DummyLoader>& type);

    void OnBegin() override;
    void Tick() override;
    Routine LoadLevelByName(std::string levelName);

private:
    bool isLoading = false;
};

} // namespace TQ_SnowboardGame::UI
