#pragma once

#include <vector>

// Median of the values (the mean of the middle two for an even count).
double Median(std::vector<double> values);

// 95 % bootstrap interval of the median: the 2.5th and 97.5th percentiles of the medians of
// resamples drawn with replacement (fixed seed, so a run can be repeated exactly).
struct Interval {
    double low;
    double high;
};
Interval BootstrapMedianInterval(const std::vector<double>& values, int resamples = 10000);
