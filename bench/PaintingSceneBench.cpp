// The painting controller on the large picture of the painting benchmark (a seeded mosaic of
// about 6,000 cells and 97,000 triangles), rendered headless at 1080 x 1920: opening it end to
// end (bundle file read through the content layer's bundle service to every label placed,
// label search as parallel jobs), one tap (hit test,
// fill start, and the frame that draws it), and the frame time of the open picture. Run by
// hand, like the other benchmarks.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "content/TKGameManager.h"
#include "data/AutoSaveManager.h"
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/log/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWSaveKey.h"
#include "painting/CWSVGManager.h"
#include "tests/painting/MosaicSprite.h"

namespace {

using namespace Calderwyn;

struct Scene {
    engine::test::Harness harness;
    engine::test::TempDir packaged;
    engine::Paths saved = engine::Paths::Current();
    CWSVGManager* manager = nullptr;
    bool rendering = false;
    int opened = 0;

    explicit Scene(bool picture = true) {
        engine::Log::SetEcho(false);
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        rendering = harness.engine().Service<engine::Renderer>().Start({true, 1080, 1920, "bench"});
        DataManager::LoadData();
        DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
        engine::GameObject::Create("AutoSaveManager")->AddComponent<AutoSaveManager>();
        engine::GameObject::Create("GConfigure")->AddComponent<GConfigure>()->UseJobs = true;
        engine::GameObject* canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        // The picture is a packaged bundle file, opened as the game opens its built-in ones.
        engine::Paths paths = saved;
        paths.streamingAssets = packaged.path();
        engine::Paths::SetCurrent(paths);
        engine::BundleWriter w;
        w.AddSprite("0", painting_test::MosaicPayload(78, 3, 2024));
        std::filesystem::create_directories(packaged.path() / "android/svg/svg");
        engine::WriteFileAtomic(packaged.path() / "android/svg/svg/mosaics",
                                w.ToMemory().value_or(""));
        engine::GameObject::Create("TKGameManager")->AddComponent<TKGameManager>();
        CWSVGManager::LoadPictureBundle = [](const CGraphData& data, auto done) {
            TKGameManager::ShareInstance->GetGraphData(data, std::move(done));
        };
        if (picture)
            manager = engine::CreateUIObject("GameManager", canvas)->AddComponent<CWSVGManager>();
    }
    ~Scene() {
        CWSVGManager::LoadPictureBundle = nullptr;
        engine::Paths::SetCurrent(saved);
    }
    void Frame() {
        harness.Step();
        if (rendering) glFinish();
    }
    bool Open() {
        auto entry = std::make_shared<CGraphData>();
        entry->GraphID = "mosaic";
        entry->location = GraphLocation::Local;
        const int before = opened;
        manager->PlayGraph(
            entry, [this](bool ok) { opened += ok; }, false);
        for (int i = 0; i < 600 && opened == before; ++i) Frame();
        return opened > before;
    }
    // The label point of the next open region of the selected colour, choosing another
    // colour when it runs out.
    bool NextTap(engine::Vector2& p) {
        for (int pass = 0; pass < 2; ++pass) {
            if (SVGColorGroup* g = manager->GetCurrentSVGColorGroup())
                for (const BlockPtr& b : g->ListBlock)
                    if (!b->IsDone()) {
                        p = b->dotPos();
                        return true;
                    }
            for (SVGColorGroup* g : manager->NumberedGroups())
                if (!g->IsCompleteColorGroup()) {
                    manager->ChooseColor(g, false, false);
                    break;
                }
        }
        return false;
    }
};

void BM_OpenLargePicture(benchmark::State& state) {
    Scene s;
    for (auto _ : state)
        if (!s.Open()) state.SkipWithError("the picture did not open");
    state.counters["regions"] = s.manager->BlockCount;
    state.counters["rendering"] = s.rendering;
}
BENCHMARK(BM_OpenLargePicture)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_TapHitAndFillStart(benchmark::State& state) {
    Scene s;
    if (!s.Open()) state.SkipWithError("the picture did not open");
    engine::Vector2 p;
    for (auto _ : state) {
        state.PauseTiming();
        const bool more = s.NextTap(p);
        s.Frame();
        state.ResumeTiming();
        if (!more || !s.manager->TouchLayerPoint(p)) state.SkipWithError("no region filled");
    }
}
BENCHMARK(BM_TapHitAndFillStart)->Unit(benchmark::kMicrosecond)->Iterations(200);

// The layer's mesh update of one finished fill: the region's vertices take their filled colour
// and the changed range goes to the mesh (uploaded at the next draw). Arg 1: the whole layer
// walked instead, as a change of colour or mode needs.
void BM_FillMeshUpdate(benchmark::State& state) {
    Scene s;
    if (!s.Open()) state.SkipWithError("the picture did not open");
    s.Frame();
    std::vector<SVGColorBlock*> regions;
    for (SVGColorGroup* g : s.manager->NumberedGroups())
        for (const BlockPtr& b : g->ListBlock) regions.push_back(b.get());
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        SVGColorBlock* b = regions.at(next++ % regions.size());
        b->Flag_Color = !b->Flag_Color;
        state.ResumeTiming();
        if (state.range(0))
            b->Image->Reflash();
        else
            b->Image->Reflash(*b);
    }
}
BENCHMARK(BM_FillMeshUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->Iterations(200);

void BM_TapWithItsFrame(benchmark::State& state) {
    Scene s;
    if (!s.Open()) state.SkipWithError("the picture did not open");
    engine::Vector2 p;
    for (auto _ : state) {
        state.PauseTiming();
        const bool more = s.NextTap(p);
        s.Frame();
        state.ResumeTiming();
        if (!more || !s.manager->TouchLayerPoint(p)) state.SkipWithError("no region filled");
        s.Frame();
    }
}
BENCHMARK(BM_TapWithItsFrame)->Unit(benchmark::kMillisecond)->Iterations(100)->UseRealTime();

// The same scene without the painting controller: what a frame costs with nothing to paint.
void BM_FrameEmptyScene(benchmark::State& state) {
    Scene s(false);
    for (int i = 0; i < 10; ++i) s.Frame();
    for (auto _ : state) s.Frame();
}
BENCHMARK(BM_FrameEmptyScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_FrameOpenPicture(benchmark::State& state) {
    Scene s;
    if (!s.Open()) state.SkipWithError("the picture did not open");
    for (int i = 0; i < 10; ++i) s.Frame();
    for (auto _ : state) s.Frame();
}
BENCHMARK(BM_FrameOpenPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
