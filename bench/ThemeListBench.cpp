// Frame time of the theme list at 1080x1920, offscreen: 30 theme cards with their covers,
// flung (the list moved every frame), over the empty frame's time measured in the same run
// (x_empty), and the same list standing still. Part of home_bench.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "content/TKGameManager.h"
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
#include "screens/home/theme/ThemePanel.h"
#include "screens/home/theme/ThemeTemplates.h"

namespace {

using namespace engine;

constexpr int kThemes = 30;

// The constructor builds the whole scene, and ok tells whether it got that far. A caller has to
// test ok before it draws a frame.
struct ThemeScene {
    test::Harness harness;
    ScrollRect* scroll = nullptr;
    bool ok = false;

    explicit ThemeScene(bool withList) {
        Log::SetEcho(false);
        // Has to come before the renderer starts, because SDL reads the variable when its video
        // comes up. The final 1 overwrites a value already in the environment.
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ok = harness.engine().Service<Renderer>().Start({true, 1080, 1920, "bench"});
        if (!ok) return;
        TextSystem::Install();
        DataManager::LoadData();
        GameObject* canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        // Without the list only the bare canvas is left. That is the empty frame the list's time
        // is divided by.
        if (withList) {
            auto table = std::make_shared<ThemeDataMananger>();
            for (int i = 0; i < kThemes; ++i) {
                auto theme = std::make_shared<ThemeData>();
                // The same string names the cover texture below, so the ids and covers run in step
                // from bench_theme_0 to bench_theme_29.
                theme->ID = theme->NameID = "bench_theme_" + std::to_string(i);
                // Ten default entries give the theme a picture count without any picture data
                // behind it.
                theme->ListGraph.resize(10);
                table->ListTheme.push_back(theme);
                // Covers already in the cache, as after their first download.
                auto cover = Texture2D::Create(750, 350, TextureFormat::RGBA32, theme->ID);
                // Red climbs with the index, from 0.3 on the first cover to 0.3 + 29/60, about
                // 0.78, on the last, so no two covers are alike.
                cover->SetPixels(
                    std::vector<Color>(750 * 350, Color(0.3f + i / 60.0f, 0.6f, 0.8f, 1)));
                cover->Apply();
                TKGameManager::AddTexture2DToList(cover, GraphLocation::Internet);
            }
            // Replaces the table that LoadData left, and does so before the panel is built and
            // activated, so the panel finds these 30 themes from its start.
            DataManager::ThemeManager = table;
            GameObject* page = ThemeTemplates::BuildThemePanel(canvas);
            page->SetActive(true);
            auto* panel = page->GetComponent<ThemePanel>();
            panel->SwitchButton->SetStatus(true, false);
            scroll = panel->Scroll->gameObject()->GetComponent<ScrollRect>();
        }
        // A second of engine time passes first, which keeps start-up work done in it out of the
        // timed frames.
        harness.StepSeconds(1.0);
    }
    // Sweeps the list between its two ends on a sine, so the position stays within 0 to 1. Step 0
    // is the middle (0.5), step 8 is almost 1, and a full swing takes about 31 steps. Does nothing
    // in a scene without a list.
    void Fling(int i) {
        if (scroll)
            scroll->SetVerticalNormalizedPosition(0.5f +
                                                  0.5f * std::sin(static_cast<float>(i) * 0.2f));
    }
    void Frame() {
        harness.Step();
        // Waits for the GL commands to complete. Without it the clock would mostly see them being
        // queued.
        glFinish();
    }
};

// Measured once per process, on the first call, and reused by the later benchmarks. The mean
// covers 200 frames after 10 untimed ones; -1 means the renderer did not start.
double EmptyMs() {
    static double ms = [] {
        ThemeScene s(false);
        if (!s.ok) return -1.0;
        for (int i = 0; i < 10; ++i) s.Frame();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) s.Frame();
        auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(t1 - t0).count() / 200;
    }();
    return ms;
}

void RunTheme(benchmark::State& state, bool list, bool fling = true) {
    // Taken before this run's own scene exists, so the baseline's scene is already destroyed when
    // the list's scene starts.
    const double empty = EmptyMs();
    ThemeScene s(list);
    if (!s.ok) {
        state.SkipWithError("no GL context");
        return;
    }
    for (int k = 0; k < 10; ++k) s.Frame();
    long n = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (fling) s.Fling(static_cast<int>(n));
        s.Frame();
        ++n;
    }
    auto t1 = std::chrono::steady_clock::now();
    // The divisor is at least 1, so a loop that never ran cannot divide by zero.
    const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / std::max(1L, n);
    state.counters["ms"] = ms;
    state.counters["empty_ms"] = empty;
    // A ratio: 6 ms against an empty 2 ms reads as 3.
    state.counters["x_empty"] = ms / empty;
}

void BM_ThemeEmptyFrame(benchmark::State& s) {
    // fling keeps its default of true here, but with no list Fling returns at once.
    RunTheme(s, false);
}
void BM_ThemeListStill30(benchmark::State& s) {
    RunTheme(s, true, false);
}
void BM_ThemeListFling30(benchmark::State& s) {
    RunTheme(s, true);
}

BENCHMARK(BM_ThemeEmptyFrame)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_ThemeListStill30)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_ThemeListFling30)->Unit(benchmark::kMillisecond)->MinTime(1);

}  // namespace
