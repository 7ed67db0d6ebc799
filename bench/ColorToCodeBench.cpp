// ColorToCode over every 24-bit colour: stored to memory, and folded into a checksum only.
#include "ColorCode.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kColors = 1u << 24;

void SetRates(benchmark::State& state) {
    const double colors = static_cast<double>(state.iterations()) * kColors;
    state.SetItemsProcessed(static_cast<std::int64_t>(colors));
    state.counters["colours_per_ns"] =
        benchmark::Counter(colors / 1e9, benchmark::Counter::kIsRate);
}

// The whole code table, 32 MiB of results: compute plus store bandwidth.
void BM_ColorToCodeAllColorsStored(benchmark::State& state) {
    std::vector<std::uint16_t> codes(kColors);
    for (auto _ : state) {
        for (std::uint32_t c = 0; c < kColors; ++c)
            codes[c] = ColorToCode(c);
        benchmark::DoNotOptimize(codes.data());
        benchmark::ClobberMemory();
    }
    SetRates(state);
}

// No stores: the conversion alone.
void BM_ColorToCodeAllColorsChecksum(benchmark::State& state) {
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (std::uint32_t c = 0; c < kColors; ++c)
            sum += ColorToCode(c);
        benchmark::DoNotOptimize(sum);
    }
    SetRates(state);
}

} // namespace

BENCHMARK(BM_ColorToCodeAllColorsStored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColorToCodeAllColorsChecksum)->Unit(benchmark::kMillisecond);
