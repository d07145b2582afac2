#include <algorithm>
#include <ctime>
#include <filesystem>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "PlatformTest.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Preferences.h"
#include "host/HostFaults.h"
#include "platform/time/TQDailyReward.h"
#include "support/Environment.h"

using namespace testing;
using namespace TQPlugin;

namespace {

constexpr double kMidJuneNoon = 1907755200.0;
constexpr double kHour = 3600.0;
constexpr double kDay = 24 * kHour;
constexpr double kYear = 365 * kDay;

/// Real time, as Time::SetUtc fakes it, starts at noon in mid-June; each test says what the device's clock shows.
class TimeTest : public PlatformTest {
protected:
    TimeTest() {
        Time::SetUtc(kMidJuneNoon);
        Boot();
    }

    /// The game starts again, on the same machine.
    void RestartTheGame() {
        Restart();
        Boot();
    }
};

/// Real time is now `utc`, and the device's clock is right.
TQDailyReward::eConsumeResult ConsumeAt(double utc) {
    Time::SetUtc(utc);
    int streak = 0;
    return TQPlugins::Instance()->DailyReward()->ConsumeReward(streak);
}

TEST_F(TimeTest, TheDailyRewardCountsAStreakOfConsecutiveDays) {
    using enum TQDailyReward::eConsumeResult;
    struct Visit {
        int day;
        TQDailyReward::eConsumeResult result;
        int streak;
    };
    const Visit visits[] = {{0, NotConsumed, 0}, {0, NotConsumed, 0},       {1, Consumed, 0},
                            {1, NotConsumed, 0}, {2, Consumed, 1},          {3, Consumed, 2},
                            {6, Consumed, 0},    {4, BackFromTheFuture, 0}, {7, Consumed, 1}};
    TQDailyReward& calendar = *Hub().DailyReward();
    for (const Visit& visit : visits) {
        SCOPED_TRACE(visit.day);
        TQTime::SetDebugTimeDeltaHours(24.0f * static_cast<float>(visit.day));
        EXPECT_EQ(calendar.IsRewardAvailable(), visit.result == Consumed);
        int streak = -1;
        EXPECT_EQ(calendar.ConsumeReward(streak), visit.result);
        EXPECT_EQ(streak, visit.streak);
    }

    calendar.Reset();
    EXPECT_FALSE(calendar.HasInitialDate() || calendar.HasPreviousConsumeDate());
}

// Clearing the streak starts it anew from the latest collection, which still pays no day again.
TEST_F(TimeTest, AClearedStreakStartsAgainFromTheLatestCollection) {
    TQDailyReward& calendar = *Hub().DailyReward();
    int streak = -1;
    for (int day = 0; day <= 3; ++day) {
        TQTime::SetDebugTimeDeltaHours(24.0f * static_cast<float>(day));
        calendar.ConsumeReward(streak);
    }
    ASSERT_EQ(streak, 2);
    calendar.ClearConsecutiveConsumeCount();
    EXPECT_EQ(calendar.ConsumeReward(streak), TQDailyReward::eConsumeResult::NotConsumed);

    TQTime::SetDebugTimeDeltaHours(24.0f * 4);
    EXPECT_EQ(calendar.GetConsecutiveConsumeDays(), 1);
    EXPECT_EQ(calendar.ConsumeReward(streak), TQDailyReward::eConsumeResult::Consumed);
    EXPECT_EQ(streak, 1);
}

/// One visit in a story of the clock: the real day (from mid-June), how far ahead the device's clock is then, whether
/// the machine started again just before, and what the visit pays.
struct ClockVisit {
    double day;
    double daysAhead;
    bool rebooted;
    bool pays;
    int streak = -1; ///< -1: not looked at
    std::function<void()> before = nullptr;
};

struct ClockStory {
    const char* name;
    std::vector<ClockVisit> visits;
};

void PrintTo(const ClockStory& story, std::ostream* out) {
    *out << story.name;
}

class ClockStoryTest : public TimeTest, public testing::WithParamInterface<ClockStory> {};

// The streak is read first, as the results screen does, and must be the one that collecting then pays.
TEST_P(ClockStoryTest, PaysEachDayOnceAndNoDayLate) {
    for (const ClockVisit& visit : GetParam().visits) {
        SCOPED_TRACE(testing::Message() << "day " << visit.day);
        Time::SetUtc(kMidJuneNoon + visit.day * kDay);
        Time::SetClockError(visit.daysAhead * kDay);
        if (visit.rebooted)
            Time::Reboot();
        RestartTheGame();
        if (visit.before)
            visit.before();
        const int streakRead = Hub().DailyReward()->GetConsecutiveConsumeDays();
        int streak = -1;
        const bool paid = Hub().DailyReward()->ConsumeReward(streak) == TQDailyReward::eConsumeResult::Consumed;
        EXPECT_EQ(paid, visit.pays);
        if (paid) {
            EXPECT_EQ(streakRead, streak);
        }
        if (visit.streak >= 0) {
            EXPECT_EQ(streak, visit.streak);
        }
    }
}

std::vector<ClockStory> ClockStories() {
    constexpr bool kRebooted = true;
    constexpr bool kRunning = false;
    return {
        {"AClockSetAheadWhileTheMachineRunsChangesNothing",
         {{0, 0, kRunning, false},
          {1, 0, kRunning, true, 0},
          {1.2, 100, kRunning, false},
          {1.4, 70 * 365, kRunning, false},
          {2, 3, kRunning, true, 1},
          {3, 0, kRunning, true, 2}}},
        {"AClockSetBackWhileTheMachineRunsChangesNothing",
         {{0, 0, kRunning, false},
          {1, 0, kRunning, true, 0},
          {2, 0, kRunning, true, 1},
          {2.2, -1, kRunning, false},
          {2.4, -400, kRunning, false},
          {3, -30, kRunning, true, 2}}},
        // Collected ahead, then put right across a start of the machine the same day: the record moves back to end
        // that day, which was paid, and the streak goes on from it.
        {"AStartAheadPutRightTheSameDay",
         {{0, 0, kRunning, false},
          {1, 0, kRunning, true, 0},
          {2, 100, kRebooted, true, 0},
          {2.1, 100, kRunning, false},
          {2.3, 0, kRebooted, false},
          {2.4, 0, kRunning, false},
          {3, 0, kRunning, true, 1}}},
        // Put right on a later day, before collecting: that day holds the last reward that the clock paid ahead.
        {"AStartAheadPutRightLater",
         {{0, 0, kRunning, false},
          {1, 0, kRunning, true, 0},
          {2, 40, kRebooted, true, 0},
          {3, 40, kRunning, true, 1},
          {4.1, 0, kRebooted, false},
          {5, 0, kRunning, true, 2}}},
        // A clock set back across a start pays nothing before the day after the latest collection, which comes the next
        // day, and the streak goes on.
        {"AStartBehind",
         {{0, 0, kRunning, false},
          {1, 0, kRunning, true, 0},
          {2, 0, kRunning, true, 1},
          {2.2, -30, kRebooted, false},
          {2.4, -400, kRebooted, false},
          {3, -400, kRunning, true, 2}}},
        // A first day kept while the clock was ahead moves back too.
        {"TheFirstStartAhead", {{0, 365, kRebooted, false}, {0.4, 0, kRebooted, false}, {1, 0, kRunning, true, 0}}},
        // Nothing tells the time that passed while the machine was off: a clock set ahead then pays the day it shows,
        // as a day that really passed would.
        {"AClockSetAheadWhileTheMachineIsOffPaysTheDayItShows",
         {{0, 0, kRunning, false},
          {1, 0, kRunning, true, 0},
          {1.4, 1, kRebooted, true, 1},
          {2, 1, kRunning, true, 2},
          {2.4, 1, kRunning, false}}},
        {"AFirstDayFarBehind",
         {{-4000, 0, kRunning, false},
          {0, 0, kRunning, true, 0},
          {0.4, 0, kRunning, false},
          {1, 0, kRunning, true, 1}}},
        {"AClockBeforeTheYear2000PaysNothing",
         {{0, 0, kRunning, false},
          {1, -12000, kRebooted, false},
          {2, -12000, kRunning, false},
          {3, 0, kRebooted, true, 0}}},
        // A clock that starts before it was ever set (a machine whose date comes from the network later) gives no
        // reference to keep: the first date that could be right is taken, and nothing after it moves the days.
        {"AClockNotYetSetAtTheStart",
         {{0, 0, kRunning, false},
          {1, 0, kRunning, true, 0},
          {1.1, -12000, kRebooted, false},
          {1.2, 1, kRunning, true, 1},
          {1.3, 2, kRunning, false},
          {1.4, 3, kRunning, false},
          {2, -400, kRunning, true, 2},
          {2.3, 0, kRunning, false},
          {3, 0, kRunning, true, 3}}},
        {"AReferenceThatAHandMadeIsTakenAgain",
         {{0, 0, kRunning, false},
          {1, 0, kRunning, true, 0},
          {2, 0, kRunning, true, 1,
           [] { Preferences::SetString("Host.TrustedClock", Time::BootId() + " 253402387200"); }},
          {3, 0, kRunning, true, 2}}},
    };
}

INSTANTIATE_TEST_SUITE_P(Time, ClockStoryTest, testing::ValuesIn(ClockStories()),
                         [](const testing::TestParamInfo<ClockStory>& info) { return std::string(info.param.name); });

/// A clock ahead for a while, however far and how often, put right that day or a later one, with or without a restart
/// of the game between: once the clock is right, the days from the first collection ahead on are visited early each
/// day until well past the days it showed.
struct WrongSpell {
    double daysAhead;
    int collections; ///< on the real days in a row, each an hour later
    bool rightTheSameDay;
    bool whileRunning = false; ///< set ahead and right while the machine runs, else each across a start of it
    int spells = 1;            ///< ahead again, as many days after being put right as it collected ahead
    bool restartBetween = false;
};

void PrintTo(const WrongSpell& wrong, std::ostream* out) {
    *out << wrong.daysAhead << " days ahead for " << wrong.collections << " collections " << wrong.spells
         << " times, right " << (wrong.rightTheSameDay ? "the same day" : "later")
         << (wrong.whileRunning ? ", the machine running" : "") << (wrong.restartBetween ? ", restarted" : "");
}

class WrongSpellTest : public TimeTest, public testing::WithParamInterface<WrongSpell> {};

// Collected with the clock ahead, once or days in a row, and put right that day or a later one: no real day pays
// twice, and each spell costs a day at most in all. That day is the one of the start that puts the clock right, when
// it comes after the last collection ahead: nothing tells whether that collection was made the same day.
TEST_P(WrongSpellTest, AWrongClockCostsADayAtMostInAll) {
    const WrongSpell& wrong = GetParam();
    ConsumeAt(kMidJuneNoon);
    ConsumeAt(kMidJuneNoon + kDay);
    std::set<int> paidOn;
    int paidTwice = 0;
    const auto visit = [&](int day, double hour) {
        Time::SetUtc(kMidJuneNoon + day * kDay + (hour - 12) * kHour);
        int streak = 0;
        if (Hub().DailyReward()->ConsumeReward(streak) == TQDailyReward::eConsumeResult::Consumed)
            paidTwice += !paidOn.insert(day).second;
    };
    const auto setClock = [&](double daysAhead) {
        Time::SetClockError(daysAhead * kDay);
        if (!wrong.whileRunning) {
            Time::Reboot();
            RestartTheGame();
        }
    };
    int day = 2;
    for (int spell = 0; spell < wrong.spells; ++spell) {
        Time::SetUtc(kMidJuneNoon + day * kDay - 11 * kHour);
        setClock(wrong.daysAhead);
        for (int ahead = 0; ahead < wrong.collections; ++ahead, ++day) {
            Time::SetUtc(kMidJuneNoon + day * kDay + ahead * kHour);
            Time::SetClockError(wrong.daysAhead * kDay);
            int streak = 0;
            if (Hub().DailyReward()->ConsumeReward(streak) == TQDailyReward::eConsumeResult::Consumed)
                paidOn.insert(day);
        }
        if (wrong.restartBetween)
            RestartTheGame();
        Time::SetUtc(wrong.rightTheSameDay ? kMidJuneNoon + (day - 1) * kDay + 3 * kHour
                                           : kMidJuneNoon + day * kDay - 8 * kHour);
        setClock(0);
        if (wrong.rightTheSameDay)
            visit(day - 1, 16);
        for (const int end = day + wrong.collections; spell + 1 < wrong.spells && day < end; ++day)
            visit(day, 5);
    }
    const int last = day + static_cast<int>(std::min(wrong.daysAhead, 400.0)) + wrong.collections + 2;
    for (; day <= last; ++day)
        visit(day, 5);
    EXPECT_LE(last - 1 - static_cast<int>(paidOn.size()), wrong.rightTheSameDay ? 0 : wrong.spells);
    EXPECT_EQ(paidTwice, 0);
}

std::vector<WrongSpell> WrongSpells() {
    std::vector<WrongSpell> spells;
    for (const double daysAhead : {1.0, 2.0, 3.0, 10.0, 40.0, 365.0, 70 * 365.0}) {
        for (const int collections : {1, 2, 3}) {
            for (const bool sameDay : {true, false})
                spells.push_back({daysAhead, collections, sameDay});
        }
        spells.push_back({daysAhead, 2, false, false, 3});
        spells.push_back({daysAhead, 3, true, false, 2, true});
        spells.push_back({daysAhead, 3, false, true, 2, true});
    }
    return spells;
}

INSTANTIATE_TEST_SUITE_P(Time, WrongSpellTest, testing::ValuesIn(WrongSpells()));

// The device's clock right most of the time and else anywhere from a year behind to decades ahead, with restarts of
// the game and of the machine. Only a start of the machine takes the device's clock again: so two payments are as
// many real days apart, less one, as they are payments apart, but for two more that each start between may pay (a
// clock set ahead while the machine was off looks like days that passed, and its days begin at another hour). And
// once the clock stays right, a day is missed at most once.
TEST_F(TimeTest, AClockGoingAnywherePaysOnlyAsTimePassesAndComesBack) {
    constexpr double kOffsets[] = {0,           0,          0,          0,           -5 * kHour, 5 * kHour,
                                   -20 * kHour, 20 * kHour, 1.5 * kDay, -1.5 * kDay, 2 * kDay,   -3 * kDay,
                                   3 * kDay,    40 * kDay,  -30 * kDay, -400 * kDay, 40 * kYear};
    for (unsigned seed = 1; seed <= 1200; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Hub().DailyReward()->Reset();
        Time::SetUtc(kMidJuneNoon + seed * 100 * kDay);
        Time::Reboot();
        std::mt19937 random(seed);
        struct Payment {
            double real;
            int starts; ///< of the machine, so far
        };
        std::vector<Payment> payments;
        int starts = 0;
        double now = Time::Utc();
        const auto visit = [&](double offset) {
            Time::SetUtc(now);
            Time::SetClockError(offset);
            int streak = 0;
            if (Hub().DailyReward()->ConsumeReward(streak) != TQDailyReward::eConsumeResult::Consumed)
                return false;
            payments.push_back({now, starts});
            return true;
        };
        visit(0);
        double offset = 0;
        for (int step = 0; step < 60; ++step) {
            now += std::uniform_int_distribution<int>(1, 30)(random) * kHour;
            if (random() % 3 == 0)
                offset = kOffsets[std::uniform_int_distribution<std::size_t>(0, std::size(kOffsets) - 1)(random)];
            if (random() % 8 == 0) {
                Time::SetUtc(now);
                Time::SetClockError(offset);
                Time::Reboot();
                ++starts;
            }
            if (random() % 8 == 0)
                RestartTheGame();
            visit(offset);
        }
        for (std::size_t first = 0; first < payments.size(); ++first) {
            for (std::size_t then = first + 1; then < payments.size(); ++then) {
                const auto days = static_cast<std::size_t>((payments[then].real - payments[first].real) / kDay);
                const auto starts = static_cast<std::size_t>(payments[then].starts - payments[first].starts);
                ASSERT_LE(then - first, days + 1 + 2 * starts)
                    << "paid " << then - first << " times more in " << days << " days and " << starts << " starts";
            }
        }
        // The clock is right from early tomorrow on, after a start of the machine or not.
        now = std::floor(now / kDay) * kDay + kDay + kHour;
        Time::SetUtc(now);
        if (random() % 2 == 0)
            Time::Reboot();
        int missed = 0;
        for (int day = 0; day < 12; ++day, now += kDay)
            missed += !visit(0);
        EXPECT_LE(missed, 1);
    }
}

// A player who collects every other day for over eleven years keeps a record of about 11 bytes a gap.
TEST_F(TimeTest, YearsOfGapsKeepTheConsumedDaysSmall) {
    ConsumeAt(kMidJuneNoon);
    constexpr int kLastDay = 4097;
    for (int day = 1; day <= kLastDay; day += 2)
        ASSERT_EQ(ConsumeAt(kMidJuneNoon + day * kDay), TQDailyReward::eConsumeResult::Consumed) << day;
    EXPECT_LE(Preferences::GetString("CONSUMED_DAYS").size(), 11u * (kLastDay + 1) / 2);
    EXPECT_EQ(ConsumeAt(kMidJuneNoon + (kLastDay + 1) * kDay), TQDailyReward::eConsumeResult::Consumed);
}

// A device's clock at a year that the calendar cannot store, before or after, pays nothing, and stores nothing.
TEST_F(TimeTest, AClockPastTheCalendarsYearsPaysNothing) {
    ConsumeAt(kMidJuneNoon);
    constexpr double kYear10000 = 253402300800.0;
    for (const double beyond : {kYear10000, kYear10000 + kDay, -1e10}) {
        Time::SetClockError(beyond - kMidJuneNoon);
        Time::Reboot();
        int streak = 0;
        EXPECT_NE(Hub().DailyReward()->ConsumeReward(streak), TQDailyReward::eConsumeResult::Consumed) << beyond;
    }
    Time::SetUtc(kMidJuneNoon + kDay);
    Time::Reboot();
    EXPECT_EQ(ConsumeAt(kMidJuneNoon + kDay), TQDailyReward::eConsumeResult::Consumed);
}

// Moving between the zones furthest apart changes the day by two at most, and is no wrong clock.
TEST_F(TimeTest, ChangingTheTimeZonePaysNoDayTwice) {
    using enum TQDailyReward::eConsumeResult;
    struct ZoneReread {
        ~ZoneReread() { tzset(); }
    } reread; // once the environment below is put back
    ChangedEnvironment environment;
    const auto zone = [&](const char* name) {
        environment.Set("TZ", name);
        tzset();
    };
    zone("EAST-14");
    constexpr double kPastMidnightInTheEast = kMidJuneNoon + 2 * kDay - 1.5 * kHour; // 00:30 there
    ConsumeAt(kPastMidnightInTheEast - kDay);
    ASSERT_EQ(ConsumeAt(kPastMidnightInTheEast), Consumed);
    for (const double later : {0.0, 2 * kHour, 12 * kHour, 23 * kHour}) {
        for (const char* name : {"WEST+12", "EAST-14", "WEST+12"}) {
            zone(name);
            EXPECT_NE(ConsumeAt(kPastMidnightInTheEast + later), Consumed)
                << name << ", " << later / kHour << " h later";
        }
    }
    zone("EAST-14");
    EXPECT_EQ(ConsumeAt(kPastMidnightInTheEast + kDay), Consumed);
}

// The system takes a zone set as far as it is told (a TZ of "ABC-24:59:59", or a zone file of 240 hours): switched
// between two such zones, game after game within one start of the machine, the calendar still pays each day once,
// as between the zones furthest apart on Earth.
TEST_F(TimeTest, AZoneFurtherThanAnyOnEarthPaysNoDayTwice) {
    struct ZoneReread {
        ~ZoneReread() { tzset(); }
    } reread;
    ChangedEnvironment environment;
    struct Zones {
        const char* east;
        const char* west;
    };
    for (const Zones zones : {Zones{"EAST-14", "WEST+12"}, Zones{"FAR-24:59:59", "BACK+24:59:59"}}) {
        SCOPED_TRACE(zones.east);
        Hub().DailyReward()->Reset();
        environment.Set("TZ", zones.east);
        tzset();
        const double start = Time::Utc();
        ConsumeAt(start);
        int paid = 0;
        for (int visit = 1; visit < 3 * 24; ++visit) {
            environment.Set("TZ", visit % 2 ? zones.west : zones.east);
            tzset();
            RestartTheGame();
            paid += ConsumeAt(start + kDay + visit * kHour / 3) == TQDailyReward::eConsumeResult::Consumed;
        }
        // A day after the first, and one more that a zone further east may show that day.
        EXPECT_LE(paid, 2);
    }
}

// Within one start of the machine only the zone moves the date, by less than two days and a half however it is set:
// so two payments are as many real days apart as they are payments apart, less three.
TEST_F(TimeTest, ZonesAndRestartsOfTheGamePayOnlyAsTimePasses) {
    struct ZoneReread {
        ~ZoneReread() { tzset(); }
    } reread;
    ChangedEnvironment environment;
    constexpr const char* kZones[] = {"UTC0",   "EAST-14",      "WEST+12",       "MID-5:30",
                                      "FAR-24", "FAR-24:59:59", "BACK+24:59:59", "BACK+3"};
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::mt19937 random(seed);
        Hub().DailyReward()->Reset();
        double now = kMidJuneNoon + seed * 100 * kDay;
        std::vector<double> payments;
        for (int step = 0; step < 80; ++step) {
            now += std::uniform_int_distribution<int>(5, 600)(random) * 60.0;
            if (random() % 2 == 0) {
                environment.Set("TZ",
                                kZones[std::uniform_int_distribution<std::size_t>(0, std::size(kZones) - 1)(random)]);
                tzset();
            }
            if (random() % 2 == 0)
                RestartTheGame();
            if (ConsumeAt(now) == TQDailyReward::eConsumeResult::Consumed)
                payments.push_back(now);
        }
        for (std::size_t first = 0; first < payments.size(); ++first) {
            for (std::size_t then = first + 1; then < payments.size(); ++then) {
                const auto days = static_cast<std::size_t>((payments[then] - payments[first]) / kDay);
                ASSERT_LE(then - first, days + 3) << "paid " << then - first << " times more in " << days << " days";
            }
        }
    }
}

