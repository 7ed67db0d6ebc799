// ColorToCode over every 24-bit colour: stored to memory, and folded into a checksum only.
#include "ColorCode.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

constexpr std::uint32_t kColours = 1u << 24;

void SetRates(benchmark::State& state) {
    const double colours = static_cast<double>(state.iterations()) * kColours;
    state.SetItemsProcessed(static_cast<std::int64_t>(colours));
    state.counters["colours_per_ns"] = benchmark::Counter(colours / 1e9, benchmark::Counter::kIsRate);
}

// The whole code table, 32 MiB of results: compute plus store bandwidth.
void BM_ColorToCodeAllColoursStored(benchmark::State& state) {
    std::vector<std::uint16_t> codes(kColours);
    for (auto _ : state) {
        for (std::uint32_t c = 0; c < kColours; ++c)
            codes[c] = ColorToCode(c);
        benchmark::DoNotOptimize(codes.data());
        benchmark::ClobberMemory();
    }
    SetRates(state);
}

// No stores: the conversion alone.
void BM_ColorToCodeAllColoursChecksum(benchmark::State& state) {
    for (auto _ : state) {
        std::uint32_t sum = 0;
        for (std::uint32_t c = 0; c < kColours; ++c)
            sum += ColorToCode(c);
        benchmark::DoNotOptimize(sum);
    }
    SetRates(state);
}

} // namespace

BENCHMARK(BM_ColorToCodeAllColoursStored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ColorToCodeAllColoursChecksum)->Unit(benchmark::kMillisecond);
