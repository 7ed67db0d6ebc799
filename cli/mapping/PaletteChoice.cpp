#include "mapping/PaletteChoice.h"

#include "inks/FixedLab.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>

namespace {

// Rounds of moving the colours after the boxes: the later ones gain little.
constexpr int kMaxRounds = 8;

// The most distinct colours the search works on; more are merged into cells first.
constexpr std::size_t kMaxPoints = std::size_t{1} << 15;

using Color = std::array<int, 3>;

// --- The picture's colours, and boxes of them.

// A colour the search works on, a distinct colour of the picture or a cell of them, and how
// many pixels it stands for.
struct Point {
    Color c;
    FixedLab lab;
    std::uint32_t count;
};

// The picture's distinct colours as 0xRRGGBB in order, and how many pixels have each. The
// colours take the place of the pixels' own copy, sorted: 4 bytes a pixel at most.
struct Histogram {
    std::vector<std::uint32_t> colors, counts;
};

Histogram HistogramOf(const Picture& picture) {
    const std::size_t pixels = std::size_t{picture.width} * picture.height;
    Histogram h;
    h.colors.resize(pixels);
    for (std::size_t i = 0; i < pixels; ++i) {
        const std::uint8_t* p = picture.rgba.data() + i * 4;
        h.colors[i] = std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
    }
    std::sort(h.colors.begin(), h.colors.end());
    std::size_t distinct = 0;
    for (std::size_t i = 0; i < pixels;) {
        std::size_t j = i;
        while (j < pixels && h.colors[j] == h.colors[i])
            ++j;
        h.colors[distinct++] = h.colors[i];
        h.counts.push_back(static_cast<std::uint32_t>(j - i));
        i = j;
    }
    h.colors.resize(distinct);
    return h;
}

Color ColorOf(std::uint32_t rgb) {
    return {static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8 & 0xFF),
            static_cast<int>(rgb & 0xFF)};
}

// The mean colour of some pixels, rounded.
struct RgbMean {
    std::uint64_t count = 0;
    std::array<std::uint64_t, 3> sum{};

    void Add(const Color& c, std::uint32_t n) {
        count += n;
        for (int k = 0; k < 3; ++k)
            sum[k] += std::uint64_t{n} * c[k];
    }
    Color Mean() const {
        Color mean;
        for (int k = 0; k < 3; ++k)
            mean[k] = static_cast<int>((sum[k] + count / 2) / count);
        return mean;
    }
};

// The points the search works on: the distinct colours, or, past kMaxPoints (a photo may hold
// a million), cells of 2 x 2 x 2 values, then 4 x 4 x 4 and so on until few enough, each cell
// standing at the mean colour of its pixels. The search stays quick, and the mapping
// afterwards is exact all the same.
std::vector<Point> PointsOf(const Histogram& h) {
    std::vector<Point> points;
    if (h.colors.size() <= kMaxPoints) {
        for (std::size_t i = 0; i < h.colors.size(); ++i) {
            const Color c = ColorOf(h.colors[i]);
            points.push_back({c, FixedLabOf(c[0], c[1], c[2]), h.counts[i]});
        }
        return points;
    }
    for (int shift = 1;; ++shift) {
        const int bits = 8 - shift;
        const auto cellOf = [&](std::uint32_t rgb) {
            return std::size_t{rgb >> (16 + shift)} << (2 * bits) |
                   std::size_t{(rgb >> (8 + shift)) & ((1u << bits) - 1)} << bits |
                   std::size_t{(rgb & 0xFF) >> shift};
        };
        std::vector<std::uint32_t> slot(std::size_t{1} << (3 * bits)); // 1 + the cell's place
        std::uint32_t cells = 0;
        for (std::uint32_t rgb : h.colors)
            if (slot[cellOf(rgb)] == 0)
                slot[cellOf(rgb)] = ++cells;
        if (cells > kMaxPoints)
            continue;
        std::vector<RgbMean> means(cells);
        for (std::size_t i = 0; i < h.colors.size(); ++i)
            means[slot[cellOf(h.colors[i])] - 1].Add(ColorOf(h.colors[i]), h.counts[i]);
        for (const RgbMean& m : means) {
            const Color c = m.Mean();
            points.push_back(
                {c, FixedLabOf(c[0], c[1], c[2]), static_cast<std::uint32_t>(m.count)});
        }
        return points;
    }
}