TEST_F(TimeTest, ABrokenClockGivesAndStoresNothing) {
    HostFaults::Set(HostFault::ClockBroken);
    int streak = 0;
    EXPECT_EQ(Hub().Time()->GetCurrentDate(), TQTime::INVALID_TIME);
    EXPECT_EQ(Hub().DailyReward()->ConsumeReward(streak), TQDailyReward::eConsumeResult::NotConsumed);
    EXPECT_FALSE(Hub().DailyReward()->HasInitialDate());
    EXPECT_THAT(TakeErrors(), Not(IsEmpty()));
}

TEST_F(TimeTest, AStoredDateNeedsAllItsPartsAndMustBeReal) {
    const DateTime moment(2024, 2, 29, 6, 7, 8);
    TQTime::SaveDateTime("Full", moment, true);
    TQTime::SaveDateTime("Day", moment, false);
    EXPECT_EQ(TQTime::LoadDateTime("Full", true).ToString(), "2024-02-29 06:07:08");
    EXPECT_EQ(TQTime::LoadDateTime("Full", false).ToString(), "2024-02-29 00:00:00");
    EXPECT_EQ(TQTime::LoadDateTime("Day", true), TQTime::INVALID_TIME);

    Preferences::SetInt("FullYEAR", 2023);
    EXPECT_EQ(TQTime::LoadDateTime("Full", false), TQTime::INVALID_TIME);
}

} // namespace

