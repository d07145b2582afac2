#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Holds the main camera at each child of "environment" whose name begins with "intro_", and stays at the last.
class GameIntroHandler : public Component {
public:
    static void Describe(TypeBuilder<GameIntroHandler>& type);

    static inline Handle<GameIntroHandler> INSTANCE;

    void OnCreate() override;
    void LateTick() override;

    /// A touch sends the first of these, and the fly-through goes on regardless.
    void StartGame() {}
    void LaunchGame() {}

private:
    std::vector<Handle<SceneObject>> introGOList;
    std::size_t camIndex = 0;
    float timeLeft = 0.0f; ///< seconds at the current marker
};

} // namespace TQ_SnowboardGame::UI
