#include "app/Game.h"

#include "app/Types.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Scenes.h"

Game::Game(const GameOptions& options) : m_window(options.window), m_engine(options.engine) {
    RegisterAllTypes();
    m_window.RefreshSize();
    Gui::Start();

    if (!Scenes::Exists(options.scene))
        throw ContentError(fmt::format("there is no scene \"{}\"", options.scene));
    Scenes::Load(options.scene);
    m_engine.Frame(0.0f);
    if (Scenes::Current().empty())
        throw ContentError(fmt::format("the scene \"{}\" could not be loaded", options.scene));
}