// A hand may have written anything in the consumed days: only whole days as the calendar writes them count, and a run
// that is none costs only itself.
TEST_F(TimeTest, ConsumedDaysCountOnlyTheDaysWrittenAsTheCalendarWritesThem) {
    struct Case {
        const char* text;
        std::vector<DateTime> consumed;
        std::vector<DateTime> notConsumed;
    };
    const DateTime june14(2031, 6, 14);
    const DateTime june15(2031, 6, 15);
    const DateTime june16(2031, 6, 16);
    const Case cases[] = {
        {"2032-02-29 0001-01-01 9999-12-31", {DateTime(2032, 2, 29), DateTime(1, 1, 1), DateTime(9999, 12, 31)}, {}},
        {"2031-02-29 2032-02-30 2031-04-31 2031-13-01 2031-00-10 2031-06-00", {}, {DateTime(2031, 3, 1)}},
        {"0000-01-01 10000-01-01 -000-06-14 -001-06-14", {}, {DateTime(1, 1, 1), DateTime(1, 6, 14)}},
        {"+031-06-14 2031-+6-14 2031--6-14 2031-06--0 2031-06-+4 2031-06- 4 ", {}, {june14}},
        {"2031-06-1x 2031/06/14 20310614 2031-6-14 \xd9\xa2\xd9\xa0\xd9\xa3\xd9\xa1-06-14 2031-06-14\t", {}, {june14}},
        {"2031-06-14..2031-06-16", {june14, june15, june16}, {DateTime(2031, 6, 17)}},
        {"2031-06-16..2031-06-14 2031-06-14.. ..2031-06-16 2031-06-14...2031-06-16", {}, {june14, june16}},
        {"2031-06-14..2031-06-15..2031-06-16 2031-06-14....2031-06-16", {}, {june14, june15}},
        {"  2031-06-16   bad 2031-06-14  ", {june14, june16}, {june15}},
        // Older games marked days that took a reward paid ahead, or kept one.
        {"+2031-06-14 ~2031-06-16 ~+2031-06-15", {june14, june16}, {june15}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        Preferences::SetString("CONSUMED_DAYS", each.text);
        const ConsumedDays days = ConsumedDays::Load();
        for (const DateTime day : each.consumed)
            EXPECT_TRUE(days.Contains(day)) << day.ToString();
        for (const DateTime day : each.notConsumed)
            EXPECT_FALSE(days.Contains(day)) << day.ToString();
    }
}

// A slip that a hand made in the consumed days costs only the entries it touches, and is told: entries that are no days
// as set aside, runs given out of order or over each other, which are all read, as mended. The record is then kept as
// it was read, so that the slip is told once. An older game's marked days, in the order it wrote them, are no slip.
TEST_F(TimeTest, ASlipInTheConsumedDaysIsToldAndCostsOnlyTheEntriesItTouches) {
    struct Case {
        const char* text;
        bool isSetAside;
        bool isMended;
        const char* kept; ///< the record saved after a slip
    };
    const Case cases[] = {
        {"  2031-06-14   2031-06-18 ", false, false, "  2031-06-14   2031-06-18 "},
        {"2031-06-14..2031-06-15 +2031-06-18 ~2031-06-16 +2031-06-11", false, false,
         "2031-06-14..2031-06-15 +2031-06-18 ~2031-06-16 +2031-06-11"},
        {"2031-06-14 2031-02-29 2032-02-30 2031-06-18", true, false, "2031-06-14 2031-06-18"},
        {"2031-06-14 2031-06-17..2031-06-16 bad 2031-06-18\t 2031-06-18", true, false, "2031-06-14 2031-06-18"},
        {"2031-06-18 2031-06-14", false, true, "2031-06-14 2031-06-18"},
        {"2031-06-14..2031-06-16 2031-06-15 2031-06-18", false, true, "2031-06-14..2031-06-16 2031-06-18"},
        {"2031-06-18 2031-13-01 2031-06-14", true, true, "2031-06-14 2031-06-18"},
    };
    const auto isDaysPart = [](const std::string& part) { return part.starts_with("CONSUMED_DAYS"); };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.text);
        std::filesystem::create_directories(Files::DataFolder());
        const Json career(Json::Members{{"CONSUMED_DAYS", Json(std::string(each.text))}});
        ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), career.Dump()));
        Preferences::Load();
        const ConsumedDays days = ConsumedDays::Load();
        EXPECT_TRUE(days.Contains(DateTime(2031, 6, 14)) && days.Contains(DateTime(2031, 6, 18)));
        EXPECT_EQ(std::ranges::any_of(Preferences::SetAsideParts(), isDaysPart), each.isSetAside);
        EXPECT_EQ(std::ranges::any_of(Preferences::MendedParts(), isDaysPart), each.isMended);
        EXPECT_EQ(Preferences::GetString("CONSUMED_DAYS"), each.kept);
    }
}

