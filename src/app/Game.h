#pragma once

#include <string>

#include "engine/render/Window.h"
#include "engine/scene/Engine.h"

struct GameOptions {
    EngineOptions engine;
    WindowOptions window{.title = "Zemikon"};
    std::string scene = "TQ_Intro"; ///< the first one
};

/// The whole game, wired together, in its window. Whoever owns it decides when frames happen.
class Game {
public:
    /// Throws, with a message for the player, when the game cannot start.
    explicit Game(const GameOptions& options);

    Window& GetWindow() { return m_window; }
    Engine& GetEngine() { return m_engine; }

private:
    Window m_window;
    Engine m_engine;
};
