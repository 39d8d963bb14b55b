// The Christmas showcase at 1080x1920, offscreen, one run: (1) the additive load of the tree
// scene over a main scene, from the request to the end of its first drawn frame, over the time
// of 40 empty frames (x_40_empty, wanted at most 1); (2) the game's home with the event's
// ticking button over the same home, same day (15 December), with the event removed, x_home
// wanted at most 1.05. Run by hand: build with -DTESSERA_BENCH=ON, then
// ./build/bench/showcase_bench.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "events/holiday/ChristmasEventManager.h"
#include "events/holiday/ShowCaseScene.h"
#include "events/holiday/TreeVFXController.h"
#include "shell/UIManager.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

double Ms(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void Frame(test::Harness& h) {
    h.Step();
    glFinish();  // count the rasterising, not only the queueing
}

double FrameMs(test::Harness& h, int frames) {
    for (int i = 0; i < 5; ++i) Frame(h);
    auto t0 = Clock::now();
    for (int i = 0; i < frames; ++i) Frame(h);
    return Ms(t0, Clock::now()) / frames;
}

void BM_ShowcaseLoad(benchmark::State& state) {
    Log::SetEcho(false);
    for (auto _ : state) {
        test::Harness h;
        if (!h.engine().Service<Renderer>().Start({true, 1080, 1920, "bench"})) {
            state.SkipWithError("no GL context");
            return;
        }
        h.engine().Scenes().Register(1, "MainScene", [](Scene&) { GameObject::Create("Main"); });
        h.engine().Scenes().Register(ShowCaseScene::kBuildIndex, ShowCaseScene::kName,
                                     ShowCaseScene::Build);
        h.engine().Scenes().LoadScene(1);
        const double empty = FrameMs(h, 40);
        auto t0 = Clock::now();
        h.engine().Scenes().LoadSceneAsync(ShowCaseScene::kBuildIndex);
        Frame(h);  // built at the end of this frame
        Frame(h);  // its first drawn frame
        const double load = Ms(t0, Clock::now());
        if (!TreeVFXController::ShareInstance) state.SkipWithError("the showcase did not load");
        state.counters["load_ms"] = load;
        state.counters["empty_ms"] = empty;
        state.counters["x_40_empty"] = load / (40 * empty);
    }
}

double HomeFrameMs(std::int64_t wallUnix, bool withEvent) {
    test::Harness h(1.0 / 60.0, wallUnix);
    if (!h.engine().Service<Renderer>().Start({true, 1080, 1920, "bench"})) return -1;
    TextSystem::Install();
    DisableAutoPlay();
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(0);
    if (!h.StepUntil([] { return UIManager::ShareInstance.Get() != nullptr; }, 1200)) return -1;
    DataManager::SetGuide(100);
    UIManager* ui = UIManager::ShareInstance.Get();
    if (!h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 1200)) return -1;
    h.Step(300);  // the logo gone, the pages and their thumbnails in
    if (!withEvent)
        if (Scene* main = h.engine().Scenes().GetSceneByBuildIndex(1))
            if (GameObject* o = main->Find("ChristmasEventManager")) {
                auto* event = o->GetComponent<ChristmasEventManager>();
                if (event && event->floatingButtonRoot) Destroy(event->floatingButtonRoot.Get());
                Destroy(o);
                h.Step(2);
            }
    return FrameMs(h, 240);
}

void BM_HomeWithEventButton(benchmark::State& state) {
    Log::SetEcho(false);
    setenv("TZ", "Asia/Shanghai", 1);
    tzset();
    for (auto _ : state) {
        // 2025-12-15 10:00 local, both times.
        const double without = HomeFrameMs(1765764000, false);
        const double with = HomeFrameMs(1765764000, true);
        if (without <= 0 || with <= 0) {
            state.SkipWithError("the home did not come up");
            return;
        }
        state.counters["with_ms"] = with;
        state.counters["without_ms"] = without;
        state.counters["x_home"] = with / without;
    }
}

}  // namespace

BENCHMARK(BM_ShowcaseLoad)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HomeWithEventButton)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
