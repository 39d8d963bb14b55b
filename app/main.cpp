// tessera: the game executable.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "app/ClockOptions.h"
#include "app/Scenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/WindowInput.h"
#include "engine/storage/Config.h"
#include "engine/text/TextSystem.h"
#include "services/CWAdsMediation.h"
#include "services/CWSignMananger.h"
#include "shell/DebugModeManager.h"
#include "tessera/BuildVersion.h"

namespace fs = std::filesystem;

namespace {

// Set by the signal handler and polled at the end of each frame. The type is one the standard lets
// a handler write, so the handler does nothing beyond setting it.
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
    int width = 1080, height = 1920;
    std::optional<fs::path> screenshot;
    bool debug = false;
    std::optional<std::string> autoplay;  // "" for the whole catalogue
    std::optional<double> debugRewardVideo;
    std::optional<std::int64_t> now;  // Unix seconds the wall clock starts at
    std::optional<CalendarDate> debugDate;
};

const char* kUsage =
    "usage: tessera [--data-dir DIR] [--config FILE] [--headless] [--size WxH] [--frames N]\n"
    "               [--fixed-dt S] [--screenshot FILE] [--autoplay[=ID]] [--debug]\n"
    "               [--debug-reward-video S] [--now YYYY-MM-DDTHH:MM:SSZ]\n"
    "               [--debug-date YYYY-MM-DD] [--version]\n";

// Exit status 2 marks a bad command line; failures after parsing return 1 from main.
[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "tessera: %s\n%s", why.c_str(), kUsage);
    std::exit(2);
}

Options Parse(int argc, char** argv) {
    Options o;
    // Takes the argument after the option and moves the loop's own index onto it, so the loop
    // doesn't read the value as an option. With "--frames 10" at index 1, i becomes 2 here and the
    // loop goes on at 3.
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
            else if (arg == "--debug")
                o.debug = true;
            else if (arg == "--frames") {
                size_t used = 0;
                std::string v = value(i);
                // stol stops at the first character it can't use, so the count it consumed is
                // compared with the length: "10x" uses 2 of 3 characters and is refused.
                o.frames = std::stol(v, &used);
                if (used != v.size() || *o.frames < 0) Fail("--frames takes a whole number");
            } else if (arg == "--fixed-dt") {
                size_t used = 0;
                std::string v = value(i);
                o.fixedDt = std::stod(v, &used);
                if (used != v.size() || *o.fixedDt <= 0) Fail("--fixed-dt takes seconds > 0");
            } else if (arg == "--size") {
                std::string v = value(i);
                size_t x = v.find('x');
                size_t usedW = 0, usedH = 0;
                if (x == std::string::npos) Fail("--size takes WxH");
                std::string w = v.substr(0, x), h = v.substr(x + 1);
                o.width = std::stoi(w, &usedW);
                o.height = std::stoi(h, &usedH);
                // "1080x1920" splits at the first x. A second x stays in the height, so
                // "1080x1920x2" leaves "1920x2", of which only 4 of 6 characters are used, and
                // fails.
                if (usedW != w.size() || usedH != h.size() || o.width <= 0 || o.height <= 0 ||
                    o.width > 16384 || o.height > 16384)
                    Fail("--size takes WxH in pixels, for example 1080x1920");
            } else if (arg == "--debug-reward-video") {
                size_t used = 0;
                std::string v = value(i);
                o.debugRewardVideo = std::stod(v, &used);
                // Written as a negation so that "nan", which stod accepts, is refused as well.
                if (used != v.size() || !(*o.debugRewardVideo >= 0))
                    Fail("--debug-reward-video takes seconds >= 0");
            } else if (arg == "--now") {
                std::string v = value(i);
                o.now = ParseUtcInstant(v);
                if (!o.now)
                    Fail("--now takes a UTC time like 2025-12-15T09:00:00Z, not '" + v + "'");
            } else if (arg == "--debug-date") {
                std::string v = value(i);
                o.debugDate = ParseCalendarDate(v);
                if (!o.debugDate)
                    Fail("--debug-date takes a calendar date like 2025-12-15, not '" + v + "'");
            } else if (arg == "--screenshot") {
                o.screenshot = value(i);
            } else if (arg == "--autoplay") {
                // The empty string stands for the whole catalogue, which is why the form with "="
                // must refuse an empty id.
                o.autoplay = "";
            } else if (arg.rfind("--autoplay=", 0) == 0) {
                // 11 is the length of "--autoplay=".
                o.autoplay = arg.substr(11);
                if (o.autoplay->empty()) Fail("--autoplay= takes a picture id");
            } else if (arg == "--version") {
                std::printf("tessera %s\n", TESSERA_VERSION);
                std::exit(0);
            } else if (arg == "--help" || arg == "-h") {
                std::fputs(kUsage, stdout);
                std::exit(0);
            } else {
                Fail("unknown option " + arg);
            }
        } catch (const std::logic_error&) {
            // The number conversions throw invalid_argument for text without a number and
            // out_of_range for one too large; both derive from logic_error and end up here.
            Fail("bad value for " + arg);
        }
    }
    return o;
}