// A record in which no day can be found is set aside whole, as a value of another kind is, so that the last collection
// and the streak up to it, which every collection still writes, give the streak back.
TEST_F(TimeTest, ARecordWithNoDayInItIsSetAsideWholeAndTheLastCollectionGivesTheStreakBack) {
    for (const char* value : {R"("2030-06-10.. 2030-06-14..2030-06-13")", R"(" bad ")", "5"}) {
        SCOPED_TRACE(value);
        std::filesystem::create_directories(Files::DataFolder());
        ASSERT_TRUE(Files::WriteAtomically(
            Preferences::FilePath(),
            fmt::format(
                R"({{"CONSUMED_DAYS": {}, "INITIAL_DATEYEAR": 2030, "INITIAL_DATEMONTH": 5, "INITIAL_DATEDAY": 1,
                "LAST_CONSUME_DATEYEAR": 2030, "LAST_CONSUME_DATEMONTH": 6, "LAST_CONSUME_DATEDAY": 14,
                "CONSECUTIVE_CONSUME_COUNT": 4}})",
                value)));
        Preferences::Load();
        int streak = -1;
        Time::SetUtc(kMidJuneNoon);
        EXPECT_EQ(Hub().DailyReward()->ConsumeReward(streak), TQDailyReward::eConsumeResult::Consumed);
        EXPECT_EQ(streak, 5);
        EXPECT_THAT(Preferences::SetAsideParts(), Contains("CONSUMED_DAYS"));
    }
}

