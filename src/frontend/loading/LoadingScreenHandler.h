#pragma once

#include "engine/core/Statics.h"
#include "framework/session/LoadingScreen.h"
#include "gamedata/Namespace.h"

namespace TQ_SnowboardGame::UI {

/// Covers the screen from one scene to the next with a picture, a tip, and the name of the track if one is coming.
class LoadingScreenHandler : public LoadingScreen {
public:
    static constexpr int NB_LOADING_SCREENS = 7;

    static void Describe(TypeBuilder<LoadingScreenHandler>& type);

    /// The key of a tip. None comes twice before all have come once.
    static std::string DrawTip();
    static void InitializeTipPool();

    void OnCreate() override;
    void OnBegin() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnScreenResize();

private:
    void ShowTitle();
    void AdaptForTV();
    SceneObject* Part(std::string_view name) const;

    static inline std::vector<int> tipPool; ///< the tips not yet shown in this run
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(tipPool);

    float minWidthRatio = 0.01f;
};

} // namespace TQ_SnowboardGame::UI
