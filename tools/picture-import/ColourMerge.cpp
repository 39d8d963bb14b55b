#include "tools/picture-import/ColourMerge.h"

#include <cmath>
#include <limits>

namespace picture_import {
namespace {

double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double LabF(double t) {
    constexpr double d = 6.0 / 29;
    return t > d * d * d ? std::cbrt(t) : t / (3 * d * d) + 4.0 / 29;
}

}  // namespace

Lab ToLab(Rgb c) {
    const double r = Linear(c.r), g = Linear(c.g), b = Linear(c.b);
    // sRGB to XYZ, D65 white.
    const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / 0.95047;
    const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / 1.08883;
    const double fx = LabF(x), fy = LabF(y), fz = LabF(z);
    return {116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)};
}

double LabDistance(Lab x, Lab y) {
    return std::hypot(x.l - y.l, x.a - y.a, x.b - y.b);
}

std::vector<Rgb> MergeColours(const std::vector<WeightedColour>& colours, double distance,
                              int maxColours) {
    struct Cluster {
        Lab mean;
        double weight;
        std::size_t largest;  // member shown
        bool alive = true;
    };
    std::vector<Cluster> clusters;
    std::vector<std::size_t> owner(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i) {
        clusters.push_back({ToLab(colours[i].rgb), colours[i].weight, i});
        owner[i] = i;
    }
    std::size_t alive = clusters.size();
    const std::size_t limit = static_cast<std::size_t>(std::max(1, maxColours));
    while (alive > 1) {
        double best = std::numeric_limits<double>::infinity();
        std::size_t bi = 0, bj = 0;
        for (std::size_t i = 0; i < clusters.size(); ++i) {
            if (!clusters[i].alive) continue;
            for (std::size_t j = i + 1; j < clusters.size(); ++j) {
                if (!clusters[j].alive) continue;
                const double d = LabDistance(clusters[i].mean, clusters[j].mean);
                if (d < best) best = d, bi = i, bj = j;
            }
        }
        if (best >= distance && alive <= limit) break;
        Cluster& a = clusters[bi];
        Cluster& b = clusters[bj];
        const double w = a.weight + b.weight;
        const double wa = w > 0 ? a.weight / w : 0.5, wb = 1 - wa;
        a.mean = {a.mean.l * wa + b.mean.l * wb, a.mean.a * wa + b.mean.a * wb,
                  a.mean.b * wa + b.mean.b * wb};
        if (colours[b.largest].weight > colours[a.largest].weight) a.largest = b.largest;
        a.weight = w;
        b.alive = false;
        for (auto& o : owner)
            if (o == bj) o = bi;
        --alive;
    }
    std::vector<Rgb> out(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i)
        out[i] = colours[clusters[owner[i]].largest].rgb;
    return out;
}

}  // namespace picture_import
