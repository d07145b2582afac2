#pragma once

#include "ui/screens/UIController.h"

namespace TQ_SnowboardGame::UI {

/// Seen once, on the way out of the results that complete the career. Continue is the only way on.
class CongratsHandler : public UIController {
public:
    static void Describe(TypeBuilder<CongratsHandler>& type);

    void OnCreate() override;
    void OnBegin() override;

private:
    void OnEnableImpl() override { BindStandardInput(""); }
    void OnDisableImpl() override {}
    void AdaptForTV();
    void OnContinue();
};

} // namespace TQ_SnowboardGame::UI
