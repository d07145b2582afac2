#pragma once

#include <any>
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"

class Camera;
class Collider;
class Component;
struct Contact;

/// Whether a class leaves a callback as Component has it. An override that is not public fails as a public one does.
namespace Inherits {
using Callback = void (Component::*)();
template <class T>
concept PhysicsTickOf = std::same_as<decltype(&T::PhysicsTick), Callback>;
template <class T>
concept TickOf = std::same_as<decltype(&T::Tick), Callback>;
template <class T>
concept LateTickOf = std::same_as<decltype(&T::LateTick), Callback>;
template <class T>
concept DebugGuiOf = std::same_as<decltype(&T::OnDebugGui), Callback>;
template <class T>
concept DrawDebugOf = std::same_as<decltype(&T::OnDrawDebug), Callback>;
} // namespace Inherits

/// A piece of behaviour on a SceneObject. The engine calls the virtuals below; one that throws is logged, and the
/// frame goes on. Components tick in the order in which they were activated.
class Component : public Object {
public:
    static void Describe(TypeBuilder<Component>& type);

    /// When a scene or template file has been read, in the template itself and not in its clones. A ContentError thrown
    /// here refuses the file, and is reported with its name and the place.
    virtual void OnRead() {}
    /// Once, when the object is first active, even if this component is disabled. Its fields are set by then, and the
    /// other components of the scene or template exist, though their own OnCreate may be yet to come.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before the first tick of any kind.
    virtual void OnBegin() {}
    virtual void PhysicsTick() {}
    virtual void Tick() {}
    virtual void LateTick() {}
    virtual void OnDeactivate() {}
    /// When destroyed, after OnDeactivate; only if OnCreate was called.
    virtual void OnRemoved() {}

    virtual void OnLevelLoaded() {}
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    // Physics calls these on the objects of the colliders and of their bodies.
    virtual void OnVolumeEnter(Collider& /*other*/) {}
    virtual void OnVolumeStay(Collider& /*other*/) {}
    virtual void OnVolumeExit(Collider& /*other*/) {}
    virtual void OnContactBegin(const Contact&) {}
    virtual void OnContactStay(const Contact&) {}
    virtual void OnContactEnd(const Contact&) {}

    /// On the object of an animator, after it has posed the layer.
    virtual void OnAnimatorIK(int /*layer*/) {}

    /// On the object of the camera.
    virtual void OnBeforeCull(Camera&) {}
    virtual void OnAfterRender(Camera&) {}
    /// On the object of a renderer that the camera is about to draw.
    virtual void OnBeforeRender(Camera&) {}
    virtual void OnDebugGui() {}
    virtual void OnDrawDebug() {}

    SceneObject& GetObject() const { return *m_object; }
    Transform& GetTransform() const { return m_object->GetTransform(); }
    const std::string& Name() const { return m_object->Name(); }
    const Type& GetType() const { return *m_type; }
    /// For walking the described fields.
    RecordRef Record() const { return {m_type, dynamic_cast<void*>(const_cast<Component*>(this))}; }

    template <class T>
    T* GetComponent() const {
        return m_object->GetComponent<T>();
    }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Between OnActivate and OnDeactivate: enabled, on an object that is active in the hierarchy.
    bool IsActive() const { return m_active; }

    /// Removes this component, not its object, at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Calls the described method of that name. False, and nothing more, when there is none.
    bool Call(std::string_view method, const std::any& argument = {});

    /// Runs it up to its first wait. It stops when the object is deactivated or the component destroyed.
    TaskId StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Delayed calls run on game time, even on an inactive object, and die with the component.
    TaskId CallAfter(float seconds, std::function<void()> call);
    TaskId CallAfter(float seconds, std::string_view method);
    TaskId CallRepeating(float firstAfter, float interval, std::string_view method);
    /// Of that method, or all of them.
    void CancelCalls(std::string_view method = {});
    bool IsCallPending(std::string_view method) const;

    /// These take a routine, a delayed call or a tween; one that has ended is ignored.
    static void Stop(TaskId task);
    static bool IsRunning(TaskId task);

    /// The callbacks that come every frame. Only the components that override one are listed for it.
    enum Callback { kPhysicsTick, kTick, kLateTick, kDebugGui, kDrawDebug, kCallbackCount };

    template <class T>
    static constexpr unsigned TraitsOf() {
        using namespace Inherits;
        const bool inherited[kCallbackCount] = {PhysicsTickOf<T>, TickOf<T>, LateTickOf<T>, DebugGuiOf<T>,
                                                DrawDebugOf<T>};
        unsigned overridden = 0;
        for (int callback = 0; callback < kCallbackCount; ++callback)
            overridden |= inherited[callback] ? 0u : 1u << callback;
        return overridden;
    }

private:
    friend class SceneObject;
    friend class World;
    friend class CallbackList;

    /// Brings the component in line with its own flag and its object's, calling whatever that takes.
    void Refresh();
    void Deactivate();
    void Invoke(void (Component::*callback)()) {
        try {
            (this->*callback)();
        } catch (...) {
            ReportFailure();
        }
    }
    /// Logs the exception that is being handled, with the component that threw it.
    void ReportFailure() const;

    SceneObject* m_object = nullptr;
    const Type* m_type = nullptr;
    unsigned m_listPlaces[kCallbackCount] = {};
    bool m_enabled = true;
    bool m_created = false;
    bool m_active = false;
    bool m_begun = false;
    bool m_dying = false;
};
