/*
 * Finds the lattice cell around a point, takes a gradient value from its four corners and blends
 * them into one smooth number. Perlin drives the work: Grad gives a corner's contribution and Fade
 * the blend weights. No state is kept between calls, so the result depends on the arguments alone.
 */
#include "engine/scene3d/Noise.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::Noise {

namespace {
// A fixed hash of the lattice point picks one of eight gradients.
float Grad(int ix, int iy, float dx, float dy) {
    // Unsigned arithmetic wraps, so negative cell numbers hash without signed overflow.
    std::uint32_t h =
        static_cast<std::uint32_t>(ix) * 374761393u + static_cast<std::uint32_t>(iy) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    static const float g[8][2] = {{1, 0},
                                  {-1, 0},
                                  {0, 1},
                                  {0, -1},
                                  {0.7071f, 0.7071f},
                                  {-0.7071f, 0.7071f},
                                  {0.7071f, -0.7071f},
                                  {-0.7071f, -0.7071f}};
    const float* v = g[h & 7];
    return v[0] * dx + v[1] * dy;
}
// Slope and curvature are zero at 0 and 1, so neighbouring cells join without a crease.
float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}
}  // namespace

float Perlin(float x, float y) {
    // Floor rather than truncation: -0.3 gives cell -1 and fraction 0.7, so cells keep their size
    // across zero.
    int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    float fx = x - ix, fy = y - iy;
    float u = Fade(fx), v = Fade(fy);
    float a = Grad(ix, iy, fx, fy), b = Grad(ix + 1, iy, fx - 1, fy);
    float c = Grad(ix, iy + 1, fx, fy - 1), d = Grad(ix + 1, iy + 1, fx - 1, fy - 1);
    // On a lattice point the nearest corner's offset is zero and takes all the weight, so n is 0
    // and the result 0.5.
    float n = (a + (b - a) * u) + ((c + (d - c) * u) - (a + (b - a) * u)) * v;
    // The 2D range is about ±0.71.
    return std::clamp(n * 0.7071f + 0.5f, 0.0f, 1.0f);
}

}  // namespace engine::Noise
