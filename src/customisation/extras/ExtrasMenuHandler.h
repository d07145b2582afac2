#pragma once

#include "customisation/TabbedScreen.h"
#include "engine/core/Statics.h"

namespace TQ_SnowboardGame::UI {

/// The extras screen: the soundtrack's artists, whose logos lead to their web pages, and the credits.
class ExtrasMenuHandler : public TabbedScreen {
public:
    enum class ExtrasMenuState { SoundTab, CreditPage, NotDefined };

    static void Describe(TypeBuilder<ExtrasMenuHandler>& type);

    void OnCreate() override;
    void OnBegin() override;
    void SetUIControlState(SceneObject* target, bool active) override;

private:
    static constexpr float simulationTime = 0.35f; ///< seconds that the logos take to drop in

    void OnEnableImpl() override;
    void OnDisableImpl() override {}

    void ConfigSoundSettings();
    void OnSoundOption() { SyncExtrasBTN(ExtrasMenuState::SoundTab); }
    void OnCreditOption() { SyncExtrasBTN(ExtrasMenuState::CreditPage); }
    void SyncExtrasBTN(ExtrasMenuState state);
    void ShowCurrentPage();
    SceneObject& CurrentTab() const;
    void OnContinue();

    template <std::size_t Index>
    void OnLogo();
    void ShowURL(std::string url);
    void OnOpenURL();

    void OnChangeNavigation(eInputNavigation direction, eInputEvent& evt);

    static inline ExtrasMenuState currentState = ExtrasMenuState::SoundTab;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(currentState);

    std::string m_selectedURL; ///< waits for the player's yes
};

} // namespace TQ_SnowboardGame::UI
