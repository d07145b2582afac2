#pragma once

#include "framework/level/PreloadedCopies.h"

namespace TQGameplay {

class TQPreloadedManager : public TQ_GameplayFramework::PreloadedCopies {
public:
    static constexpr Vector3 c_v3VeryFarPosition{10000.0f};

    static void Describe(TypeBuilder<TQPreloadedManager>& type);

    /// The level's, made on first use.
    static TQPreloadedManager& GetInstance();

    TQPreloadedManager();
};

/// Marks an object for the manager to copy, when it is created in a live game.
class TQPreloadedObject : public Component {
public:
    static void Describe(TypeBuilder<TQPreloadedObject>& type);

    void OnCreate() override;
};

} // namespace TQGameplay
