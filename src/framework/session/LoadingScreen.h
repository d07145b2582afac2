#pragma once

#include <string>

#include "framework/session/TQFrameworkBehaviour.h"

namespace TQ_GameplayFramework {

/// What the session knows of a loading screen: the level that it announces, and that it goes once a game is set up.
///
/// While one is shown, the game behind it hears nothing of what is pressed: each frame starts a new context of input,
/// so that what was pressed or held as it covered the screen neither answers the scene coming up behind it nor, still
/// held, acts there once it has gone.
class LoadingScreen : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<LoadingScreen>& type);

    /// The scene name of the level about to be loaded, written by whoever starts it.
    static inline std::string LevelToLoad;

    /// Destroys every loading screen and lets go of the assets that nothing uses any more.
    static void ClearLoadingScreens();

    void OnActivate() override;
    void OnDeactivate() override;

private:
    void OnGameInitialize() { ClearLoadingScreens(); }
};

} // namespace TQ_GameplayFramework
