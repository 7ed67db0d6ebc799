/*
 * Finds the nearest of a fixed set of colours by trying each one; the CIELAB values of the set are
 * computed once, in the constructor, so a lookup converts only the colour asked for.
 */
#include "inks/NearestInk.h"

NearestInk::NearestInk(std::vector<Rgb888> colors, InkMatch match)
    : m_colors(std::move(colors)), m_match(match) {
    for (const Rgb888& c : m_colors)
        m_labs.push_back(LabOf(c.r, c.g, c.b));
}

std::size_t NearestInk::Nearest(double r, double g, double b) const {
    // An empty set also gives 0, so callers must have a colour before using the position.
    std::size_t best = 0;
    double bestDistance = 0;
    const Lab lab = m_match == InkMatch::Ciede2000 ? LabOf(r, g, b) : Lab{};
    for (std::size_t i = 0; i < m_colors.size(); ++i) {
        double distance = 0;
        if (m_match == InkMatch::Ciede2000)
            distance = Ciede2000(lab, m_labs[i]);
        else {
            // No root is needed, as squares keep the same order.
            const double dr = r - m_colors[i].r, dg = g - m_colors[i].g, db = b - m_colors[i].b;
            distance = dr * dr + dg * dg + db * db;
        }
        // Strictly nearer only: the first of equally near ones stays.
        if (i == 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}
