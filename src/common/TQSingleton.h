#pragma once

#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace TQPlugin::TQPattern {

/// Base of a component `T` that exists once and survives scene loads. A later one destroys its own object.
///
/// `T` describes itself with `Base<Component>()`; an object made on demand gets its dotted name.
template <class T>
class TQSingleton : public Component {
public:
    /// The one already established, else one found in the scene, else a new one. Nothing is found or made during
    /// shutdown, so this can be null then.
    static T* Instance() {
        if (!m_instance && !Engine::IsShuttingDown()) {
            T* placed = Scenes::FindComponent<T>();
            m_instance = placed ? placed : &Scenes::Create(TypeOf<T>().Name()).template AddComponent<T>();
        }
        return m_instance;
    }

    static void CreateInstance() { Instance(); }

    void OnCreate() override {
        // Instance may have found this very component before its turn to be created.
        if (m_instance && m_instance.Get() != this) {
            GetObject().Destroy();
            return;
        }
        m_instance = static_cast<T*>(this);
        GetObject().KeepAcrossScenes();
        OnSingletonAwake();
    }

protected:
    /// Runs once, on the instance that stays.
    virtual void OnSingletonAwake() {}

    static inline Handle<T> m_instance;
};

} // namespace TQPlugin::TQPattern
