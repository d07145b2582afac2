// What a frame of the engine costs without drawing, and whether it allocates.

#include <atomic>
#include <cstdlib>

#include <benchmark/benchmark.h>

#include "app/Types.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

std::atomic<long> s_allocations = 0;

class Spinner : public Component {
public:
    void Tick() override { m_angle += 90.0f * Time::Delta(); }

private:
    float m_angle = 0.0f;
};

EngineOptions Options() {
    return {.dataFolder = "/nonexistent"};
}

void MeasureFrames(benchmark::State& state, Engine& engine) {
    for (int frame = 0; frame < 600; ++frame)
        engine.Frame(kFrame);

    const long before = s_allocations;
    for (auto _ : state)
        engine.Frame(kFrame);
    const auto allocations = static_cast<double>(s_allocations - before);
    state.counters["allocations/frame"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
}

void TickingComponents(benchmark::State& state) {
    Engine engine(Options());
    for (int index = 0; index < state.range(0); ++index)
        Scenes::Create("Spinner").AddComponent<Spinner>();
    MeasureFrames(state, engine);
}
BENCHMARK(TickingComponents)->Arg(10000)->Unit(benchmark::kMillisecond);

/// Physics, animation, particles and the interface together.
void Showcase(benchmark::State& state) {
    Engine engine(Options());
    RegisterAllTypes();
    Scenes::Load("EngineShowcase");
    engine.Frame(kFrame);
    // A scene that fails to load is only logged, and an empty world would time as nearly free.
    if (Scenes::Current() != "EngineShowcase" || Scenes::Roots().empty()) {
        state.SkipWithError("the scene EngineShowcase did not load");
        return;
    }
    MeasureFrames(state, engine);
}
BENCHMARK(Showcase)->Unit(benchmark::kMillisecond);

} // namespace

// Kept out of line: once they are inlined, g++ takes the malloc and the free for a mismatch with new and delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++s_allocations;
    if (void* memory = std::malloc(size))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
