/*
 * Sorts measurements to find their median, and estimates how far that median could vary by taking
 * it again over many random resamples.
 */
#include "Statistics.h"

#include <algorithm>
#include <cstdint>

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // With four values n / 2 is 2, so elements 1 and 2 are averaged; with five, element 2 is the
    // answer.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

Interval BootstrapMedianInterval(const std::vector<double>& values, int resamples) {
    if (values.empty())
        return {0, 0};
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    const auto next = [&state] { // xorshift64*: enough for resampling, same on every run
        state ^= state >> 12;
        state ^= state << 25;
        state ^= state >> 27;
        return state * 0x2545F4914F6CDD1Dull;
    };
    std::vector<double> medians, sample(values.size());
    medians.reserve(resamples);
    for (int r = 0; r < resamples; ++r) {
        for (double& v : sample)
            v = values[next() % values.size()];
        medians.push_back(Median(sample));
    }
    std::sort(medians.begin(), medians.end());
    const auto at = [&](double q) {
        // Adding 0.5 rounds to the nearest index: for 10000 medians, 0.025 * 9999 + 0.5 is
        // 250.475, hence element 250.
        return medians[static_cast<size_t>(q * (medians.size() - 1) + 0.5)];
    };
    return {at(0.025), at(0.975)};
}
