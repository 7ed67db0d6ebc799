// For check-inks-against-tools: reads lines "lab L a b L a b" or "rgb R G B R G B" (numbers,
// fractions allowed) and prints, for each, the two colours' CIELAB and their CIEDE2000
// difference, with 17 significant digits: "L a b L a b dE".
#include "inks/Ciede2000.h"

#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>

int main() {
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string kind;
        double v[6];
        in >> kind >> v[0] >> v[1] >> v[2] >> v[3] >> v[4] >> v[5];
        if (!in || (kind != "lab" && kind != "rgb")) {
            std::fprintf(stderr, "cannot read: %s\n", line.c_str());
            return 2;
        }
        const Lab one = kind == "lab" ? Lab{v[0], v[1], v[2]} : LabOf(v[0], v[1], v[2]);
        const Lab other = kind == "lab" ? Lab{v[3], v[4], v[5]} : LabOf(v[3], v[4], v[5]);
        std::printf("%.17g %.17g %.17g %.17g %.17g %.17g %.17g\n", one.L, one.a, one.b, other.L,
                    other.a, other.b, Ciede2000(one, other));
    }
    return 0;
}
