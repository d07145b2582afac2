#pragma once

#include "common/TQSingleton.h"
#include "devtools/settings/QLDebugFlag.h"

namespace TQPlugin::TQUtilities {

class QLDebugFlagManager : public TQPattern::TQSingleton<QLDebugFlagManager> {
public:
    static void Describe(TypeBuilder<QLDebugFlagManager>& type);

    /// Makes the flag on first use, and keeps it alive.
    QLDebugFlag::eFlag GetFlag(const std::string& aName);
    /// A button for each flag. Call it from an OnDebugGui.
    void DrawGUI();

    void Tick() override;

    /// In the frame after a flag's button was pressed.
    Event<> OnButton;

private:
    std::vector<QLDebugFlag> m_flags; ///< in the order first asked for
    bool m_wasGuiTriggered = false;
};

} // namespace TQPlugin::TQUtilities
