#include "app/Game.h"

#include <malloc.h>

#include "app/Types.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Scenes.h"

namespace {

/// The software renderer frees and takes megabytes each frame. Handing them back to the kernel every time can double
/// the cost of a frame.
void KeepFreedMemory() {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_TOP_PAD, 64 << 20);
}

} // namespace

Game::Game(const GameOptions& options) : m_window(options.window), m_engine(options.engine) {
    KeepFreedMemory();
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
