#pragma once

#include <string>

#include "framework/session/TQFrameworkBehaviour.h"

namespace TQ_GameplayFramework {

/// What the session knows of a loading screen: the level that it announces, and that it goes once a game is set up.
class LoadingScreen : public TQFrameworkBehaviour {
public:
    static void Describe(TypeBuilder<LoadingScreen>& type);

    /// The scene name of the level about to be loaded, written by whoever starts it.
    static inline std::string LevelToLoad;

    /// Destroys every loading screen and lets go of the assets that nothing uses any more.
    static void ClearLoadingScreens();

private:
    void OnGameInitialize() { ClearLoadingScreens(); }
};

} // namespace TQ_GameplayFramework
