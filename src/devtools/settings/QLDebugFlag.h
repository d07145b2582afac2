#pragma once

#include "engine/core/Time.h"
#include "engine/core/Type.h"

namespace TQPlugin::TQUtilities {

/// A switch for a developer's own code. It expires when nobody has read or set it for a while.
class QLDebugFlag {
public:
    enum class eFlag { none, enabled, disabled };
    friend EnumNames DescribeEnum(eFlag) { return NamesInOrder({"none", "enabled", "disabled"}); }

    static constexpr float EXPIRE_TIME = 5.0f; ///< seconds of game time

    explicit QLDebugFlag(std::string aName) : Name(std::move(aName)) {}

    eFlag Flag();
    void SetFlag(eFlag flag);
    bool IsExpired() const { return Time::Now() > RefreshTime + EXPIRE_TIME; }

    /// For OnDebugGui. A press moves on to the next value and gives true; merely drawing does not keep the flag alive.
    bool DrawButton();

    std::string Name;
    float RefreshTime = Time::Now();

private:
    eFlag m_flag = eFlag::none;
};

} // namespace TQPlugin::TQUtilities
