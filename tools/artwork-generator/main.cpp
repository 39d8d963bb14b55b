// generate-artwork mandala|mosaic SEED OUT.svg
// Writes a paint-by-number artwork of the project's own: a mandala of petal rings or a mosaic
// of jittered tiles, its shapes and colours drawn from SEED, so that the same seed always
// gives the same file.
#include <cmath>
#include <cstdint>
#include <iostream>
#include <numbers>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/Files.h"

namespace {

// Our own mapping of the generator's raw output, which is the same on every library.
class Dice {
  public:
    explicit Dice(std::uint32_t seed) : engine_(seed) {}
    // The generator gives 32-bit values, so dividing by 2 to the 32nd gives a number from 0 up to,
    // but never reaching, 1.
    double Unit() { return engine_() / 4294967296.0; }
    // Truncation gives 0 to n - 1: with n = 8, a draw of 0.99 becomes 7.92 and then 7.
    int Below(int n) { return static_cast<int>(Unit() * n); }

  private:
    std::mt19937 engine_;
};

// Each palette needs at least eight colours, because the drawing code indexes them with Below(8).
const std::vector<std::vector<const char*>> kPalettes = {
    {"#e63946", "#f4a261", "#e9c46a", "#2a9d8f", "#264653", "#a8dadc", "#8ecae6", "#ffb703"},
    {"#7b2cbf", "#c77dff", "#ff6d00", "#ff9e00", "#38b000", "#70e000", "#0096c7", "#ade8f4"},
    {"#d00000", "#ffba08", "#3f88c5", "#032b43", "#136f63", "#f7b2bd", "#c9ada7", "#9a8c98"},
};

std::string Num(double v) {
    std::ostringstream s;
    s.precision(2);
    s << std::fixed << v;
    return s.str();
}

// Rings are painted from the outermost in, so each covers the inner ends of the one before.
// Adding, dropping or moving a draw from dice changes what is drawn after it for the same seed.
std::string Mandala(Dice& dice) {
    const auto& pal = kPalettes[dice.Below(int(kPalettes.size()))];
    const double c = 512;
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1024 1024\">\n";
    svg << "<rect width=\"1024\" height=\"1024\" fill=\"" << pal[dice.Below(8)] << "\"/>\n";
    const int rings = 6;
    for (int ring = rings; ring >= 1; --ring) {
        // Rings 6 to 1 get 20, 24, 20, 12, 20 and 12 petals. The count stays even, so the two
        // colours also alternate where the ring closes.
        const int petals = 8 + 4 * (ring % 3) + 4 * (ring / 2);
        // Ring 6 has outer 480, inside the 512 half-width, and inner between 390 and 410. Ring 5
        // has outer 410, so the rings leave no gap.
        const double outer = 70.0 * ring + 60, inner = outer - 70 - 20 * dice.Unit();
        const char* colour = pal[dice.Below(8)];
        const char* second = pal[dice.Below(8)];
        for (int k = 0; k < petals; ++k) {
            // Odd rings turn by half a petal step, 7.5 degrees for the 24 petals of ring 5.
            const double a = 2 * std::numbers::pi * (k + 0.5 * (ring % 2)) / petals;
            const double w = std::numbers::pi / petals * (0.8 + 0.2 * dice.Unit());
            auto at = [&](double r, double t) {
                return Num(c + r * std::cos(t)) + " " + Num(c + r * std::sin(t));
            };
            svg << "<path fill=\"" << (k % 2 ? second : colour)
                << "\" stroke=\"#111\" stroke-width=\"3\" d=\"M" << at(inner, a) << " Q"
                << at((inner + outer) / 2, a - w) << " " << at(outer, a) << " Q"
                << at((inner + outer) / 2, a + w) << " " << at(inner, a) << " Z\"/>\n";
        }
        svg << "<circle cx=\"512\" cy=\"512\" r=\"" << Num(inner) << "\" fill=\""
            << pal[dice.Below(8)] << "\" stroke=\"#111\" stroke-width=\"3\"/>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

std::string Mosaic(Dice& dice) {
    const auto& pal = kPalettes[dice.Below(int(kPalettes.size()))];
    const int n = 14;
    const double cell = 1024.0 / n;
    // Jittered corners shared by neighbouring tiles, so the tiles fill the square.
    std::vector<std::vector<std::pair<double, double>>> p(
        n + 1, std::vector<std::pair<double, double>>(n + 1));
    // A corner moves at most a quarter of a cell each way, about 18 units of 73, so neighbouring
    // corners cannot swap places. Border coordinates stay exact and use no draw. The braced pair
    // evaluates x before y, which fixes the order of the draws.
    for (int y = 0; y <= n; ++y)
        for (int x = 0; x <= n; ++x) {
            const bool edgeX = x == 0 || x == n, edgeY = y == 0 || y == n;
            p[y][x] = {x * cell + (edgeX ? 0 : (dice.Unit() - 0.5) * cell * 0.5),
                       y * cell + (edgeY ? 0 : (dice.Unit() - 0.5) * cell * 0.5)};
        }
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 1024 1024\">\n";
    for (int y = 0; y < n; ++y)
        for (int x = 0; x < n; ++x) {
            // Takes column then row, while p is indexed by row first.
            auto pt = [&](int i, int j) { return Num(p[j][i].first) + "," + Num(p[j][i].second); };
            svg << "<polygon fill=\"" << pal[dice.Below(8)]
                << "\" stroke=\"#1a1a1a\" stroke-width=\"4\" stroke-linejoin=\"round\" points=\""
                << pt(x, y) << " " << pt(x + 1, y) << " " << pt(x + 1, y + 1) << " " << pt(x, y + 1)
                << "\"/>\n";
        }
    svg << "</svg>\n";
    return svg.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: generate-artwork mandala|mosaic SEED OUT.svg\n";
        return 2;
    }
    const std::string kind = argv[1];
    char* end = nullptr;
    const unsigned long seed = std::strtoul(argv[2], &end, 10);
    // strtoul leaves end at the first character it could not use, so 12x is refused.
    if (*end != '\0' || (kind != "mandala" && kind != "mosaic")) {
        std::cerr << "usage: generate-artwork mandala|mosaic SEED OUT.svg\n";
        return 2;
    }
    Dice dice(static_cast<std::uint32_t>(seed));
    const std::string svg = kind == "mandala" ? Mandala(dice) : Mosaic(dice);
    if (!engine::WriteFileAtomic(argv[3], svg)) {
        std::cerr << "generate-artwork: cannot write " << argv[3] << "\n";
        return 1;
    }
    return 0;
}
