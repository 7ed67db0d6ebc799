// ColorToCode over every 24-bit colour, built as the exe is (-Os, i686 or x86-64), run under
// Wine: the code runs natively there, so the figure is the processor's. Prints colours per ns, the
// median of the repetitions: stored into a 32 MiB table, and folded into a checksum only.
#include "ColorCode.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

constexpr std::uint32_t kColors = 1u << 24;

// Each pass is a function of its own, as a caller's loop would be, with the registers to itself.
[[gnu::noinline]] void StoreAll(std::uint16_t* codes) {
    for (std::uint32_t c = 0; c < kColors; ++c)
        codes[c] = ColorToCode(c);
}

[[gnu::noinline]] std::uint32_t SumAll() {
    std::uint32_t sum = 0;
    for (std::uint32_t c = 0; c < kColors; ++c)
        sum += ColorToCode(c);
    return sum;
}

double Seconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(to.QuadPart - from.QuadPart) /
           static_cast<double>(frequency.QuadPart);
}

template <typename Pass> double MedianColorsPerNs(int repetitions, Pass pass) {
    std::vector<double> rates;
    for (int i = 0; i < repetitions; ++i) {
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        pass();
        QueryPerformanceCounter(&end);
        rates.push_back(kColors / (Seconds(start, end) * 1e9));
    }
    std::sort(rates.begin(), rates.end());
    return rates[rates.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::atoi(argv[1]) : 11;
    std::vector<std::uint16_t> codes(kColors);
    volatile std::uint32_t sink = 0;

    const double stored = MedianColorsPerNs(repetitions, [&] {
        StoreAll(codes.data());
        sink = sink + codes[kColors / 3];
    });
    const double checksum = MedianColorsPerNs(repetitions, [&] { sink = sink + SumAll(); });
    std::printf("ColorToCode, %s -Os, all 2^24 colours, median of %d: stored %.2f colours/ns, "
                "checksum %.2f colours/ns (target >= 1)\n",
                sizeof(void*) == 8 ? "x86-64" : "i686", repetitions, stored, checksum);
    return 0;
}