// A first day that a slip lost, of a calendar whose record holds days, is no new calendar: the day after the latest
// collection pays as it would have, with the streak, and pays once. The menu starts a calendar that it finds without a
// first day, before anything else reads the calendar: that must not take the day without its reward.
TEST_F(TimeTest, AFirstDayLostToASlipCostsNeitherTheNextDayNorTheStreak) {
    // The record as this game writes it, as an older game's career holds none, and as a slip set it aside whole: the
    // last collection with the streak up to it stands in for the last two.
    const char* const records[] = {R"("CONSUMED_DAYS": "2030-06-12..2030-06-14",)", "", R"("CONSUMED_DAYS": "bad",)"};
    for (const char* record : records)
        for (const char* month : {R"("INITIAL_DATEMONTH": "5",)", R"("INITIAL_DATEMONTH": 13,)", ""}) {
            SCOPED_TRACE(fmt::format("{} {}", record, month));
            const std::string career = fmt::format(
                R"({{{} "INITIAL_DATEYEAR": 2030, {} "INITIAL_DATEDAY": 1, "LAST_CONSUME_DATEYEAR": 2030,
                "LAST_CONSUME_DATEMONTH": 6, "LAST_CONSUME_DATEDAY": 14, "CONSECUTIVE_CONSUME_COUNT": 2}})",
                record, month);
            std::filesystem::create_directories(Files::DataFolder());
            ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(), career));
            Preferences::Load();
            Time::SetUtc(kMidJuneNoon);
            TQDailyReward& calendar = *Hub().DailyReward();
            int streak = -1;
            if (!calendar.HasInitialDate()) {
                EXPECT_EQ(calendar.ConsumeReward(streak), TQDailyReward::eConsumeResult::NotConsumed);
            }
            EXPECT_TRUE(calendar.IsRewardAvailable());
            EXPECT_EQ(calendar.ConsumeReward(streak), TQDailyReward::eConsumeResult::Consumed);
            EXPECT_EQ(streak, 3);
            EXPECT_EQ(calendar.ConsumeReward(streak), TQDailyReward::eConsumeResult::NotConsumed);
        }
}

