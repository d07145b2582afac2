// What a long career costs at start, at each save and on the scores screen. Every finished run adds eleven keys to the
// preferences, for the local boards, and they are never trimmed.

#include <filesystem>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "app/Types.h"
#include "engine/core/Files.h"
#include "engine/core/Preferences.h"
#include "engine/scene/Engine.h"
#include "gamedata/profile/SnowboardLocalLeaderboard.h"
#include "gamedata/profile/SnowboardPlayerProfile.h"

namespace {

namespace fs = std::filesystem;
using namespace TQ_SnowboardGame;

constexpr int kKeysPerRun = 11;
constexpr char kCareer[] = "PROFILES";
constexpr const char* kTracks[] = {"DB_FREESTYLE_ROCKIES_01", "DB_FREESTYLE_ALPS_01", "DB_HALFPIPE_JAPAN_01",
                                   "DB_BIGAIR_ROCKIES_01"};

/// A game on a data folder of its own, which holds a career of about `keys` preferences as the runs leave them.
class LongCareer {
public:
    explicit LongCareer(std::int64_t keys)
        : m_folder(fs::temp_directory_path() / fmt::format("zemikon-career-{}-{}", getpid(), keys)),
          m_engine(std::make_unique<Engine>(EngineOptions{.dataFolder = m_folder})) {
        Log::SetConsoleLevel(LogLevel::Warning);
        RegisterAllTypes();
        SnowboardPlayerProfile(kCareer).Save();
        for (std::int64_t run = 0; run < keys / kKeysPerRun; ++run) {
            const std::int64_t score = run * 7919 % 100'000;
            SnowboardLocalLeaderboard::SaveLocalScore("PLAYER", kTracks[run % std::size(kTracks)], score,
                                                      "leaderboard_fred");
            SnowboardLocalLeaderboard::SaveLocalCombo("PLAYER", score / 10, "leaderboard_fred");
            SnowboardLocalLeaderboard::SaveLocalCareerScore("PLAYER", run * 1000);
        }
        Preferences::Save();
    }
    LongCareer(const LongCareer&) = delete;
    ~LongCareer() {
        m_engine.reset();
        fs::remove_all(m_folder);
    }

private:
    fs::path m_folder;
    std::unique_ptr<Engine> m_engine;
};

/// Reading the file and the career document in it, as the start-up does.
void StartingACareer(benchmark::State& state) {
    const LongCareer career(state.range(0));
    for (auto _ : state) {
        Preferences::Load();
        benchmark::DoNotOptimize(TQPlayerProfile::Load<SnowboardPlayerProfile>(kCareer));
    }
}
BENCHMARK(StartingACareer)->Arg(0)->Arg(40'000)->Arg(80'000)->Arg(160'000)->Unit(benchmark::kMillisecond);

/// A career edited by hand, or written by something else, of which every value is of a kind that a career does not
/// hold: each is set aside and told.
void StartingACareerOfValuesSetAside(benchmark::State& state) {
    const LongCareer career(0);
    Log::SetConsoleLevel(LogLevel::Error);
    std::string text = "{";
    for (std::int64_t key = 0; key < state.range(0); ++key)
        text += fmt::format("\"KEY_{}\": true, ", key);
    if (!Files::WriteAtomically(Preferences::FilePath(), text + "\"KEY\": true}"))
        state.SkipWithError("the career was not written");
    for (auto _ : state)
        Preferences::Load();
}
BENCHMARK(StartingACareerOfValuesSetAside)->Arg(40'000)->Arg(160'000)->Unit(benchmark::kMillisecond);

/// Writing the whole file, as after every run.
void SavingACareer(benchmark::State& state) {
    const LongCareer career(state.range(0));
    int runs = 0;
    for (auto _ : state) {
        Preferences::SetInt("KEY_APP_RUN_COUNT", ++runs);
        if (!Preferences::Save())
            state.SkipWithError("the save failed");
    }
}
BENCHMARK(SavingACareer)->Arg(0)->Arg(40'000)->Arg(80'000)->Arg(160'000)->Unit(benchmark::kMillisecond);

/// The scores screen reads a whole board, here the largest, to show its best fifteen.
void ReadingTheCareerBoard(benchmark::State& state) {
    const LongCareer career(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(SnowboardLocalLeaderboard::GetLocalCareer());
}
BENCHMARK(ReadingTheCareerBoard)->Arg(0)->Arg(160'000)->Unit(benchmark::kMillisecond);

} // namespace
