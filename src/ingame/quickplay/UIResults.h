#pragma once

#include "ui/screens/UIMenuBase.h"

class GuiButton;

namespace TQ_SnowboardGame::UI {

class UIIngameObjectives;

/// The end of a quick-play run: it pays for the objectives met, and offers the next run.
class UIResults : public UIMenuBase {
public:
    static constexpr char GAMEPLAY_PREFAB_PATH[] = "Prefabs/PanelUI/UIResults";

    static void Describe(TypeBuilder<UIResults>& type);

    /// Made on first use; it goes with the scene.
    static UIResults* Instance();

    void OnBegin() override { SetView(); }

    void SetView();
    /// The same event again, or the next one if this is complete.
    void OnPlay();
    void OnHome();
    void OnSkip();
    /// Gives the event up, and starts the next.
    void HandleUserReward(int reward) override;

private:
    void OnEnableImpl() override;
    void OnDisableImpl() override;
    static void AskForReviewOnce();

    static inline Handle<UIResults> m_instance;

    Handle<GuiButton> m_btnRetry;
    Handle<GuiButton> m_btnHome;
    Handle<GuiButton> m_btnNext;
    Handle<GuiButton> m_btnSkip;
    Handle<UIIngameObjectives> m_objectivesUI;
};

} // namespace TQ_SnowboardGame::UI
