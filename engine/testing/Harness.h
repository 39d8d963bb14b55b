#pragma once
// A headless engine for tests: a manual clock with a fixed dt, a fresh data folder, a fixed
// wall clock, and frame stepping. Nothing sleeps; time moves only when frames are stepped.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Engine.h"

namespace engine::test {

class Harness {
  public:
    explicit Harness(double fixedDelta = 1.0 / 60.0, std::int64_t wallUnix = 1767225600);
    ~Harness();

    Engine& engine() { return *engine_; }
    ManualClock& clock() { return *clock_; }
    FixedWallClock& wall() { return *wall_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    void Step(int frames = 1);
    // Steps whole frames until at least `seconds` of game time have passed; returns frames run.
    int StepSeconds(double seconds);
    // Steps until `done` is true or `maxFrames` ran; returns whether it became true.
    template <class F>
    bool StepUntil(F&& done, int maxFrames = 10000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Step();
        }
        return done();
    }

    // Ends the engine and starts a new one on the same data folder (a restart of the game).
    void Restart();
    // The same, with `whileStopped` run between the end and the start (to damage a file the
    // engine holds open).
    void Restart(const std::function<void()>& whileStopped);

  private:
    void Start();
    std::filesystem::path dataDir_;
    double fixedDelta_;
    std::int64_t wallUnix_;
    ManualClock* clock_ = nullptr;
    std::shared_ptr<FixedWallClock> wall_;
    std::unique_ptr<Engine> engine_;
};

// A fresh empty folder under the system temp folder, removed when it goes.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Sets an environment variable (or unsets it, with no value) until it goes.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    std::optional<std::string> old_;
};

// The repository's own folder (tests read fixtures and resources from it).
std::filesystem::path SourceDir();

}  // namespace engine::test