// Sums over some points of their CIELAB values. With at most 2^24 pixels and |L, a, b| under
// 2^17, the sums of squares stay under 2^60.
struct Sums {
    std::uint64_t count = 0;
    std::array<std::int64_t, 3> sum{};
    std::array<std::uint64_t, 3> squares{};

    void Add(const Point& p) {
        count += p.count;
        const std::int64_t v[3] = {p.lab.l, p.lab.a, p.lab.b};
        for (int k = 0; k < 3; ++k) {
            sum[k] += std::int64_t{p.count} * v[k];
            squares[k] += std::uint64_t{p.count} * static_cast<std::uint64_t>(v[k] * v[k]);
        }
    }
    // The floor of sum^2 / count over the channels: the squares the mean accounts for. As
    // (m count + r)^2 / count with m, r the quotient and remainder, so nothing overflows.
    std::uint64_t Explained() const {
        std::uint64_t e = 0;
        for (int k = 0; k < 3; ++k) {
            const auto s = static_cast<std::uint64_t>(sum[k] < 0 ? -sum[k] : sum[k]);
            const std::uint64_t m = s / count, r = s % count;
            e += m * m * count + 2 * m * r + r * r / count;
        }
        return e;
    }
    std::uint64_t Error() const { return squares[0] + squares[1] + squares[2] - Explained(); }
};

struct Box {
    std::size_t begin, end; // in the points
    std::uint64_t error;
};

Sums SumsOf(const std::vector<Point>& points, std::size_t begin, std::size_t end) {
    Sums s;
    for (std::size_t i = begin; i < end; ++i)
        s.Add(points[i]);
    return s;
}

// Splits the box at the plane across red, green or blue that leaves the least CIELAB error in
// the two halves, neither of them empty. The box holds two distinct colours or more.
std::pair<Box, Box> Split(std::vector<Point>& points, const Box& box) {
    const Sums all = SumsOf(points, box.begin, box.end);
    int bestChannel = -1, bestPlane = 0;
    std::uint64_t bestExplained = 0;
    for (int channel = 0; channel < 3; ++channel) {
        std::array<Sums, 256> bins;
        for (std::size_t i = box.begin; i < box.end; ++i) { // counts and sums are enough here
            const Point& p = points[i];
            Sums& bin = bins[p.c[channel]];
            bin.count += p.count;
            bin.sum[0] += std::int64_t{p.count} * p.lab.l;
            bin.sum[1] += std::int64_t{p.count} * p.lab.a;
            bin.sum[2] += std::int64_t{p.count} * p.lab.b;
        }
        Sums below;
        for (int plane = 0; plane < 255; ++plane) { // below: values up to the plane
            below.count += bins[plane].count;
            for (int k = 0; k < 3; ++k)
                below.sum[k] += bins[plane].sum[k];
            if (below.count == 0 || below.count == all.count)
                continue;
            Sums above;
            above.count = all.count - below.count;
            for (int k = 0; k < 3; ++k)
                above.sum[k] = all.sum[k] - below.sum[k];
            const std::uint64_t explained = below.Explained() + above.Explained();
            if (bestChannel < 0 || explained > bestExplained) {
                bestExplained = explained;
                bestChannel = channel;
                bestPlane = plane;
            }
        }
    }
    const auto middle =
        std::stable_partition(points.begin() + box.begin, points.begin() + box.end,
                              [&](const Point& p) { return p.c[bestChannel] <= bestPlane; });
    const auto split = static_cast<std::size_t>(middle - points.begin());
    return {{box.begin, split, SumsOf(points, box.begin, split).Error()},
            {split, box.end, SumsOf(points, split, box.end).Error()}};
}

