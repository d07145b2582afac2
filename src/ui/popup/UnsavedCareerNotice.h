#pragma once

#include <map>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/Component.h"

namespace TQ_SnowboardGame::UI {

/// Tells the player when what they do is not being saved, or not all of the career was: the career is open in another
/// game, could not be read, or has appeared since the start where there was none, or a save of it or of the games
/// service's records failed; or something of it was set aside. Each cause is told in turn, and once, until it has gone;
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

    /// True while a cause is on screen or still to be told.
    bool HasUntold() const;

private:
    void OnDismissed();
    bool IsTold(const std::string& cause) const;
    /// Of a notice that names parts of the career, when each of them was named in one that the player read.
    bool IsTold(const std::string& cause, const std::vector<std::string>* parts) const;

    std::string m_shown;                   ///< the cause on screen, or the last one
    std::vector<std::string> m_shownParts; ///< the parts that it names, as it was shown
    std::vector<std::string> m_told;       ///< the causes that the player has read, of those there are
    std::map<std::string, std::unordered_set<std::string>> m_toldParts; ///< of those, the parts named when read
    bool m_onScreen = false; ///< until it is answered or another popup takes its place
};

} // namespace TQ_SnowboardGame::UI
