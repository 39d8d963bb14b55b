// Opening and tapping a large picture: a seeded mosaic of about 6,000 cells and 97,000
// triangles in one colour layer. Measures building the region model (groups, regions,
// outlines, mask meshes), the number-label search in its literal and fast forms on one core and
// on all cores, and one tap's containment probe. Run by hand: build with -DTESSERA_BENCH=ON in
// a Release build folder, then ./build-bench/bench/painting_bench.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include <tbb/task_arena.h>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGHelper.h"
#include "painting/CWSVGIMAGE.h"
#include "painting/JobWork.h"
#include "tests/engine/ui/UITestScene.h"
#include "tests/painting/MosaicSprite.h"

namespace {

using namespace Calderwyn;

constexpr int kCells = 78, kSplit = 3;

struct Picture {
    engine::test::UIScene scene;
    CWSVGIMAGE* image = nullptr;
    Picture() {
        engine::Log::SetEcho(false);
        auto* go = engine::CreateUIObject("Layer", scene.root);
        engine::RectOf(go)->SetSizeDelta({2048, 2048});
        image = go->AddComponent<CWSVGIMAGE>();
        image->SetSprite(painting_test::MosaicPayload(kCells, kSplit, 2024).ToSprite("0", nullptr));
        Read();
    }
    void Read() {
        image->ReadData(0, 1, true, 2048, 2048, false);
        image->Rebuild();
        image->CalcNumberedMasks();
    }
};

Picture& Shared() {
    static Picture picture;
    return picture;
}

void Counters(benchmark::State& state) {
    const CWSVGIMAGE& image = *Shared().image;
    size_t regions = 0;
    for (const auto& g : Shared().image->ListGroup()) regions += g->ListBlock.size();
    state.counters["regions"] = static_cast<double>(regions);
    state.counters["numbered"] = static_cast<double>(image.NumberedBlocks().size());
    state.counters["triangles"] = static_cast<double>(image.sprite()->triangles().size() / 3);
}

void BM_BuildModel(benchmark::State& state) {
    Picture& p = Shared();
    for (auto _ : state) p.Read();
    Counters(state);
}
BENCHMARK(BM_BuildModel)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_LabelSearch(benchmark::State& state) {
    const LabelForm form = state.range(0) ? LabelForm::Fast : LabelForm::Literal;
    const int cores = static_cast<int>(state.range(1));
    Picture& p = Shared();
    const auto regions = p.image->NumberedBlocks();
    tbb::task_arena arena(cores > 0 ? cores : tbb::task_arena::automatic);
    for (auto _ : state)
        arena.execute([&] { JobWork::JobCalcDot(regions, 40, 2, 2048, 2048, form); });
    state.counters["cores"] = arena.max_concurrency();
    Counters(state);
}
BENCHMARK(BM_LabelSearch)
    ->ArgNames({"fast", "cores"})
    ->Args({0, 1})
    ->Args({0, 0})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// The probes of one tap (the point and a ring of eight around it, outer ones first) against
// the regions of one colour, in order, until one contains a probe; the tap lands in the last.
void BM_TapProbe(benchmark::State& state) {
    Picture& p = Shared();
    SVGColorGroup* group = nullptr;
    for (const auto& g : p.image->ListGroup())
        if (IsNumberedColor(g->c) && (!group || g->ListBlock.size() > group->ListBlock.size()))
            group = g.get();
    const SVGColorBlock& target = *group->ListBlock.back();
    const engine::Vector2 tap = target.ListPoint[0].ListTriangle[0]->vector * (1.0f / 3) +
                                target.ListPoint[0].ListTriangle[1]->vector * (1.0f / 3) +
                                target.ListPoint[0].ListTriangle[2]->vector * (1.0f / 3);
    std::vector<engine::Vector2> probes;
    for (int i = 0; i < 8; ++i)
        probes.push_back(tap +
                         engine::Vector2(std::cos(i * 0.785398f), std::sin(i * 0.785398f)) * 10);
    probes.push_back(tap);
    for (auto _ : state) {
        const SVGColorBlock* hit = nullptr;
        for (const engine::Vector2& probe : probes) {
            for (const BlockPtr& b : group->ListBlock)
                if (!b->IsDone() && CWSVGHelper::PolygonIsContainPoint(probe, b->ListPair)) {
                    hit = b.get();
                    break;
                }
            if (hit) break;
        }
        benchmark::DoNotOptimize(hit);
    }
    state.counters["group_regions"] = static_cast<double>(group->ListBlock.size());
}
BENCHMARK(BM_TapProbe)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
