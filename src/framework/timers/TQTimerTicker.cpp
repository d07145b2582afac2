/*
 * Hands out one shared ticker through a static handle. Whenever the handle is empty and the engine
 * is not shutting down, a new scene object is made to carry one.
 */
#include "framework/timers/TQTimerTicker.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace TQ_Timers {

void TQTimerTicker::Describe(TypeBuilder<TQTimerTicker>& type) {
    type.Name("TQ_Timers.TQTimerTicker").Base<Component>();
}

TQTimerTicker* TQTimerTicker::Instance() {
    static Handle<TQTimerTicker> instance;
    if (!instance && !Engine::IsShuttingDown())
        instance = &Scenes::Create("TQTimerTicker").AddComponent<TQTimerTicker>();
    return instance;
}

} // namespace TQ_Timers