// A date of the calendar whose parts name no day, or that lacks one of them, is a slip as a value of another kind is:
// its parts are set aside and told, and the calendar pays as it would have.
TEST_F(TimeTest, ADateOfTheCalendarWhosePartsNameNoDayIsSetAsideAndTold) {
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"("INITIAL_DATEYEAR": 2030, "INITIAL_DATEMONTH": 13, "INITIAL_DATEDAY": 1)",
         {"INITIAL_DATEYEAR", "INITIAL_DATEMONTH", "INITIAL_DATEDAY"}},
        {R"("INITIAL_DATEYEAR": 2030, "INITIAL_DATEDAY": 1)", {"INITIAL_DATEYEAR", "INITIAL_DATEDAY"}},
        {R"("LAST_CONSUME_DATEYEAR": 2030, "LAST_CONSUME_DATEMONTH": 6, "LAST_CONSUME_DATEDAY": 31)",
         {"LAST_CONSUME_DATEYEAR", "LAST_CONSUME_DATEMONTH", "LAST_CONSUME_DATEDAY"}},
        {R"("LAST_CONSUME_FOUND_AHEAD_DATEYEAR": 2030, "LAST_CONSUME_FOUND_AHEAD_DATEMONTH": 0,
            "LAST_CONSUME_FOUND_AHEAD_DATEDAY": 14)",
         {"LAST_CONSUME_FOUND_AHEAD_DATEYEAR", "LAST_CONSUME_FOUND_AHEAD_DATEMONTH",
          "LAST_CONSUME_FOUND_AHEAD_DATEDAY"}},
    };
    for (const auto& [dates, setAside] : cases) {
        SCOPED_TRACE(dates);
        std::filesystem::create_directories(Files::DataFolder());
        ASSERT_TRUE(Files::WriteAtomically(Preferences::FilePath(),
                                           fmt::format(R"({{"CONSUMED_DAYS": "2030-06-12..2030-06-14", {}}})", dates)));
        Preferences::Load();
        TQDailyReward::ReadItsKeys();
        EXPECT_THAT(Preferences::SetAsideParts(), testing::UnorderedElementsAreArray(setAside));
        int streak = -1;
        Time::SetUtc(kMidJuneNoon);
        EXPECT_EQ(Hub().DailyReward()->ConsumeReward(streak), TQDailyReward::eConsumeResult::Consumed);
        EXPECT_EQ(streak, 3);
    }
}

