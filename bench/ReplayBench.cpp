// The time-lapse replay on the large picture of the painting benchmark (a seeded mosaic of
// about 6,000 cells, 5,000 of them numbered), rendered headless at 1080 x 1920: loading it into
// the replay layers up to the start of the colouring, and the frame time while it colours
// (every frame redraws the layer), alone and on a celebrating picture card (confetti bursting
// again as it ends, the celebration clip looping, the replay colouring). Run by hand, like the
// other benchmarks.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "CardCelebration.h"

#include "data/DataManager.h"
#include "data/LocalFileManager.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/log/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIParticleSystem.h"
#include "framework/ParticleHelper.h"
#include "painting/CWSVGFill.h"
#include "painting/CWSVGManager.h"
#include "shell/ParticleEffects.h"
#include "tests/painting/MosaicSprite.h"

namespace {

using namespace Calderwyn;

struct Scene {
    engine::test::Harness harness;
    CWSVGFill* fill = nullptr;
    std::string bundle;
    bool rendering = false;
    bool started = false;

    Scene() {
        engine::Log::SetEcho(false);
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        rendering = harness.engine().Service<engine::Renderer>().Start({true, 1080, 1920, "bench"});
        DataManager::LoadData();
        engine::GameObject* canvas = engine::CreateUIObject("Canvas");
        canvas->AddComponent<engine::Canvas>();
        engine::BundleWriter w;
        w.AddSprite("0", painting_test::MosaicPayload(78, 3, 2024));
        bundle = w.ToMemory().value_or("");
        CWSVGManager::LoadPictureBundle = [this](const CGraphData&, auto done) {
            done(engine::AssetBundle::LoadFromMemory(bundle));
        };
        fill = CWSVGFill::Build(canvas);
    }
    ~Scene() { CWSVGManager::LoadPictureBundle = nullptr; }
    void Frame() {
        harness.Step();
        if (rendering) glFinish();
    }
    bool Show() {
        CGraphData data;
        data.GraphID = "mosaic";
        data.location = GraphLocation::Local;
        started = false;
        fill->ShowGraph(
            data, {1000, 1000}, [this] { started = true; }, nullptr);
        for (int i = 0; i < 600 && !started; ++i) Frame();
        return started;
    }
    // Every region in creation order as the fill order.
    void StoreOrder() {
        std::vector<int> order;
        for (const GroupPtr& g : fill->ListSVGColorGroup)
            for (const BlockPtr& b : g->ListBlock)
                if (IsNumberedColor(g->c)) order.push_back(b->BlockID);
        LocalFileManager::SavePaintingProgress("mosaic", order);
        if (!DataManager::LoadGraphData("mosaic", false)) DataManager::CreateGraphData("mosaic");
    }
};

void BM_ReplayLoadToColouring(benchmark::State& state) {
    Scene s;
    for (auto _ : state)
        if (!s.Show()) state.SkipWithError("the replay did not start");
    state.counters["layers"] = static_cast<double>(s.fill->ListSVG.size());
}
BENCHMARK(BM_ReplayLoadToColouring)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ReplayColouringFrame(benchmark::State& state) {
    Scene s;
    if (!s.Show()) state.SkipWithError("the replay did not start");
    s.StoreOrder();
    if (!s.Show()) state.SkipWithError("the replay did not start");
    for (auto _ : state) {
        if (!s.fill->Coloring()) {
            state.PauseTiming();
            s.Show();
            state.ResumeTiming();
        }
        s.Frame();
    }
    state.counters["rendering"] = s.rendering;
}
BENCHMARK(BM_ReplayColouringFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The card's celebration over the replay: the confetti and the clip's four parts, drawn with
// a plain sprite.
void BM_CelebratingCardFrame(benchmark::State& state) {
    Scene s;
    engine::GameObject* canvas = s.fill->gameObject()->Parent();
    engine::GameObject* confetti = BuildCompleteConfetti(canvas);
    auto* ps = confetti->GetComponent<engine::UIParticleSystem>();
    if (!StartCardCelebration(canvas)) state.SkipWithError("no celebration clips");
    ParticleHelper::Play(confetti);
    if (!s.Show()) state.SkipWithError("the replay did not start");
    s.StoreOrder();
    if (!s.Show()) state.SkipWithError("the replay did not start");
    double particles = 0;
    long frames = 0;
    for (auto _ : state) {
        if (!s.fill->Coloring()) {
            state.PauseTiming();
            s.Show();
            state.ResumeTiming();
        }
        if (!ps->isPlaying()) ParticleHelper::Play(confetti);
        s.Frame();
        particles += ps->particleCount();
        ++frames;
    }
    state.counters["rendering"] = s.rendering;
    state.counters["particles"] = frames ? particles / frames : 0;
}
BENCHMARK(BM_CelebratingCardFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
