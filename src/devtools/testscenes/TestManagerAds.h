/*
 * Declares a debug screen for ad mediation that ties each mediator to optional data and a check;
 * the base class calls its DrawGUI inside its own GUI pass.
 */
#pragma once

#include "devtools/testscenes/TestManagerBase.h"
#include "platform/mediation/TQMediationController.h"

class TestManagerAds : public TestManagerBase {
public:
    static void Describe(TypeBuilder<TestManagerAds>& type) { type.Name("TestManagerAds").Base<TestManagerBase>(); }

    void OnCreate() override;

private:
    struct AdManagerPair {
        TQMediation::eMediator mediator;
        std::optional<TQMediation::MediatorData> hashtable;
        /* Asked through a call instead of stored as a flag, so the answer can change while the
           screen is open. */
        std::function<bool()> isEnabled;
    };

    static TQMediation::TQMediationController& MediationController();

    void DrawGUI() override;
    void DrawSetUp();
    static void DrawAdControls();

    bool m_isMediationStarted = false;
    std::vector<AdManagerPair> m_adManagerPair;
    std::vector<TQMediation::eMediator> m_addedMediators;
};
