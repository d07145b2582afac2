/*
 * Drives a small state machine that switches on two scene objects in turn. InitCoreObjects puts it
 * into its first working state and Tick keeps it updated. The two update methods each name the
 * state that follows, so the order of the steps is set here.
 */
#pragma once

#include "common/TQStateMachine.h"
#include "engine/scene/Component.h"

namespace TQPlugin::TQUtilities {

/// Starts the game in two steps a second apart: first the plugin hub, then the core objects.
class TQCore : public Component {
public:
    enum class eState { none, initTQPlugins, initCoreObjects, done };
    // Names pair with values by position, so a new state must go into both lists at the same
    // place.
    friend EnumNames DescribeEnum(eState) { return NamesInOrder({"none", "initTQPlugins", "initCoreObjects", "done"}); }

    static void Describe(TypeBuilder<TQCore>& type);

    void OnCreate() override;
    void Tick() override { m_stateMachine.UpdateState(); }

    // Enters the plugin step, not the core one; the core objects follow through UpdatePlugins.
    void InitCoreObjects() { m_stateMachine.SetState(eState::initTQPlugins); }
    eState State() const { return m_stateMachine.State(); }

private:
    void InitPlugins() { m_tqpluginsObject->SetActive(true); }
    void UpdatePlugins() { EnterAfterPause(eState::initCoreObjects); }
    void InitCore() { m_coreObjects->SetActive(true); }
    void UpdateCore() { EnterAfterPause(eState::done); }
    void EnterAfterPause(eState next);

    Handle<SceneObject> m_tqpluginsObject;
    Handle<SceneObject> m_coreObjects;
    TQPattern::TQStateMachine<eState> m_stateMachine;
};

} // namespace TQPlugin::TQUtilities
