#include <algorithm>
#include <ctime>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "PlatformTest.h"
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
/// As many gaps as a player who skips a day each week leaves in twenty years.
constexpr int kManyRuns = 1024;

class TimeTest : public PlatformTest {
protected:
    TimeTest() {
        Time::SetUtc(kMidJuneNoon);
        Boot();
    }
};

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

/// A clock that was far ahead for a while, however it came to be, the day after a reward was collected.
struct WrongClock {
    const char* name;
    std::function<void()> happen;
    int daysToWait; ///< once the clock is right again: 1 when the wrong clock paid a reward meanwhile
};

void PrintTo(const WrongClock& clock, std::ostream* out) {
    *out << clock.name;
}

class WrongClockTest : public TimeTest, public testing::WithParamInterface<WrongClock> {};

// Once the clock is right again, the next reward comes when it would have, or a day later if the wrong clock paid one.
TEST_P(WrongClockTest, CostsTheRewardADayAtMost) {
    using enum TQDailyReward::eConsumeResult;
    ConsumeAt(kMidJuneNoon - 2 * kDay);
    ASSERT_EQ(ConsumeAt(kMidJuneNoon - kDay), Consumed);
    GetParam().happen();
    Restart();
    Boot();

    const double comesBack = kMidJuneNoon + GetParam().daysToWait * kDay;
    for (const double early : {0.0, 6 * kHour, 11 * kHour}) {
        if (kMidJuneNoon + early < comesBack) {
            EXPECT_NE(ConsumeAt(kMidJuneNoon + early), Consumed) << early / kHour << " h after the clock was right";
        }
    }
    EXPECT_EQ(ConsumeAt(comesBack), Consumed);
    EXPECT_NE(ConsumeAt(comesBack + kHour), Consumed);
}

constexpr double kIn2100 = 4102488000.0;

INSTANTIATE_TEST_SUITE_P(Time, WrongClockTest,
                         testing::Values(WrongClock{"AStartIn2100", [] { ConsumeAt(kIn2100); }, 1},
                                         WrongClock{"AStartIn2038", [] { ConsumeAt(2147400000.0); }, 1},
                                         WrongClock{"TheFirstStartIn2100",
                                                    [] {
                                                        TQPlugins::Instance()->DailyReward()->Reset();
                                                        ConsumeAt(kIn2100);
                                                        ConsumeAt(kIn2100 + kDay);
                                                    },
                                                    1},
                                         WrongClock{"AStoredTrustedTimeOfTheYear10000",
                                                    [] { Preferences::SetString("Host.LatestUtc", "253402387200"); },
                                                    0}),
                         [](const testing::TestParamInfo<WrongClock>& info) { return std::string(info.param.name); });

// However far and however often it goes back, and then right again, no day pays twice and nothing more is paid until
// the next day. The first clock found far behind the collection takes its own day for it; one found behind a day on
// which nothing was paid, after the first day moved back with an earlier one, is believed, as a clock walked forward.
TEST_F(TimeTest, SettingTheClockBackNeverPaysTwice) {
    using enum TQDailyReward::eConsumeResult;
    constexpr double kCollected = kMidJuneNoon + kDay;
    ConsumeAt(kMidJuneNoon);
    ASSERT_EQ(ConsumeAt(kCollected), Consumed);
    std::set<DateTime> paid = {Hub().Time()->GetCurrentDate()};
    for (const double back : {kHour, 23 * kHour, kDay, 3 * kDay, 400 * kDay, 2 * kDay, 30 * kDay}) {
        if (ConsumeAt(kCollected - back) == Consumed) {
            EXPECT_TRUE(paid.insert(Hub().Time()->GetCurrentDate()).second) << back / kHour << " h back";
        }
        EXPECT_NE(ConsumeAt(kCollected + kHour), Consumed) << back / kHour << " h back, then right";
    }
    int streak = -1;
    Time::SetUtc(kCollected + kDay);
    EXPECT_EQ(Hub().DailyReward()->ConsumeReward(streak), Consumed);
    EXPECT_EQ(streak, 1);
}

