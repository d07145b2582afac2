/*
 * Connects C++ callbacks to the library's events in two ways. Callbacks with a context get a
 * record in PelluxEvents, and the library sees only the record's context and one shared static
 * function. Plain delegates go to the library unchanged and leave no record here. Emits are posted
 * with copies of their arguments, so the caller's strings may die before the emit runs.
 */
#include "publisher/modules/Events.h"

#include "publisher/PelluxEvents.h"
#include "publisher/modules/Binding.h"

using namespace Binding;

namespace {

auto _AddListener = PELLUX_BINDING(Pellux_Events_AddListener);
auto _AddOneTimeListenerWithContext = PELLUX_BINDING(Pellux_Events_AddOneTimeListenerWithContext);
auto _RemoveListener = PELLUX_BINDING(Pellux_Events_RemoveListener);
auto _AddOneTimeListener = PELLUX_BINDING(Pellux_Events_AddOneTimeListener);
auto _SystemAddRemovableListener = PELLUX_BINDING(Pellux_Events_SystemAddRemovableListener);
auto _Emit = PELLUX_BINDING(Pellux_Events_Emit);
auto _EmitWithData = PELLUX_BINDING(Pellux_Events_EmitWithData);
auto _EmitWithCallback = PELLUX_BINDING(Pellux_Events_EmitWithCallback);
auto _EmitWithDataAndCallback = PELLUX_BINDING(Pellux_Events_EmitWithDataAndCallback);

using eBehaviour = PelluxEvents::PelluxEvent::eBehaviour;

// Shared by both kinds of listener with a context. The parameter type makes the two native
// functions have the same signature; they differ only in the function passed and the behaviour
// stored.
void Register(decltype(_AddListener)& add, const std::string& event, const PelluxCallback& callback,
              eBehaviour behaviour) {
    // Leaves before a record or context is made, since Direct would not register them in the
    // editor.
    if (HostDevice::IsEditor())
        return;
    PelluxEvents::CreateInstance();
    const auto record = PelluxEvents::PelluxEvent::CreateEvent(event, callback);
    record->Behaviour = behaviour;
    // The record is complete before the library learns of it, so an event that fires at once finds
    // its behaviour and context set.
    record->Context = PelluxEvents::AcquireContext(record);
    Direct(add, event, record->Context, &PelluxEvents::StaticEmitWithContextCallback);
}

} // namespace

void PelluxSdk::Events::AddListener(const std::string& event, const PelluxCallback& callback) {
    Register(_AddListener, event, callback, eBehaviour::always);
}

void PelluxSdk::Events::AddOneTimeListenerWithContext(const std::string& event, const PelluxCallback& callback) {
    Register(_AddOneTimeListenerWithContext, event, callback, eBehaviour::once);
}

// Serves both always and once listeners, which are found by the same pair of event and callback.
// An unknown pair is ignored.
void PelluxSdk::Events::RemoveListener(const std::string& event, const PelluxCallback& callback) {
    const auto record = PelluxEvents::FindPelluxEvent(event, callback);
    if (!record)
        return;
    // The library must get the same context and function as at registration. It lets go first;
    // only then are the record and its context given up, so no new event can arrive for a released
    // context.
    Direct(_RemoveListener, event, record->Context, &PelluxEvents::StaticEmitWithContextCallback);
    PelluxEvents::RemovePelluxEvent(record);
    PelluxEvents::ReleaseContext(record->Context);
}

void PelluxSdk::Events::AddOneTimeListener(const std::string& event, OnEmitDelegate callback) {
    Direct(_AddOneTimeListener, event, callback);
}

void PelluxSdk::Events::SystemAddRemovableListener(const std::string& event, BoolOnEmitDelegate callback) {
    Direct(_SystemAddRemovableListener, event, callback);
}

void PelluxSdk::Events::Emit(const std::string& event) {
    Post(_Emit, event);
}

void PelluxSdk::Events::Emit(const std::string& event, const std::string& data) {
    Post(_EmitWithData, event, data);
}

void PelluxSdk::Events::Emit(const std::string& event, OnEmitDelegate callback) {
    Post(_EmitWithCallback, event, callback);
}

void PelluxSdk::Events::Emit(const std::string& event, const std::string& data, OnEmitDelegate callback) {
    Post(_EmitWithDataAndCallback, event, data, callback);
}