// A text that a hand made of far more runs than a player leaves, over the years before today or also over years to
// come, costs today at most: the record is moved back to end today, and every day after pays.
TEST_F(TimeTest, AHandMadeTextOfManyRunsCostsTodayAtMost) {
    constexpr int kRuns = 20'000;
    for (const DateTime first : {DateTime(1900, 1, 1), DateTime(2000, 1, 1)}) {
        SCOPED_TRACE(first.ToString());
        Hub().DailyReward()->Reset();
        const auto nth = [first](int run) { return first + std::chrono::days(2 * run); };
        std::string text;
        for (int run = 0; run < kRuns; ++run)
            text += nth(run).ToString().substr(0, 10) + " ";
        Preferences::SetString("CONSUMED_DAYS", text);
        const ConsumedDays written = ConsumedDays::Load();
        for (int run = 0; run < kRuns; ++run) {
            ASSERT_TRUE(written.Contains(nth(run))) << nth(run).ToString();
            ASSERT_FALSE(written.Contains(nth(run) + std::chrono::days(1))) << nth(run).ToString();
        }

        const double start = Time::Utc();
        ConsumeAt(start);
        for (int day = 1; day < 3 * 365; day += 1 + day % 37)
            EXPECT_EQ(ConsumeAt(start + day * kDay), TQDailyReward::eConsumeResult::Consumed) << day;
        Time::SetUtc(start + 4 * kYear);
    }
}

// A run that a hand made longer than the years before today ends today when it is moved back, as any record does: its
// days before the calendar's first go, and the rest still holds what was paid.
TEST_F(TimeTest, AHandMadeRunOverTheCalendarsYearsIsMovedBackToEndToday) {
    for (const char* text : {"0001-01-01..9999-12-31", "0001-01-01..2090-01-01", "1000-01-01..2090-01-01"}) {
        SCOPED_TRACE(text);
        Hub().DailyReward()->Reset();
        ConsumeAt(kMidJuneNoon - kDay);
        ASSERT_EQ(ConsumeAt(kMidJuneNoon), TQDailyReward::eConsumeResult::Consumed);
        Preferences::SetString("CONSUMED_DAYS", text);
        Time::Reboot();
        RestartTheGame();
        EXPECT_NE(ConsumeAt(kMidJuneNoon + kHour), TQDailyReward::eConsumeResult::Consumed);
        Time::SetUtc(kMidJuneNoon + kDay);
        int streak = -1;
        EXPECT_EQ(Hub().DailyReward()->ConsumeReward(streak), TQDailyReward::eConsumeResult::Consumed);
        EXPECT_GT(streak, 365);
    }
}

// A day that a hand wrote years ahead into a career that this start of the machine has read already (so that no new
// time base moves it) costs today at most too, whichever key holds it.
TEST_F(TimeTest, AHandMadeDayAheadUnderTheSameStartCostsTodayAtMost) {
    const std::function<void()> edits[] = {
        [] { Preferences::SetString("CONSUMED_DAYS", Preferences::GetString("CONSUMED_DAYS") + " 2090-01-01"); },
        [] {
            Preferences::SetInt("LAST_CONSUME_DATEYEAR", 2090);
            Preferences::SetInt("LAST_CONSUME_DATEMONTH", 1);
            Preferences::SetInt("LAST_CONSUME_DATEDAY", 1);
        },
        [] { Preferences::SetInt("INITIAL_DATEYEAR", 2090); },
    };
    for (std::size_t edit = 0; edit < std::size(edits); ++edit) {
        SCOPED_TRACE(testing::Message() << "edit " << edit);
        Hub().DailyReward()->Reset();
        const double start = kMidJuneNoon + static_cast<double>(edit) * 10 * kDay;
        ConsumeAt(start);
        ConsumeAt(start + kDay);
        edits[edit]();
        RestartTheGame();
        ConsumeAt(start + 2 * kDay);
        EXPECT_EQ(ConsumeAt(start + 3 * kDay), TQDailyReward::eConsumeResult::Consumed);
    }
}

