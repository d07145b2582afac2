/*
 * Sets up the start sequence as a state machine, with the plugins and the core objects each having
 * a state that starts them and then watches them. The object outlives scene changes, so the
 * sequence is not cut short by one.
 */
#include "platform/TQCore.h"

namespace TQPlugin::TQUtilities {
namespace {

constexpr float kStepSeconds = 1.0f;

} // namespace

void TQCore::Describe(TypeBuilder<TQCore>& type) {
    type.Name("TQPlugin.TQUtilities.TQCore").Base<Component>();
    type.Field("m_tqpluginsObject", &TQCore::m_tqpluginsObject);
    type.Field("m_coreObjects", &TQCore::m_coreObjects);
}

void TQCore::OnCreate() {
    GetObject().KeepAcrossScenes();
    m_stateMachine.AddState(eState::none, {});
    m_stateMachine.AddState(eState::initTQPlugins, {[this] { InitPlugins(); }, [this] { UpdatePlugins(); }});
    m_stateMachine.AddState(eState::initCoreObjects, {[this] { InitCore(); }, [this] { UpdateCore(); }});
    m_stateMachine.AddState(eState::done, {});
    m_stateMachine.SetState(eState::none);
}

void TQCore::EnterAfterPause(eState next) {
    // Does nothing until the state has lasted more than a second, so a caller has to repeat the
    // call until the change happens.
    if (m_stateMachine.StateActiveTime() > kStepSeconds)
        m_stateMachine.SetState(next);
}

} // namespace TQPlugin::TQUtilities
