#pragma once

#include "common/DateTime.h"
#include "engine/core/Statics.h"
#include "platform/TQPluginBase.h"

namespace TQPlugin {

/// The date, for features that a changed device clock must not fool. This base class believes the device.
class TQTime : public TQPluginBase {
public:
    static constexpr DateTime INVALID_TIME{};

    static void Describe(TypeBuilder<TQTime>& type);

    bool IsImplemented() const override { return true; }
    /// Both give INVALID_TIME when the time cannot be trusted.
    virtual DateTime GetCurrentDate() const { return UnsafeCurrentDate(); }
    virtual DateTime GetCurrentDateWithTime() const { return UnsafeCurrentDateWithTime(); }
    /// Names what the dates are told from. While it stays the same, a date behind one told before was moved by a
    /// change of time zone or of the debug offsets, not by the clock. This one reads the device's clock, and cannot
    /// tell a clock set back from those: its base never changes.
    virtual std::string TimeBase() const { return "device"; }

    static DateTime UnsafeCurrentDate() { return UnsafeCurrentDateWithTime().Date(); }
    static DateTime UnsafeCurrentDateWithTime() { return DateTime::Now() + DebugOffset(); }

    /// How many extra seconds each second of game time counts for.
    static float DebugTimeMultiplier() { return m_debugTimeMultiplier; }
    static void SetDebugTimeMultiplier(float multiplier) { m_debugTimeMultiplier = multiplier; }
    static float DebugTimeDeltaHours() { return m_debugTimeDeltaHours; }
    static void SetDebugTimeDeltaHours(float hours) { m_debugTimeDeltaHours = hours; }

    /// Keeps each part as an integer preference named `prefId` + "YEAR", "MONTH" and so on.
    static void SaveDateTime(std::string_view prefId, DateTime time, bool includeSeconds);
    /// INVALID_TIME when a part is missing, or when the parts are no date.
    static DateTime LoadDateTime(std::string_view prefId, bool includeSeconds);
    static void DeleteDateTime(std::string_view prefId);

protected:
    static DateTime::Span DebugOffset();

private:
    static inline float m_debugTimeMultiplier = 0.0f;
    static inline float m_debugTimeDeltaHours = 0.0f;
    static inline const bool s_restoredOnReset = Statics::RestoreOnReset(m_debugTimeMultiplier, m_debugTimeDeltaHours);
};

class TQTimeiOS : public TQTime {
public:
    static void Describe(TypeBuilder<TQTimeiOS>& type) { type.Name("TQPlugin.TQTimeiOS").Base<TQTime>(); }
};

} // namespace TQPlugin
