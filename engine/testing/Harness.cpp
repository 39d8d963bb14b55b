/*
 * Runs a real Engine under test control, with Start as the one place that builds its options, used
 * by the constructor and by both Restart forms. The data folder and wall clock carry over a
 * restart, while the engine and its frame clock are replaced. TempDir and ScopedEnv give tests a
 * folder and an environment variable that their destructors undo.
 */
#include "engine/testing/Harness.h"

#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "engine/log/Log.h"

namespace engine::test {
namespace fs = std::filesystem;
namespace {
fs::path MakeTempDir() {
    // The process id keeps concurrent test processes apart, the counter the folders within one
    // process.
    static std::atomic<int> counter{0};
    fs::path base = fs::temp_directory_path() / ("tessera-test-" + std::to_string(::getpid()) +
                                                 "-" + std::to_string(counter++));
    fs::remove_all(base);
    fs::create_directories(base);
    return base;
}
}  // namespace

TempDir::TempDir() : path_(MakeTempDir()) {}
TempDir::~TempDir() {
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path SourceDir() {
    if (const char* dir = std::getenv("TESSERA_SOURCE_DIR"); dir && *dir) return dir;
    return fs::current_path();
}

Harness::Harness(double fixedDelta, std::int64_t wallUnix)
    : dataDir_(MakeTempDir()), fixedDelta_(fixedDelta), wallUnix_(wallUnix) {
    Start();
}

Harness::~Harness() {
    // The engine ends first, as it holds files open in the folder deleted next.
    engine_.reset();
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
}

void Harness::Start() {
    EngineOptions options;
    options.paths = Paths::Defaults();
    options.paths.data = dataDir_;
    fs::path source = SourceDir() / "resources";
    if (fs::exists(source)) {
        options.paths.resources = source / "Resources";
        options.paths.streamingAssets = source / "StreamingAssets";
    }
    auto clock = std::make_unique<ManualClock>(fixedDelta_);
    // Ownership moves into the options, so clock_ only observes, and a reference from clock() does
    // not survive a restart.
    clock_ = clock.get();
    options.frameClock = std::move(clock);
    if (!wall_) wall_ = std::make_shared<FixedWallClock>(wallUnix_);
    options.wallClock = wall_;
    engine_ = std::make_unique<Engine>(std::move(options));
}

void Harness::Restart() {
    Restart(nullptr);
}

void Harness::Restart(const std::function<void()>& whileStopped) {
    engine_.reset();
    if (whileStopped) whileStopped();
    Start();
}

void Harness::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine_->RunFrame();
}

int Harness::StepSeconds(double seconds) {
    // The slack absorbs rounding: sixty steps of 1/60 may sum to just under 1, which would
    // otherwise cost a 61st frame.
    double end = engine_->Time().time + seconds - 1e-9;
    int frames = 0;
    // The cap keeps a time scale of 0 from stepping forever.
    while (engine_->Time().time < end && frames < 10'000'000) {
        engine_->RunFrame();
        ++frames;
    }
    return frames;
}

// Only the pointer is kept, so the name must outlive this object.
ScopedEnv::ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

ScopedEnv::~ScopedEnv() {
    if (old_)
        setenv(name_, old_->c_str(), 1);
    else
        unsetenv(name_);
}

}  // namespace engine::test
