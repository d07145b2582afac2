/*
 * Finds or creates flags by name, draws their buttons, and drops the expired ones in each tick. A
 * press is only noted while drawing; the next Tick raises the event.
 */
#include "devtools/settings/QLDebugFlagManager.h"

namespace TQPlugin::TQUtilities {

void QLDebugFlagManager::Describe(TypeBuilder<QLDebugFlagManager>& type) {
    type.Name("TQPlugin.TQUtilities.QLDebugFlagManager").Base<Component>();
}

QLDebugFlag::eFlag QLDebugFlagManager::GetFlag(const std::string& aName) {
    const auto found = std::ranges::find(m_flags, aName, &QLDebugFlag::Name);
    return found != m_flags.end() ? found->Flag() : m_flags.emplace_back(aName).Flag();
}

void QLDebugFlagManager::DrawGUI() {
    // The |= does not short-circuit, so the buttons after a pressed one are still drawn.
    for (QLDebugFlag& flag : m_flags)
        m_wasGuiTriggered |= flag.DrawButton();
}

void QLDebugFlagManager::Tick() {
    std::erase_if(m_flags, std::mem_fn(&QLDebugFlag::IsExpired));
    // Resets the mark before raising, so several presses between two ticks give one event.
    if (std::exchange(m_wasGuiTriggered, false))
        OnButton.Raise();
}

} // namespace TQPlugin::TQUtilities