// A player who collects every other day for over a year keeps a small record, and walking the clock back over it
// pays none of those days again.
TEST_F(TimeTest, YearsOfGapsKeepTheConsumedDaysSmallAndPayNoneTwice) {
    using enum TQDailyReward::eConsumeResult;
    ConsumeAt(kMidJuneNoon);
    constexpr int kLastDay = 4 * kManyRuns + 1;
    for (int day = 1; day <= kLastDay; day += 2)
        ASSERT_EQ(ConsumeAt(kMidJuneNoon + day * kDay), Consumed) << day;
    const std::string stored = Preferences::GetString("CONSUMED_DAYS");
    EXPECT_LE(stored.size(), 11u * (kLastDay + 1) / 2);

    for (int day = 1; day < kLastDay - 1; ++day) {
        if (day % 2 == 1) {
            EXPECT_NE(ConsumeAt(kMidJuneNoon + day * kDay), Consumed) << day;
        } else {
            ConsumeAt(kMidJuneNoon + day * kDay);
        }
    }
    EXPECT_EQ(ConsumeAt(kMidJuneNoon + (kLastDay + 1) * kDay), Consumed);
}

// A clock at a year that the calendar cannot store, before or after, pays nothing, and stores nothing.
TEST_F(TimeTest, AClockPastTheCalendarsYearsPaysNothing) {
    using enum TQDailyReward::eConsumeResult;
    ConsumeAt(kMidJuneNoon);
    constexpr double kYear10000 = 253402300800.0;
    for (const double beyond : {kYear10000, kYear10000 + kDay, kYear10000 + 2 * kDay, -1e10})
        EXPECT_NE(ConsumeAt(beyond), Consumed) << beyond;
    EXPECT_EQ(ConsumeAt(kMidJuneNoon + kDay), Consumed);
}

