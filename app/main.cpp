// tessera: the game executable.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/Scenes.h"
#include "engine/core/Engine.h"
#include "engine/storage/Config.h"

namespace fs = std::filesystem;

namespace {

volatile std::sig_atomic_t gStop = 0;
void OnSignal(int) {
    gStop = 1;
}

struct Options {
    std::optional<fs::path> dataDir;
    std::optional<fs::path> config;
    bool headless = false;
    std::optional<long> frames;
    std::optional<double> fixedDt;
};

const char* kUsage =
    "usage: tessera [--data-dir DIR] [--config FILE] [--headless] [--frames N] [--fixed-dt S]\n";

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "tessera: %s\n%s", why.c_str(), kUsage);
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    auto value = [&](int& i) -> std::string {
        if (i + 1 >= argc) Fail(std::string(argv[i]) + " needs a value");
        return argv[++i];
    };
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        try {
            if (arg == "--data-dir")
                o.dataDir = value(i);
            else if (arg == "--config")
                o.config = value(i);
            else if (arg == "--headless")
                o.headless = true;
            else if (arg == "--frames") {
                size_t used = 0;
                std::string v = value(i);
                o.frames = std::stol(v, &used);
                if (used != v.size() || *o.frames < 0) Fail("--frames takes a whole number");
            } else if (arg == "--fixed-dt") {
                size_t used = 0;
                std::string v = value(i);
                o.fixedDt = std::stod(v, &used);
                if (used != v.size() || *o.fixedDt <= 0) Fail("--fixed-dt takes seconds > 0");
            } else if (arg == "--help" || arg == "-h") {
                std::fputs(kUsage, stdout);
                std::exit(0);
            } else {
                Fail("unknown option " + arg);
            }
        } catch (const std::logic_error&) {
            Fail("bad value for " + arg);
        }
    }
    return o;
}

bool HasDisplay() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

}  // namespace

int main(int argc, char** argv) {
    Options options = Parse(argc, argv);

    engine::EngineOptions engineOptions;
    if (options.dataDir) engineOptions.paths.data = *options.dataDir;
    std::error_code ec;
    fs::create_directories(engineOptions.paths.data, ec);
    if (ec || !fs::is_directory(engineOptions.paths.data)) {
        std::fprintf(stderr, "tessera: cannot use data folder %s: %s\n",
                     engineOptions.paths.data.c_str(), ec ? ec.message().c_str() : "not a folder");
        return 1;
    }
    fs::path configFile = options.config.value_or(engineOptions.paths.data / "config.json");
    if (options.config && !fs::exists(configFile)) {
        std::fprintf(stderr, "tessera: config file %s not found\n", configFile.c_str());
        return 1;
    }
    engine::Config::SetCurrent(engine::Config::Load(configFile));

    bool headless = options.headless || !HasDisplay();
    // Headless runs step a fixed dt per frame: repeatable, and never waiting on a real clock.
    if (headless || options.fixedDt)
        engineOptions.frameClock =
            std::make_unique<engine::ManualClock>(options.fixedDt.value_or(1.0 / 60.0));

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    engine::Engine engine(std::move(engineOptions));
    engine.targetFrameRate = 60;
    engine.AddFrameHook(engine::FrameStage::EndOfFrame, [&engine] {
        if (gStop) engine.Quit();
    });
    RegisterScenes(engine.Scenes());
    engine.Scenes().LoadScene(0);
    engine.Run(options.frames);
    return 0;
}