// Boxes split, the one with the most error first, until there are `colors` or every box
// holds one colour; their mean colours. Each point's box is written to `home`.
std::vector<Color> SplitBoxes(std::vector<Point>& points, unsigned colors,
                              std::vector<std::uint16_t>& home) {
    std::vector<Box> boxes{{0, points.size(), SumsOf(points, 0, points.size()).Error()}};
    while (boxes.size() < colors) {
        std::size_t worst = 0;
        for (std::size_t b = 1; b < boxes.size(); ++b)
            if (boxes[b].error > boxes[worst].error)
                worst = b;
        if (boxes[worst].error == 0)
            break;
        const auto [low, high] = Split(points, boxes[worst]);
        boxes[worst] = low;
        boxes.push_back(high);
    }
    std::vector<Color> means;
    home.assign(points.size(), 0);
    for (std::size_t b = 0; b < boxes.size(); ++b) {
        RgbMean mean;
        for (std::size_t i = boxes[b].begin; i < boxes[b].end; ++i) {
            mean.Add(points[i].c, points[i].count);
            home[i] = static_cast<std::uint16_t>(b);
        }
        means.push_back(mean.Mean());
    }
    return means;
}

// --- Moving the colours.

std::uint64_t Distance(const Color& a, const Color& b) {
    const int dr = a[0] - b[0], dg = a[1] - b[1], db = a[2] - b[2];
    return static_cast<std::uint64_t>(dr * dr + dg * dg + db * db);
}

// The nearest of the colours by squared RGB distance (on a tie the first), starting from a
// guess: the colours in order of r + g + b are searched outwards from the point's own sum, and
// a colour whose sum lies d away is at least d^2 / 3 away, which ends the search early. The
// colours are kept beside their sums, for a search that is quick even unoptimised.
class NearestSearch {
public:
    explicit NearestSearch(const std::vector<Color>& colors) {
        for (std::size_t i = 0; i < colors.size(); ++i)
            m_bySum.push_back({colors[i][0] + colors[i][1] + colors[i][2], static_cast<int>(i),
                               colors[i][0], colors[i][1], colors[i][2]});
        std::sort(m_bySum.begin(), m_bySum.end(), [](const Entry& x, const Entry& y) {
            return x.sum < y.sum || (x.sum == y.sum && x.index < y.index);
        });
    }

    int Nearest(const Color& c, const Color& guessColor, int guess) const {
        int best = guess;
        std::uint64_t bestDistance = Distance(c, guessColor);
        const int sum = c[0] + c[1] + c[2];
        const Entry* entries = m_bySum.data();
        const std::ptrdiff_t size = static_cast<std::ptrdiff_t>(m_bySum.size());
        std::ptrdiff_t from = 0, to = size; // the first entry whose sum is not below the point's
        while (from < to) {
            const std::ptrdiff_t middle = (from + to) / 2;
            if (entries[middle].sum < sum)
                from = middle + 1;
            else
                to = middle;
        }
        // Upwards, then downwards; each way ends where the sums alone are too far.
        for (std::ptrdiff_t i = from, way = 1; way >= -1; way -= 2, i = from - 1)
            for (; i >= 0 && i < size; i += way) {
                const Entry& e = entries[i];
                const auto gap = static_cast<std::uint64_t>((e.sum - sum) * (e.sum - sum));
                if (gap > 3 * bestDistance)
                    break;
                const int dr = c[0] - e.r, dg = c[1] - e.g, db = c[2] - e.b;
                const auto d = static_cast<std::uint64_t>(dr * dr + dg * dg + db * db);
                if (d < bestDistance || (d == bestDistance && e.index < best)) {
                    best = e.index;
                    bestDistance = d;
                }
            }
        return best;
    }

private:
    struct Entry {
        int sum, index, r, g, b;
    };
    std::vector<Entry> m_bySum;
};

// The points nearest one colour: their CIELAB values and pixel counts side by side, and their
// mean colour.
struct Group {
    std::vector<FixedLab> labs;
    std::vector<std::uint32_t> counts;
    RgbMean rgb;

    void Add(const Point& p) {
        labs.push_back(p.lab);
        counts.push_back(p.count);
        rgb.Add(p.c, p.count);
    }

    // The CIE76 difference from a colour to the points, summed over their pixels.
    std::uint64_t Cost(const Color& c) const {
        const FixedLab lab = FixedLabOf(c[0], c[1], c[2]);
        const FixedLab* l = labs.data();
        const std::uint32_t* n = counts.data();
        std::uint64_t cost = 0;
        for (std::size_t i = 0, size = labs.size(); i < size; ++i)
            cost += n[i] * Cie76(l[i], lab);
        return cost;
    }

