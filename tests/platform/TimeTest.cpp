#include "PlatformTest.h"
#include "engine/core/Preferences.h"
#include "host/HostFaults.h"
#include "platform/time/TQDailyReward.h"

using namespace testing;
using namespace TQPlugin;

namespace {

class TimeTest : public PlatformTest {
protected:
    TimeTest() {
        constexpr double kMidJuneNoon = 1907755200.0;
        Time::SetUtc(kMidJuneNoon);
        Boot();
    }
};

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

TEST_F(TimeTest, AStreakThatAFileLeftAtTheTopStaysThere) {
    TQDailyReward& calendar = *Hub().DailyReward();
    int streak = -1;
    calendar.ConsumeReward(streak);
    TQTime::SetDebugTimeDeltaHours(24.0f);
    ASSERT_EQ(calendar.ConsumeReward(streak), TQDailyReward::eConsumeResult::Consumed);
    Preferences::SetInt("CONSECUTIVE_CONSUME_COUNT", std::numeric_limits<int>::max());
    TQTime::SetDebugTimeDeltaHours(48.0f);
    ASSERT_EQ(calendar.ConsumeReward(streak), TQDailyReward::eConsumeResult::Consumed);
    EXPECT_EQ(streak, std::numeric_limits<int>::max());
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
