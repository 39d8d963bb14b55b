// Frame times of the daily tab at 1080x1920, offscreen: the month list of 24 months flung (moved
// every frame, its headers pinned and pushed) and the opening of a two-year calendar (built and
// slid in), each over the empty frame of the same run (x_empty). The calendar also reports its
// draw calls per year, which its layers keep to one batch of each kind of part. Part of
// home_bench.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <map>

#include "data/DataManager.h"
#include "engine/core/Clocks.h"
#include "engine/log/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Templates.h"
#include "screens/home/CoverPanelBuilder.h"
#include "screens/home/calendar/CalendarTemplates.h"
#include "screens/home/calendar/UCalendarPanel.h"
#include "screens/home/daily/DailyTemplates.h"
#include "screens/home/daily/UAMontyDailyScroll.h"

namespace {

using namespace engine;

enum class What { Empty, MonthList, Calendar };

// `count` months of daily pictures up to March 2026.
void Table(int count) {
    DataManager::MDData->ListData.clear();
    for (int k = 27 - count; k < 27; ++k) {
        const int year = 2024 + k / 12, month = k % 12 + 1;
        auto m = std::make_shared<DMonthDaily>();
        m->Year = std::to_string(year);
        m->Month = std::to_string(month);
        m->Day = 28;
        for (int d = 1; d <= 28; ++d) {
            auto g = std::make_shared<CGraphData>();
            g->GraphID = std::to_string(year * 10000 + month * 100 + d);
            m->ListGraph.push_back(g);
        }
        DataManager::MDData->ListData.push_back(m);
    }
}

struct Scene {
    test::Harness harness{1.0 / 60.0, WallClock::FromLocal(2026, 3, 15, 9)};
    GameObject* canvas = nullptr;
    std::shared_ptr<TextSystem> text;
    UAMontyDailyScroll* list = nullptr;
    bool ok = false;

    explicit Scene(What what, int months = 24) {
        Log::SetEcho(false);
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ok = harness.engine().Service<Renderer>().Start({true, 1080, 1920, "bench"});
        if (!ok) return;
        text = TextSystem::Install();
        DataManager::LoadData();
        Table(months);
        canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        CoverPanelBuilder::RegisterTemplates();
        CalendarTemplates::Register();
        if (what == What::MonthList) {
            DailyTemplates::BuildDailyTab(canvas, &list)->SetActive(true);
            harness.Step(10);
        }
    }
    void Fling(int i) {
        if (auto* scroll = list ? list->scrollRect.Get() : nullptr)
            scroll->SetVerticalNormalizedPosition(0.5f +
                                                  0.5f * std::sin(static_cast<float>(i) * 0.05f));
    }
    void Frame() {
        harness.Step();
        glFinish();
    }
};

// A scene's mean frame standing still, measured once a run.
double StillMs(What what) {
    static std::map<What, double> measured;
    if (auto it = measured.find(what); it != measured.end()) return it->second;
    Scene s(what);
    if (!s.ok) return -1.0;
    for (int i = 0; i < 10; ++i) s.Frame();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < 200; ++i) s.Frame();
    auto t1 = std::chrono::steady_clock::now();
    return measured[what] = std::chrono::duration<double, std::milli>(t1 - t0).count() / 200;
}

void BM_DailyMonthListFling24(benchmark::State& state) {
    const double empty = StillMs(What::Empty);
    const double still = StillMs(What::MonthList);
    Scene s(What::MonthList);
    if (!s.ok) {
        state.SkipWithError("no GL context");
        return;
    }
    int i = 0;
    long n = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        s.Fling(i++);
        s.Frame();
        ++n;
    }
    auto t1 = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / std::max(1L, n);
    state.counters["ms"] = ms;
    state.counters["empty_ms"] = empty;
    state.counters["x_empty"] = ms / empty;
    state.counters["x_still"] = ms / still;
}

// Opening the calendar of range(0) years: the frames from its instantiation until it has slid
// in.
void BM_DailyCalendarOpen(benchmark::State& state) {
    const int months = state.range(0) == 1 ? 3 : 15;
    const double empty = StillMs(What::Empty);
    double total = 0;
    long frames = 0, calls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Scene s(What::Calendar, months);
        if (!s.ok) {
            state.SkipWithError("no GL context");
            return;
        }
        s.Frame();
        state.ResumeTiming();
        auto t0 = std::chrono::steady_clock::now();
        GameObject* panel =
            Templates::Get().Instantiate(CalendarTemplates::kCalendarPanel, s.canvas);
        int k = 0;
        for (; k < 90; ++k) s.Frame();  // 1.5 s: built, laid out, layered and slid in
        auto t1 = std::chrono::steady_clock::now();
        total += std::chrono::duration<double, std::milli>(t1 - t0).count();
        frames += k;
        // The device counts from its start: one still frame's share.
        auto& device = s.harness.engine().Service<Renderer>().device();
        const long before = device.drawCalls();
        s.Frame();
        calls = device.drawCalls() - before;
        state.PauseTiming();
        Destroy(panel);
        s.Frame();
        state.ResumeTiming();
    }
    const double ms = total / static_cast<double>(std::max(1L, frames));
    state.counters["ms"] = ms;
    state.counters["empty_ms"] = empty;
    state.counters["x_empty"] = ms / empty;
    state.counters["draw_calls"] = static_cast<double>(calls);
}

BENCHMARK(BM_DailyMonthListFling24)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_DailyCalendarOpen)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