// What a career of an older game holds is read: its last collection, the streak up to it, and a day it counted in
// place of a collection that a clock showed ahead.
TEST_F(TimeTest, AnOlderCareersCalendarGoesOn) {
    struct Case {
        const char* name;
        int lastCollected; ///< days from mid-June
        int streak;
        std::optional<int> counted;
        int firstPaid; ///< the first day from mid-June on that pays
        int streakThen;
        const char* consumedDays = nullptr;
    };
    const Case cases[] = {
        {"ACollectionYesterday", -1, 4, std::nullopt, 0, 5},
        {"ACollectionToday", 0, 4, std::nullopt, 1, 5},
        {"AStreakAsLongAsAnIntHolds", -1, std::numeric_limits<int>::max(), std::nullopt, 0, 29},
        {"AStreakBeforeAGap", -3, 7, std::nullopt, 0, 0},
        // Found ahead, the record moves back to end today: the days of the streak and the day counted with them.
        {"ACollectionAheadWithADayInItsPlace", 40, 2, -1, 1, 3},
        {"ARecordWithMarks", -1, 1, std::nullopt, 0, 5, "2030-06-10..2030-06-12 +2030-06-13 ~2030-06-14"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Hub().DailyReward()->Reset();
        const auto store = [](const char* key, int day) {
            const DateTime date = DateTime::FromUtc(kMidJuneNoon + day * kDay).Date();
            TQTime::SaveDateTime(key, date, false);
        };
        store("INITIAL_DATE", -30);
        store("LAST_CONSUME_DATE", each.lastCollected);
        Preferences::SetInt("CONSECUTIVE_CONSUME_COUNT", each.streak);
        if (each.counted)
            store("LAST_CONSUME_FOUND_AHEAD_DATE", *each.counted);
        if (each.consumedDays)
            Preferences::SetString("CONSUMED_DAYS", each.consumedDays);

        for (int day = 0; day < each.firstPaid; ++day)
            EXPECT_NE(ConsumeAt(kMidJuneNoon + day * kDay), TQDailyReward::eConsumeResult::Consumed) << day;
        Time::SetUtc(kMidJuneNoon + each.firstPaid * kDay);
        int streak = -1;
        EXPECT_EQ(Hub().DailyReward()->ConsumeReward(streak), TQDailyReward::eConsumeResult::Consumed);
        EXPECT_EQ(streak, each.streakThen);
        EXPECT_EQ(Preferences::GetInt("CONSECUTIVE_CONSUME_COUNT"), each.streakThen);
        EXPECT_FALSE(Preferences::Has("LAST_CONSUME_FOUND_AHEAD_DATEYEAR"));
        if (each.lastCollected < each.firstPaid) {
            EXPECT_NE(ConsumeAt(kMidJuneNoon + each.lastCollected * kDay), TQDailyReward::eConsumeResult::Consumed);
        }
    }
}

// As docs/platform.md says: a start cannot tell a clock that was ahead from one set back now, and the move back that
// either finds frees a day that the next start, with the clock right again, pays once more; but only that day, once
// for each such pair of starts, and a start with the clock as it was pays nothing.
TEST_F(TimeTest, AClockWrongAtOneStartAndRightAtTheNextPaysAtMostOnceForEachPair) {
    for (const double daysWrong : {1.0, 3.0, 400.0, -1.0, -3.0, -0.25, -1.25}) {
        SCOPED_TRACE(testing::Message() << daysWrong << " days");
        Hub().DailyReward()->Reset();
        ConsumeAt(kMidJuneNoon - kDay);
        double now = kMidJuneNoon - 11 * kHour; // 01:00
        int paid = ConsumeAt(now) == TQDailyReward::eConsumeResult::Consumed;
        for (int pair = 0; pair < 5; ++pair) {
            for (const double error : {daysWrong * kDay, 0.0}) {
                for (const bool started : {true, false}) {
                    now += 0.4 * kHour;
                    Time::SetUtc(now);
                    Time::SetClockError(error);
                    if (started) {
                        Time::Reboot();
                        RestartTheGame();
                    }
                    int streak = 0;
                    paid += Hub().DailyReward()->ConsumeReward(streak) == TQDailyReward::eConsumeResult::Consumed;
                }
            }
        }
        // The right clock's collection, one that a clock set ahead at a start pays as the day it shows, and the day
        // that each pair's move back frees.
        EXPECT_LE(paid, 2 + 5);
    }
}

// A start that finds the clock set back moves the record to end the day it shows; set back by part of a day, that day
// turns before the real one does, and the real day pays again then. That is the day that the move freed, once: later
// starts under the same clock, and the days after, pay as a right clock would.
TEST_F(TimeTest, AClockSetBackByPartOfADayPaysTheDayThatTheMoveFreedOnce) {
    for (const double hoursBack : {5.0, 23.0, 29.0, 40 * 24 + 5.0, 24.0}) {
        SCOPED_TRACE(testing::Message() << hoursBack << " hours back");
        Hub().DailyReward()->Reset();
        const double early = kMidJuneNoon - 10 * kHour; // 02:00
        ConsumeAt(early - kDay);
        ASSERT_EQ(ConsumeAt(early), TQDailyReward::eConsumeResult::Consumed);
        std::vector<int> paidOn(4);
        paidOn[0] = 1;
        for (double hour = 1; hour < 4 * 24 - 2; ++hour) {
            Time::SetUtc(early + hour * kHour);
            Time::SetClockError(-hoursBack * kHour);
            if (hour == 1 || hour == 8 || hour == 30) {
                Time::Reboot();
                RestartTheGame();
            }
            int streak = 0;
            if (Hub().DailyReward()->ConsumeReward(streak) == TQDailyReward::eConsumeResult::Consumed)
                ++paidOn[static_cast<std::size_t>((hour + 2) / 24)];
        }
        EXPECT_LE(paidOn[0], 2);
        EXPECT_THAT(std::vector(paidOn.begin() + 1, paidOn.end()), Each(1));
    }
}
