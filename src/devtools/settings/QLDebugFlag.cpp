/*
 * Keeps a three-way switch that stays alive through use: reading or setting it renews the time
 * from which its expiry is counted.
 */
#include "devtools/settings/QLDebugFlag.h"

#include "engine/core/Reflection.h"
#include "engine/gui/DebugGui.h"

namespace TQPlugin::TQUtilities {

QLDebugFlag::eFlag QLDebugFlag::Flag() {
    RefreshTime = Time::Now();
    return m_flag;
}

void QLDebugFlag::SetFlag(eFlag flag) {
    RefreshTime = Time::Now();
    m_flag = flag;
}

bool QLDebugFlag::DrawButton() {
    // Reads m_flag directly, since Flag() would renew the time and a flag on show would not
    // expire.
    if (!DebugGui::Button(Name + ':' + EnumToString(m_flag)))
        return false;
    switch (m_flag) {
    case eFlag::none: SetFlag(eFlag::enabled); break;
    case eFlag::enabled: SetFlag(eFlag::disabled); break;
    case eFlag::disabled: SetFlag(eFlag::none); break;
    }
    return true;
}

} // namespace TQPlugin::TQUtilities