// The date and time the game takes for now, in the time zone of TZ.
void LogLocalDate(const engine::WallClock& wall) {
    const std::tm local = engine::WallClock::Local(wall.UnixNow());
    // Seconds east of UTC. The sign is printed apart from the digits, because whole hours would
    // lose it: -1800 gives 0 hours and 30 minutes, shown as -00:30.
    const long offset = local.tm_gmtoff;
    engine::Log::Info(
        fmt::format("Local date {:04}-{:02}-{:02}, time {:02}:{:02}:{:02}, UTC{}{:02}:{:02}",
                    local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                    local.tm_min, local.tm_sec, offset < 0 ? '-' : '+', std::labs(offset) / 3600,
                    std::labs(offset) % 3600 / 60));
}

// A variable that is set but empty counts as no display.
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
    // Once, here: code that joins a relative folder to another path would nest it in itself.
    engineOptions.paths.data = fs::absolute(engineOptions.paths.data, ec).lexically_normal();
    // Each step runs only if the one before left no error, so the message below reports the first
    // failure. The folder test also catches a path that names an ordinary file.
    if (!ec) fs::create_directories(engineOptions.paths.data, ec);
    if (ec || !fs::is_directory(engineOptions.paths.data)) {
        std::fprintf(stderr, "tessera: cannot use data folder %s: %s\n",
                     engineOptions.paths.data.c_str(), ec ? ec.message().c_str() : "not a folder");
        return 1;
    }
    fs::path configFile = options.config.value_or(engineOptions.paths.data / "config.json");
    // Only a file named with --config has to exist; the default one in the data folder may be
    // absent.
    if (options.config && !fs::exists(configFile)) {
        std::fprintf(stderr, "tessera: config file %s not found\n", configFile.c_str());
        return 1;
    }
    // Must come before the scenes are built, since their builders read the current config.
    engine::Config::SetCurrent(engine::Config::Load(configFile));
    DebugModeManager::EnabledByOption = options.debug;
    // The development sign-in exists for developers only.
    CWSignMananger::EditorAllowed = options.debug;

    bool headless = options.headless || !HasDisplay();
    // Without a display SDL's offscreen driver gives the GL context.
    if (headless) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    // Headless runs step a fixed dt per frame: repeatable, and never waiting on a real clock.
    if (headless || options.fixedDt)
        engineOptions.frameClock =
            std::make_unique<engine::ManualClock>(options.fixedDt.value_or(1.0 / 60.0));

    // Installed before the engine starts, so a Ctrl-C during start-up is remembered and acted on
    // at the end of the first frame.
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // The options are moved into the engine, so the data path and frame clock must be settled
    // above and engineOptions not read below.
    engine::Engine engine(std::move(engineOptions));
    engine.targetFrameRate = 60;
    if (options.now)
        engine.SetWallClock(std::make_shared<engine::FrameWallClock>(*options.now, engine.Clock()));
    // Logged after the clock is replaced, so the line shows the --now time when one is given.
    LogLocalDate(engine.Wall());
    if (options.debugDate) SetDebugDate(*options.debugDate);
    // A signal therefore ends the run between frames, and the screenshot and the shutdown after
    // Run still happen.
    engine.AddFrameHook(engine::FrameStage::EndOfFrame, [&engine] {
        if (gStop) engine.Quit();
    });
    // A failure to draw is not a failure to run: the game goes on without a picture.
    engine.Service<engine::Screen>().SetSize(options.width, options.height);
    auto& renderer = engine.Service<engine::Renderer>();
    // A renderer that started may still give no window input, in which case the input source is
    // left as it was.
    if (!renderer.Start({headless, options.width, options.height, "Tessera"}))
        engine::Log::Warning("tessera: running without rendering");
    else if (auto window = renderer.windowInput())
        engine::Input::Get().SetSource(window);  // mouse, wheel and keys of the window
    // Paired with the Uninstall at the end of main.
    auto text = engine::TextSystem::Install();
    // Sound in a window; headless runs keep the silent backend, which still keeps time.
    if (!headless && !engine.Service<engine::AudioSystem>().OpenDevice())
        engine::Log::Warning("tessera: no audio device; running silent");
    // The auto-play callback writes this by reference while the engine runs; it is read once Run
    // has returned.
    int notCompleted = 0;
    // The request has to be stored before the main scene is built, because its builder decides
    // then whether to create the driver.
    if (options.autoplay)
        EnableAutoPlay({options.autoplay->empty() ? std::nullopt : options.autoplay,
                        [&engine, &notCompleted](int, int failed) {
                            // Only the count of failures matters here, as it decides the exit
                            // status.
                            notCompleted = failed;
                            engine.Quit();
                        }});
    // Scenes are registered before loading, as index 0 is looked up among them.
    RegisterScenes(engine.Scenes());
    engine.Scenes().LoadScene(0);
    // The debug action of the ads, on the unscaled clock: a rewarded video S s after start.
    if (options.debugRewardVideo)
        engine.Delayed().Add(
            *options.debugRewardVideo, [] { CWAdsMediation::DebugRequestRewardVideo(); }, true);
    engine.Run(options.frames);
    int status = 0;
    if (notCompleted > 0) {
        std::fprintf(stderr, "tessera: autoplay: %d picture(s) not completed\n", notCompleted);
        status = 1;
    }
    // Taken after the last frame. A failed write gives status 1 even when every picture was
    // completed.
    if (options.screenshot && !renderer.SaveScreenshot(*options.screenshot)) {
        std::fprintf(stderr, "tessera: cannot write the screenshot %s\n",
                     options.screenshot->c_str());
        status = 1;
    }
    engine::TextSystem::Uninstall();
    return status;
}
