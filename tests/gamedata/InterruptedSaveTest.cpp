/*
 * Forks a child that saves a career again and again, and kills it after a random wait. The child
 * reports each count through a pipe only once its save has returned. The parent then loads the
 * career from disk, compares it with the last report and starts the next round from it.
 */
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Preferences.h"
#include "engine/core/Random.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"
#include "support/EngineTest.h"

namespace {

using namespace TQ_SnowboardGame;
using InterruptedSave = EngineTest;

constexpr char kName[] = "PROFILES";

/// Saves ever richer careers until it is killed, and reports each one that is safely stored.
[[noreturn]] void SaveForEver(SnowboardPlayerProfile& career, int reports) {
    for (;;) {
        career.careerPoints = ++career.profileEXP;
        career.Save();
        if (write(reports, &career.profileEXP, sizeof career.profileEXP) < 0)
            _exit(1);
    }
}

TEST_F(InterruptedSave, AGameKilledWhileSavingLeavesTheOldCareerOrTheNew) {
    auto career = std::make_shared<SnowboardPlayerProfile>(kName);
    Random random(1);
    for (int round = 0; round < 200; ++round) {
        int reports[2];
        ASSERT_EQ(pipe(reports), 0);
        const pid_t game = fork();
        if (game == 0)
            SaveForEver(*career, reports[1]);
        // With the parent's write end closed, the child's death ends the pipe, so the draining
        // loop below stops instead of blocking.
        close(reports[1]);

        std::int64_t confirmed = 0;
        ASSERT_GT(read(reports[0], &confirmed, sizeof confirmed), 0);
        usleep(random.Range(0, 5000));
        kill(game, SIGKILL);
        waitpid(game, nullptr, 0);
        while (read(reports[0], &confirmed, sizeof confirmed) > 0) {
        }
        close(reports[0]);

        Preferences::Load();
        career = TQPlayerProfile::Load<SnowboardPlayerProfile>(kName);
        ASSERT_TRUE(career) << "round " << round;
        // With 41 reported last, the kill may come before save 42 lands, or after it but before
        // its report.
        ASSERT_THAT(career->profileEXP, testing::AnyOf(confirmed, confirmed + 1));
        ASSERT_EQ(career->careerPoints, career->profileEXP);
    }
}

} // namespace
