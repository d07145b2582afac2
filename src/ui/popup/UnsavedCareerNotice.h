#pragma once

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Tells the player when what they do is not being saved: the career is open in another game, could not be read, has
/// appeared since the start where there was none, or a save failed. Each cause is told once, until saving works again;
/// a failed save is tried again at the next one all the same. It waits until the popup screen is free and can be
/// answered, so that no other popup's answer is lost, and until no run, match or replay is under way, and tells again
/// when the notice was put aside unread: by another popup, or by a scene load, whose screen may have to be answered
/// first. It lasts for the whole run.
class UnsavedCareerNotice : public Component {
public:
    static void Describe(TypeBuilder<UnsavedCareerNotice>& type);

    void OnCreate() override;
    void Tick() override;
    void OnLevelLoaded() override;

private:
    void OnDismissed();

    std::string m_shown;     ///< what is on screen, or was last
    std::string m_told;      ///< what the player has read
    bool m_onScreen = false; ///< until it is answered or another popup takes its place
};

} // namespace TQ_SnowboardGame::UI
