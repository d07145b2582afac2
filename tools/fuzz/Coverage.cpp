// Joins g++'s coverage hooks to libFuzzer, which expects Clang's: each edge of the program bumps one of the extra
// counters that libFuzzer reads after every input.

#include <cstdint>

#define UNINSTRUMENTED [[gnu::no_sanitize_coverage, gnu::no_sanitize("address", "undefined")]]

namespace {

constexpr std::uintptr_t kCounterCount = 1 << 16;

[[gnu::section("__libfuzzer_extra_counters"), gnu::used, gnu::aligned(64)]] std::uint8_t s_counters[kCounterCount];
std::uintptr_t s_previous = 0;

} // namespace

extern "C" {

UNINSTRUMENTED void __wrap___sanitizer_cov_trace_pc() {
    const auto place = reinterpret_cast<std::uintptr_t>(__builtin_return_address(0)) * 0x9E3779B97F4A7C15 >> 48;
    ++s_counters[(place ^ s_previous) % kCounterCount];
    s_previous = place / 2;
}

// libFuzzer learns nothing from comparisons of real numbers.
UNINSTRUMENTED void __sanitizer_cov_trace_cmpf(float, float) {}
UNINSTRUMENTED void __sanitizer_cov_trace_cmpd(double, double) {}
}