    // The colour, near a start, whose summed difference is least: steps from `firstStep`
    // down to 1, halved while none takes the sum down, first along the greys only (so a grey
    // start stays grey where greys are best), then along the greys, red, green and blue.
    Color Best(Color c, int firstStep) const {
        constexpr Color kMoves[] = {{1, 1, 1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
        std::uint64_t cost = Cost(c);
        for (std::size_t moves : {1, 4})
            for (int step = firstStep; step >= 1; step /= 2)
                for (bool moved = true; moved;) {
                    moved = false;
                    for (std::size_t m = 0; m < moves; ++m)
                        for (int sign : {step, -step}) {
                            Color t;
                            for (int k = 0; k < 3; ++k)
                                t[k] = std::clamp(c[k] + sign * kMoves[m][k], 0, 255);
                            if (t == c)
                                continue;
                            const std::uint64_t tCost = Cost(t);
                            if (tCost < cost) {
                                c = t;
                                cost = tCost;
                                moved = true;
                            }
                        }
                }
        return c;
    }
};

// Rounds from the boxes' means: each point goes to its nearest colour by RGB distance (the
// picture itself is mapped by --match afterwards); each colour then moves to where the CIE76
// differences of its points sum least (a mean difference, not a mean square, is how a mapped
// picture is judged); after the first round the colours have little way to go, so they start with
// small steps. A colour left without points moves to the point that adds the most difference where
// it is. The colours of the round whose mapping differs least in all are kept; two rounds that do
// no better end the search.
std::vector<Color> Refine(const std::vector<Point>& points, std::vector<Color> colors,
                          std::vector<std::uint16_t>& home) {
    std::vector<Color> best = colors;
    std::uint64_t bestCost = UINT64_MAX;
    std::vector<std::uint64_t> cost(points.size());
    int idle = 0; // rounds since the best
    for (int round = 0; round < kMaxRounds && idle < 2; ++round) {
        const NearestSearch search(colors);
        std::vector<FixedLab> labs;
        for (const Color& c : colors)
            labs.push_back(FixedLabOf(c[0], c[1], c[2]));
        std::vector<Group> groups(colors.size());
        std::uint64_t total = 0;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const int nearest = search.Nearest(points[i].c, colors[home[i]], home[i]);
            home[i] = static_cast<std::uint16_t>(nearest);
            cost[i] = points[i].count * Cie76(points[i].lab, labs[nearest]);
            total += cost[i];
            groups[nearest].Add(points[i]);
        }
        ++idle;
        if (total < bestCost) {
            bestCost = total;
            best = colors;
            idle = 0;
        }
        std::vector<Color> next(colors.size());
        for (std::size_t k = 0; k < colors.size(); ++k) {
            const Group& group = groups[k];
            if (!group.labs.empty()) {
                const Color mean = group.rgb.Mean();
                const bool fromMean = group.Cost(mean) < group.Cost(colors[k]);
                next[k] = group.Best(fromMean ? mean : colors[k], round == 0 ? 8 : 2);
                continue;
            }
            const auto worst =
                static_cast<std::size_t>(std::max_element(cost.begin(), cost.end()) - cost.begin());
            next[k] = points[worst].c;
            cost[worst] = 0;
            home[worst] = static_cast<std::uint16_t>(k);
        }
        if (next == colors)
            break;
        colors = std::move(next);
    }
    return best;
}

} // namespace

std::vector<Rgb888> ChoosePalette(const Picture& picture, unsigned colors) {
    const Histogram histogram = HistogramOf(picture);
    std::vector<Color> chosen;
    if (histogram.colors.size() <= colors) {
        for (std::uint32_t rgb : histogram.colors)
            chosen.push_back(ColorOf(rgb));
    } else {
        std::vector<Point> points = PointsOf(histogram);
        std::vector<std::uint16_t> home;
        chosen = Refine(points, SplitBoxes(points, colors, home), home);
    }
    std::sort(chosen.begin(), chosen.end());
    chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    std::vector<Rgb888> palette;
    for (const Color& c : chosen)
        palette.push_back({static_cast<unsigned>(c[0]), static_cast<unsigned>(c[1]),
                           static_cast<unsigned>(c[2])});
    return palette;
}
