/*
 * Reduces a set of weighted colours to fewer by greedy clustering in L*a*b* space, where distance
 * follows how different colours look. ToLab turns each input into a cluster centre, and
 * MergeColours then joins the closest pair again and again. Joined clusters are marked dead rather
 * than erased, so indexes stay valid, and owner links lead from each input to its surviving
 * cluster, whose heaviest member gives the output colour.
 */
#include "tools/picture-import/ColourMerge.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace picture_import {
namespace {

double Linear(double c) {
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
// The cube root and the straight line meet at t = (6/29)^3, where both give 6/29.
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
    // Each cluster keeps its nearest later cluster, so a merge rescans only the clusters
    // whose nearest it changed instead of every pair. The merges are those of the plain
    // search over all pairs, ties included: the first closest pair in index order.
    constexpr std::size_t kNone = SIZE_MAX;
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<std::size_t> nearest(clusters.size(), kNone);
    std::vector<double> nearestDistance(clusters.size(), inf);
    // Only later clusters are searched, so each pair is held once, by its lower index. The strict
    // comparison keeps the first of equal distances.
    auto rescan = [&](std::size_t i) {
        nearest[i] = kNone, nearestDistance[i] = inf;
        for (std::size_t j = i + 1; j < clusters.size(); ++j) {
            if (!clusters[j].alive) continue;
            const double d = LabDistance(clusters[i].mean, clusters[j].mean);
            if (d < nearestDistance[i]) nearestDistance[i] = d, nearest[i] = j;
        }
    };
    for (std::size_t i = 0; i < clusters.size(); ++i) rescan(i);
    std::size_t alive = clusters.size();
    const std::size_t limit = static_cast<std::size_t>(std::max(1, maxColours));
    while (alive > 1) {
        double best = inf;
        std::size_t bi = 0;
        for (std::size_t i = 0; i < clusters.size(); ++i)
            if (clusters[i].alive && nearestDistance[i] < best) best = nearestDistance[i], bi = i;
        // Both conditions must hold to stop: a near pair is joined even under the limit, and a far
        // pair while there are too many. With colours differing only in l, at 10, 12 and 40,
        // distance 5 and a limit of 2, the first two join and the wide gap that is left ends the
        // loop.
        if (best >= distance && alive <= limit) break;
        const std::size_t bj = nearest[bi];
        Cluster& a = clusters[bi];
        Cluster& b = clusters[bj];
        const double w = a.weight + b.weight;
        // Two weightless clusters meet halfway instead of dividing by zero.
        const double wa = w > 0 ? a.weight / w : 0.5, wb = 1 - wa;
        a.mean = {a.mean.l * wa + b.mean.l * wb, a.mean.a * wa + b.mean.a * wb,
                  a.mean.b * wa + b.mean.b * wb};
        if (colours[b.largest].weight > colours[a.largest].weight) a.largest = b.largest;
        a.weight = w;
        b.alive = false;
        // bj is greater than bi, so owner links run to lower indexes and cannot loop.
        owner[bj] = bi;
        --alive;
        for (std::size_t i = 0; i < clusters.size(); ++i) {
            if (!clusters[i].alive) continue;
            if (i == bi || nearest[i] == bi || nearest[i] == bj) {
                rescan(i);
            } else if (i < bi) {
                // Here the stored nearest is still valid, and only the moved mean can beat it; on
                // a tie the lower index wins, as in a rescan.
                const double d = LabDistance(clusters[i].mean, a.mean);
                if (d < nearestDistance[i] || (d == nearestDistance[i] && bi < nearest[i]))
                    nearestDistance[i] = d, nearest[i] = bi;
            }
        }
    }
    // Owners form chains from each merged cluster to the one that took it.
    auto root = [&](std::size_t i) {
        while (owner[i] != i) i = owner[i];
        return i;
    };
    for (std::size_t i = 0; i < owner.size(); ++i) owner[i] = root(i);
    std::vector<Rgb> out(colours.size());
    for (std::size_t i = 0; i < colours.size(); ++i)
        out[i] = colours[clusters[owner[i]].largest].rgb;
    return out;
}

}  // namespace picture_import
