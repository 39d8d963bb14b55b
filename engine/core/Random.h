#pragma once
// The engine's random numbers: one generator per engine, so that a test can seed it and get the
// same draws every run. Seeded from the config value "randomSeed" when a deployment sets one,
// else from the system's entropy.
#include <cstdint>
#include <random>

#include "engine/core/Engine.h"
#include "engine/storage/Config.h"

namespace engine {

class Random {
  public:
    explicit Random(Engine&) {
        const Config& config = Config::Current();
        if (config.Has("randomSeed"))
            Seed(static_cast<std::uint32_t>(config.Number("randomSeed", 0)));
        else
            Seed(std::random_device{}());
    }

    // The generator of the running engine.
    static Random& Current() { return Engine::Get().Service<Random>(); }

    void Seed(std::uint32_t seed) { generator_.seed(seed); }
    // A whole number in [lo, hi], both included; lo when hi < lo.
    int Range(int lo, int hi) {
        if (hi <= lo) return lo;
        return std::uniform_int_distribution<int>(lo, hi)(generator_);
    }
    std::mt19937& Generator() { return generator_; }

  private:
    std::mt19937 generator_;
};

}  // namespace engine
