#pragma once

#include "ingame/help/PagedScreen.h"

namespace TQ_SnowboardGame::UI {

/// The help pages that come before the tutorial's first task.
class TutorialHandler : public PagedScreen {
public:
    static void Describe(TypeBuilder<TutorialHandler>& type);

    static inline Event<> onTutorialOpen;
    /// Nothing raises it: the screens that listen are gone by the time the pages close.
    static inline Event<> onTutorialDone;

    /// Renumbers the pages that come after one that has been removed.
    static void DecreasePageNumber(const SceneObject& pages, int removedPage);

    void OnBegin() override;

    void OnBack();
    void OnContinue();
    void SyncPage() override;

private:
    void OnEnableImpl() override;
    int PageCount() const override { return static_cast<int>(titlesKey.size()); }
    void ChoosePages();
    /// Makes the second page about the controls follow the first.
    void BringControlsForward();
    void ConfigButtons();
    void OnControllerBack(eInputEvent& evt);
};

} // namespace TQ_SnowboardGame::UI