// Each reward is paid once, whichever way the clock goes meanwhile: a clock that is set back far is believed, and may
// pay while it walks forward, but never for a day already paid once the clock is right again.
TEST_F(TimeTest, WalkingASetBackClockForwardPaysNoDayTwice) {
    using enum TQDailyReward::eConsumeResult;
    constexpr double kCollected = kMidJuneNoon + 2 * kDay;
    ConsumeAt(kMidJuneNoon);
    ASSERT_EQ(ConsumeAt(kMidJuneNoon + kDay), Consumed);
    ASSERT_EQ(ConsumeAt(kCollected), Consumed);
    for (const double back : {10 * kDay, 3 * kDay}) {
        for (double day = kCollected - back; day < kCollected - 2 * kDay; day += kDay)
            ConsumeAt(day);
        for (const double near : {kCollected - kDay, kCollected, kCollected + kHour})
            EXPECT_NE(ConsumeAt(near), Consumed) << (near - kCollected) / kHour << " h after, from " << back / kDay;
    }
    EXPECT_EQ(ConsumeAt(kCollected + kDay), Consumed);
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

// A clock a few days ahead pays a day early once. Right again the next day, the clock pays every day up to the one paid
// early, and that one too unless it was within two days of today: also for a player who collects once a week for twenty
// years, and for one whose clock was years ahead for as many weeks before.
TEST_F(TimeTest, AClockAFewDaysAheadCostsOneDay) {
    using enum TQDailyReward::eConsumeResult;
    constexpr int kWeeksAtTheBound = kManyRuns + 1;
    struct History {
        int weeks;
        int weeksYearsAhead;
    };
    for (const History history : {History{0, 0}, History{kWeeksAtTheBound, 0}, History{2, kWeeksAtTheBound}}) {
        for (const int ahead : {3, 4, 10, 40}) {
            SCOPED_TRACE(testing::Message() << ahead << " days ahead after " << history.weeks << " weeks and "
                                            << history.weeksYearsAhead << " weeks years ahead");
            Hub().DailyReward()->Reset();
            const double start = kMidJuneNoon + ahead * 100 * kDay;
            ConsumeAt(start);
            double last = start + kDay;
            ASSERT_EQ(ConsumeAt(last), Consumed);
            for (int week = 0; week < history.weeks; ++week)
                ASSERT_EQ(ConsumeAt(last += 7 * kDay), Consumed);
            for (int week = 0; week < history.weeksYearsAhead; ++week) {
                ASSERT_EQ(ConsumeAt(kIn2100 + week * 7 * kDay), Consumed);
                last += 7 * kDay;
            }
            if (history.weeksYearsAhead > 0) {
                ConsumeAt(last += 7 * kDay);
                ASSERT_EQ(ConsumeAt(last += 7 * kDay), Consumed);
            }
            ASSERT_EQ(ConsumeAt(last + (1 + ahead) * kDay), Consumed);
            for (int day = 2; day < 1 + ahead; ++day)
                EXPECT_EQ(ConsumeAt(last + day * kDay), Consumed) << "day " << day;
            // Its reward was moved onto the day it was paid on; a day up to two after today keeps it as well.
            EXPECT_EQ(ConsumeAt(last + (1 + ahead) * kDay) == Consumed, ahead - 1 > 2);
            EXPECT_EQ(ConsumeAt(last + (2 + ahead) * kDay), Consumed);
        }
    }
}

// A clock years ahead for weeks, collecting every other day, leaves more runs than are kept; the runs joined are never
// the ones between today and those years.
TEST_F(TimeTest, WeeksOfGapsFarAheadKeepTheRewardComing) {
    using enum TQDailyReward::eConsumeResult;
    ConsumeAt(kMidJuneNoon);
    ASSERT_EQ(ConsumeAt(kMidJuneNoon + kDay), Consumed);
    for (int i = 0; i < 2 * kManyRuns; ++i)
        ASSERT_EQ(ConsumeAt(kIn2100 + 2 * i * kDay), Consumed) << i;
    EXPECT_NE(ConsumeAt(kMidJuneNoon + 2 * kDay), Consumed);
    for (int day = 3; day < 10; ++day)
        EXPECT_EQ(ConsumeAt(kMidJuneNoon + day * kDay), Consumed) << "day " << day;
    EXPECT_NE(ConsumeAt(kIn2100), Consumed);
}

// A clock a year ahead for weeks, then in 2100 for years of weekly rides, then right: for more than a year after, every
// day pays but the one counted in place of the wrong clock's and the days that clock showed.
TEST_F(TimeTest, TwoLongSpellsOfAWrongClockLeaveTheDaysToCome) {
    double now = kMidJuneNoon;
    ConsumeAt(now);
    for (int day = 1; day <= 20; ++day)
        ConsumeAt(now += kDay);
    std::set<DateTime> shown;
    for (int ride = 0; ride < 40; ++ride) {
        now += 2 * kDay;
        ASSERT_EQ(ConsumeAt(now + 365 * kDay), TQDailyReward::eConsumeResult::Consumed);
        shown.insert(Hub().Time()->GetCurrentDate());
    }
    for (int week = 0; week < 130; ++week)
        ASSERT_EQ(ConsumeAt(kIn2100 + week * 7 * kDay), TQDailyReward::eConsumeResult::Consumed);
    int missed = 0;
    for (int day = 1; day <= 430; ++day) {
        const bool paid = ConsumeAt(now + day * kDay) == TQDailyReward::eConsumeResult::Consumed;
        missed += !paid && !shown.contains(Hub().Time()->GetCurrentDate());
    }
    EXPECT_LE(missed, 1);
}

// A clock that is right most of the time and else anywhere from a year behind to decades ahead, with restarts: a day
// the record holds never pays, a day paid with the right clock never pays again, and once the clock stays right, a day
// is missed only once, or when it still holds the reward that a clock showing it paid.
TEST_F(TimeTest, AClockGoingAnywherePaysNoDayTwiceAndComesBack) {
    constexpr double kOffsets[] = {0,
                                   0,
                                   0,
                                   0,
                                   -5 * kHour,
                                   5 * kHour,
                                   -20 * kHour,
                                   20 * kHour,
                                   1.5 * kDay,
                                   -1.5 * kDay,
                                   2 * kDay,
                                   -3 * kDay,
                                   3 * kDay,
                                   40 * kDay,
                                   -30 * kDay,
                                   -400 * kDay,
                                   kIn2100 - kMidJuneNoon};
    // Two seeds whose clock is set back over collections of the right clock, and the first hundred.
    std::vector<unsigned> seeds = {248, 352};
    for (unsigned seed = 1; seed <= 100; ++seed)
        seeds.push_back(seed);
    for (const unsigned seed : seeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Hub().DailyReward()->Reset();
        Preferences::Remove("Host.LatestUtc");
        std::mt19937 random(seed);
        std::set<DateTime> paidRight;
        std::set<DateTime> paidOnTheDay;
        const auto visit = [&](double utc, bool isRight) {
            Time::SetUtc(utc);
            const DateTime today = Hub().Time()->GetCurrentDate();
            const bool wasHeld = ConsumedDays::Load().Contains(today);
            int streak = 0;
            if (Hub().DailyReward()->ConsumeReward(streak) != TQDailyReward::eConsumeResult::Consumed)
                return wasHeld && paidOnTheDay.contains(today);
            EXPECT_FALSE(wasHeld) << "paid twice: " << today.ToString();
            paidOnTheDay.insert(today);
            if (isRight) {
                EXPECT_TRUE(paidRight.insert(today).second) << "paid twice with the right clock: " << today.ToString();
            }
            return true;
        };
        double now = kMidJuneNoon;
        visit(now, true);
        for (int step = 0; step < 60; ++step) {
            now += std::uniform_int_distribution<int>(1, 30)(random) * kHour;
            const double offset =
                kOffsets[std::uniform_int_distribution<std::size_t>(0, std::size(kOffsets) - 1)(random)];
            visit(now + offset, offset == 0);
            if (random() % 8 == 0) {
                Restart();
                Boot();
            }
        }
        // The trusted clock may stand still for the first of these days, after a clock ahead by hours.
        std::set<DateTime> missed;
        for (int day = 1; day <= 12; ++day) {
            if (!visit(now + day * kDay, true))
                missed.insert(Hub().Time()->GetCurrentDate());
        }
        EXPECT_LE(missed.size(), 1u);
    }
}

/// One visit in a story of the clock: the day it reads (from mid-June), what may be stored first, and what it pays.
struct ClockVisit {
    double day;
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

TEST_P(ClockStoryTest, PaysEachDayOnceAndNoDayLate) {
    for (const ClockVisit& visit : GetParam().visits) {
        SCOPED_TRACE(testing::Message() << "day " << visit.day);
        if (visit.before)
            visit.before();
        Time::SetUtc(kMidJuneNoon + visit.day * kDay);
        int streak = -1;
        const bool paid = Hub().DailyReward()->ConsumeReward(streak) == TQDailyReward::eConsumeResult::Consumed;
        EXPECT_EQ(paid, visit.pays);
        if (visit.streak >= 0) {
            EXPECT_EQ(streak, visit.streak);
        }
    }
}

constexpr double kSecond = 1.0 / kDay;

void StoreDay(const char* key, int year, int month, int day) {
    Preferences::SetInt(std::string(key) + "YEAR", year);
    Preferences::SetInt(std::string(key) + "MONTH", month);
    Preferences::SetInt(std::string(key) + "DAY", day);
}

std::vector<ClockStory> ClockStories() {
    const auto notPaid = [](double day) { return ClockVisit{day, false}; };
    return {
        // Far ahead, right, somewhat ahead, then right and somewhat ahead again within the same real day.
        {"ForwardBackForwardAgainPaysTheMiddleDayOnce",
         {{0, false},
          {1, true},
          {100, true},
          notPaid(2),
          {3, true},
          {50, true},
          notPaid(3 + 1.0 / 24),
          notPaid(50 + 1.0 / 24),
          notPaid(3 + 2.0 / 24),
          notPaid(50 + 2.0 / 24),
          {4, true}}},
        // The clock near the last collection between two stays far behind it.
        {"NearTheLastCollectionInBetween",
         {{0, false},
          {1, true},
          {100, true},
          notPaid(2),
          {3, true},
          {50, true},
          {99, true},
          notPaid(3 + 1.0 / 24),
          {4, true},
          notPaid(50 + 1.0 / 24),
          {100 + 2.0 / 24, true}, // its first reward went onto day 2
          {101, true}}},
        // A collection ahead, right a day later, then ahead again and set back onto days collected while right: the
        // reward of 10 went onto day 2, so 10 pays, and 11 and 12, up to two days ahead, keep theirs.
        {"BackOntoADayCollectedWhileRight",
         {{0, false}, {1, true}, {10, true}, {3, true}, {11, true}, {12, true}, {10, true}, notPaid(11), {13, true}}},
        // A clock found behind collections moves their rewards onto the unpaid days after the latest collection up to
        // today: at 200, that of 300 onto 2, so that 300 pays again; at 2, those of 200 and 201 find none and keep
        // their days.
        {"SeveralCollectionsFarAheadThenRight",
         {{0, false},
          {1, true},
          {300, true},
          {200, true},
          {201, true},
          notPaid(201 + 1.0 / 24),
          notPaid(2),
          {3, true},
          notPaid(3.4),
          {300.1, true},
          {301, true}}},
        {"ADamagedFoundAheadDate",
         {{0, false},
          {1, true},
          {100, true},
          {2, false, -1, [] { StoreDay("LAST_CONSUME_FOUND_AHEAD_DATE", 2031, 2, 30); }},
          notPaid(2.2),
          {3, true}}},
        {"AFoundAheadDateItselfFarAhead",
         {{0, false},
          {1, true},
          {100, true},
          notPaid(2),
          notPaid(2.1),
          {2.2, false, -1, [] { StoreDay("LAST_CONSUME_FOUND_AHEAD_DATE", 2200, 1, 1); }},
          notPaid(2.3),
          {3, true}}},
        {"TheStreakGoesOnWhenOnlyTheTrustedTimeWasWrong",
         {{0, false},
          {1, true, 0},
          {2, true, 1, [] { Preferences::SetString("Host.LatestUtc", "4102488000"); }},
          {3, true, 2}}},
        {"AFirstDayFarBehind", {{-4000, false}, {0, true, 0}, notPaid(0.4), {1, true, 1}}},
        {"AClockBeforeTheYear2000PaysNothing", {{0, false}, {-6000, false}, {-6001, false}, {-6002, false}}},
        {"ExactlyADayAhead", {{0, false}, {1, true}, {2, true}, notPaid(1), notPaid(1.5), notPaid(2.4), {3, true}}},
        {"ADayAndASecondAhead", {{0, false}, {1, true}, {2 + kSecond, true}, notPaid(1), notPaid(2.4), {3, true}}},
        {"ADayLessASecondAhead", {{0, false}, {1, true}, {2 - kSecond, true}, notPaid(1), notPaid(2.4), {3, true}}},
    };
}

INSTANTIATE_TEST_SUITE_P(Time, ClockStoryTest, testing::ValuesIn(ClockStories()),
                         [](const testing::TestParamInfo<ClockStory>& info) { return std::string(info.param.name); });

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

// A text a hand made of far more runs than a player leaves, over years before and after today, loses none of its days:
// the calendar pays every day between them, today and in the years to come, but one that the days after today take.
TEST_F(TimeTest, AHandMadeTextOfManyRunsKeepsEveryDayAndTheDaysBetween) {
    constexpr int kRuns = 20 * kManyRuns;
    const DateTime first(2000, 1, 1);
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

    ConsumeAt(kMidJuneNoon - kDay);
    int missed = 0;
    for (int day = 0; day < 3 * 365; day += 1 + day % 37) {
        Time::SetUtc(kMidJuneNoon + day * kDay);
        const DateTime today = Hub().Time()->GetCurrentDate();
        const bool paid = ConsumeAt(kMidJuneNoon + day * kDay) == TQDailyReward::eConsumeResult::Consumed;
        EXPECT_FALSE(paid && written.Contains(today)) << today.ToString();
        missed += !paid && !written.Contains(today);
    }
    EXPECT_LE(missed, 1);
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
    };
    const Case cases[] = {
        {"ACollectionYesterday", -1, 4, std::nullopt, 0, 5},
        {"ACollectionToday", 0, 4, std::nullopt, 1, 5},
        {"AStreakAsLongAsAnIntHolds", -1, std::numeric_limits<int>::max(), std::nullopt, 0, 29},
        {"AStreakBeforeAGap", -3, 7, std::nullopt, 0, 0},
        {"ACollectionAheadWithADayInItsPlace", 40, 2, 0, 1, 1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Hub().DailyReward()->Reset();
        Preferences::Remove("Host.LatestUtc");
        const auto store = [](const char* key, int day) {
            const DateTime date = DateTime::FromUtc(kMidJuneNoon + day * kDay).Date();
            TQTime::SaveDateTime(key, date, false);
        };
        store("INITIAL_DATE", -30);
        store("LAST_CONSUME_DATE", each.lastCollected);
        Preferences::SetInt("CONSECUTIVE_CONSUME_COUNT", each.streak);
        if (each.counted)
            store("LAST_CONSUME_FOUND_AHEAD_DATE", *each.counted);

        for (int day = 0; day < each.firstPaid; ++day)
            EXPECT_NE(ConsumeAt(kMidJuneNoon + day * kDay), TQDailyReward::eConsumeResult::Consumed) << day;
        Time::SetUtc(kMidJuneNoon + each.firstPaid * kDay);
        int streak = -1;
        EXPECT_EQ(Hub().DailyReward()->ConsumeReward(streak), TQDailyReward::eConsumeResult::Consumed);
        EXPECT_EQ(streak, each.streakThen);
        EXPECT_EQ(Preferences::GetInt("CONSECUTIVE_CONSUME_COUNT"), each.streakThen);
        EXPECT_FALSE(Preferences::Has("LAST_CONSUME_FOUND_AHEAD_DATEYEAR"));
        EXPECT_NE(ConsumeAt(kMidJuneNoon + each.lastCollected * kDay), TQDailyReward::eConsumeResult::Consumed);
    }
}

namespace {

/// A clock ahead for a while, however far and how often, put right that day or a later one, with or without a restart
/// between: once the clock is right, the days from the first collection ahead on are visited early each day until well
/// past the days it showed.
struct WrongSpell {
    int daysAhead;
    int collections; ///< on the real days in a row, each an hour later on the clock
    bool rightTheSameDay;
    int spells = 1; ///< ahead again, as many days after being put right as it collected ahead
    bool restartBetween = false;
};

class WrongSpellTest : public TimeTest {
protected:
    /// The real days from the first collection ahead to the end that paid no reward, and any real day that the right
    /// clock paid twice.
    std::pair<int, int> Costs(const WrongSpell& wrong) {
        Hub().DailyReward()->Reset();
        Preferences::Remove("Host.LatestUtc");
        ConsumeAt(kMidJuneNoon);
        ConsumeAt(kMidJuneNoon + kDay);
        std::set<int> paidOn;
        int paidTwice = 0;
        // Early in the day, so that the clock is put right by more than the day that the trusted clock stands still.
        const auto visit = [&](int day, double hour) {
            if (ConsumeAt(kMidJuneNoon + day * kDay + (hour - 12) * kHour) == TQDailyReward::eConsumeResult::Consumed)
                paidTwice += !paidOn.insert(day).second;
        };
        int day = 2;
        for (int spell = 0; spell < wrong.spells; ++spell) {
            for (int ahead = 0; ahead < wrong.collections; ++ahead, ++day) {
                const double shown = kMidJuneNoon + (day + wrong.daysAhead) * kDay + ahead * kHour;
                if (ConsumeAt(shown) == TQDailyReward::eConsumeResult::Consumed)
                    paidOn.insert(day);
            }
            if (wrong.restartBetween) {
                Restart();
                Boot();
            }
            if (wrong.rightTheSameDay)
                visit(day - 1, 16);
            for (const int end = day + wrong.collections; spell + 1 < wrong.spells && day < end; ++day)
                visit(day, 2);
        }
        const int last = day + wrong.daysAhead + wrong.collections + 2;
        for (; day <= last; ++day)
            visit(day, 2);
        return {last - 1 - static_cast<int>(paidOn.size()), paidTwice};
    }
};

// Collected with the clock ahead, once or days in a row, and put right that day or a later one: the rewards it paid
// ahead are moved onto the days they were paid on, and the days it showed pay when the clock reaches them, so that it
// costs a day at most in all and no real day pays twice. A clock ahead by fewer days than it collected on shows days
// that the right clock has reached when it is put right: those look collected, and each costs its day.
TEST_F(WrongSpellTest, AWrongClockCostsADayAtMostInAll) {
    std::vector<WrongSpell> spells;
    for (const int daysAhead : {2, 3, 4, 10, 40, 365, 70 * 365}) {
        for (const int collections : {1, 2, 3}) {
            for (const bool sameDay : {true, false})
                spells.push_back({daysAhead, collections, sameDay});
        }
        spells.push_back({daysAhead, 2, false, 3});
        spells.push_back({daysAhead, 3, true, 2, true});
    }
    for (const WrongSpell& wrong : spells) {
        const auto [missed, paidTwice] = Costs(wrong);
        const int collectedAhead = wrong.collections * wrong.spells;
        EXPECT_LE(missed, wrong.daysAhead > collectedAhead + 1 ? 1 : collectedAhead)
            << wrong.daysAhead << " days ahead for " << wrong.collections << " collections " << wrong.spells
            << " times, right " << (wrong.rightTheSameDay ? "the same day" : "later")
            << (wrong.restartBetween ? ", restarted" : "");
        EXPECT_EQ(paidTwice, 0) << wrong.daysAhead << " days ahead for " << wrong.collections;
    }
}

} // namespace
