// Frame times of the account screens at 1080x1920, offscreen: the settings page and the
// achievements page standing still and flung (their lists moved every frame), and the rate-us
// dialog over its blurred copy of an empty screen and of the settings page. Each case reports its
// frame time over the empty frame's (x_empty) and, for the flings, over the same page standing
// still (x_still), measured in the same run. Run by hand: build with -DTESSERA_BENCH=ON, then
// ./build/bench/home_bench.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "data/AchievementConfigure.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/account/RateUSPanel.h"
#include "screens/account/SettingManager.h"
#include "screens/account/UAchievementPanel.h"
#include "screens/account/USettingPanel.h"

namespace {

using namespace engine;

// Builds one account page in a fresh headless engine, steps it frame by frame and reports the mean
// frame time with its ratios to reference runs. Each benchmark goes through Run, which first gets
// its references from Reference, then builds its own Scene and times it. Reference keeps its
// results for the life of the process, so later runs divide by the same figures. A Scene is usable
// only when its ok flag is set.
enum class Page { Empty, Settings, Achievements, RateUs, RateUsOverSettings };

struct Scene {
    test::Harness harness;
    GameObject* canvas = nullptr;
    std::shared_ptr<TextSystem> text;
    ScrollRect* scroll = nullptr;
    // Stays false when the renderer does not start; the constructor then returns early with
    // canvas, text and scroll still null, so callers test it before stepping a frame.
    bool ok = false;

    explicit Scene(Page page) {
        Log::SetEcho(false);
        // Has to come before the renderer starts, since SDL picks its video driver when video is
        // initialised.
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ok = harness.engine().Service<Renderer>().Start({true, 1080, 1920, "bench"});
        if (!ok) return;
        text = TextSystem::Install();
        DataManager::LoadData();
        // These lists are static and outlive a Scene, and one process builds many Scenes, so they
        // are filled only while empty.
        if (SettingManager::ListData.empty()) SettingManager::LoadSettingConfigure();
        if (AchievmentConfigureManager::ListData.empty())
            AchievmentConfigureManager::LoadAchievementConfigure();
        canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        if (page == Page::Settings || page == Page::RateUsOverSettings) {
            USettingPanel* settings = USettingPanel::Build(canvas);
            scroll = settings->ScrollRT->gameObject()->GetComponent<ScrollRect>();
        }
        if (page == Page::Achievements) {
            GameObject* achievements = UAchievementPanel::Build(canvas);
            scroll = achievements->GetComponent<UAchievementPanel>()->Scroll.Get();
        }
        // Built after the settings page, so that the page is already on the canvas beneath the
        // dialog.
        if (page == Page::RateUs || page == Page::RateUsOverSettings) RateUSPanel::Build(canvas);
        harness.StepSeconds(1.5);  // built, shown, entrance tweens ended
    }
    // The sine sweeps the position over 0 to 1, starting at 0.5: i = 8 gives about 0.9998, and a
    // full cycle takes about 31 frames. Does nothing on pages that have no scroll rect.
    void Fling(int i) {
        if (!scroll) return;
        scroll->SetVerticalNormalizedPosition(0.5f + 0.5f * std::sin(static_cast<float>(i) * 0.2f));
    }
    // glFinish blocks until the GL commands are done, so a clock read afterwards includes the
    // drawing and not just its submission.
    void Frame() {
        harness.Step();
        glFinish();
    }
};

// Mean wall time of a frame in a Scene of its own, after ten untimed ones; -1 when the renderer
// did not start.
double MeasureMs(Page page, bool fling, int frames = 120) {
    Scene s(page);
    if (!s.ok) return -1;
    for (int i = 0; i < 10; ++i) s.Frame();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) {
        if (fling) s.Fling(i);
        s.Frame();
    }
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / frames;
}

// Measures on the first call for a key and returns the stored value afterwards. The page is
// ignored once the key is known, so a key must stand for a single page.
double Reference(const std::string& key, Page page) {
    static std::map<std::string, double> r;
    if (!r.count(key)) r[key] = MeasureMs(page, false, 200);
    return r[key];
}

void Run(benchmark::State& state, Page page, bool fling) {
    // Both references are taken before this function's Scene exists, so no two Scenes are alive at
    // once. The library may call a benchmark several times to settle its iteration count; only the
    // first call pays for them.
    const double empty = Reference("empty", Page::Empty);
    const double still = fling ? Reference(std::to_string(static_cast<int>(page)), page) : 0;
    Scene s(page);
    if (!s.ok) {
        state.SkipWithError("no GL context");
        return;
    }
    int i = 0;
    for (int k = 0; k < 10; ++k) s.Frame();
    long n = 0;
    // Timed by hand in the same way as MeasureMs, so that the ratios compare like with like: 6 ms
    // over an empty 2 ms gives an x_empty of 3.
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (fling) s.Fling(i++);
        s.Frame();
        ++n;
    }
    auto t1 = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / std::max(1L, n);
    state.counters["ms"] = ms;
    state.counters["empty_ms"] = empty;
    state.counters["x_empty"] = ms / empty;
    // Without a fling, still is 0 and must not be used as a divisor.
    if (fling) state.counters["x_still"] = ms / still;
}

void BM_EmptyFrame(benchmark::State& s) {
    Run(s, Page::Empty, false);
}
void BM_SettingsStill(benchmark::State& s) {
    Run(s, Page::Settings, false);
}
void BM_SettingsFling(benchmark::State& s) {
    Run(s, Page::Settings, true);
}
void BM_AchievementsStill(benchmark::State& s) {
    Run(s, Page::Achievements, false);
}
void BM_AchievementsFling(benchmark::State& s) {
    Run(s, Page::Achievements, true);
}
void BM_RateUsOverBlur(benchmark::State& s) {
    Run(s, Page::RateUs, false);
}
void BM_RateUsOverSettings(benchmark::State& s) {
    Run(s, Page::RateUsOverSettings, false);
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_SettingsStill)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_SettingsFling)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_AchievementsStill)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_AchievementsFling)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_RateUsOverBlur)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_RateUsOverSettings)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace

BENCHMARK_MAIN();
