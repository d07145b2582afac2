#pragma once

#include "common/TQStateMachine.h"
#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

/// The first scene: the one-time start-up, then the popup screen and on to "IntroLoading". It has no template.
class TQIntroController : public UIController {
public:
    enum class eState { loadPermissions, init, videos };
    friend EnumNames DescribeEnum(eState) { return NamesInOrder({"loadPermissions", "init", "videos"}); }

    static void Describe(TypeBuilder<TQIntroController>& type);

    void OnCreate() override { prefabName = "TQ_INTRO_"; }
    void OnBegin() override;
    void Tick() override { m_stateMachine.UpdateState(); }

private:
    void OnEnableImpl() override {}
    void OnDisableImpl() override {}

    static void Init();
    static Routine SetResolutionAndGoOn();

    TQPlugin::TQPattern::TQStateMachine<eState> m_stateMachine;
};

} // namespace TQ_SnowboardGame::UI
