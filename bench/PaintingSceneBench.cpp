// The painting controller on the large picture of the painting benchmark (a seeded mosaic of
// about 6,000 cells and 97,000 triangles), rendered headless at 1080 x 1920: opening it end to
// end (bundle file read through the content layer's bundle service to every label placed,
// label search as parallel jobs), one tap (hit test,
// fill start, and the frame that draws it; in a quick run of taps, and on its own with the
// frame after it), one bucket, and the frame time of the painting scene empty, with the open
// picture still, while it is panned by a mouse drag and while it is zoomed by the wheel,
// inside the canvas zoom view as the painting screen holds it; and the painting screen with a
// 120-colour palette, still and while its bar is flung back and forth, each on its own and
// taking turns in one run; the tool offer and a landed reward pop-up against the still
// screen. Run by hand, like the other benchmarks.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>

#include "content/TKGameManager.h"
#include "data/AutoSaveManager.h"
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/core/ObjectCount.h"
#include "engine/input/InjectedInput.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/ui/CachedSubtree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "framework/CWSaveKey.h"
#include "painting/CWSVGManager.h"
#include "painting/ScorllZoom.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingPrefab.h"
#include "screens/painting/RewardTipsAnimation.h"
#include "screens/painting/ToolGuide.h"
#include "screens/painting/UBtnScroll.h"
#include "tests/painting/MosaicSprite.h"

namespace {

using namespace Calderwyn;

struct Scene {
    engine::test::Harness harness;
    engine::test::TempDir packaged;
    engine::Paths saved = engine::Paths::Current();
    CWSVGManager* manager = nullptr;
    ScorllZoom* zoom = nullptr;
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
        canvas->AddComponent<engine::GraphicRaycaster>();
        engine::EventSystem::Get();
        if (!picture) return;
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
        manager = engine::CreateUIObject("GameManager", canvas)->AddComponent<CWSVGManager>();
        zoom = ScorllZoom::Build(canvas, *manager);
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

// One tap on the next open region: hit test and fill start; arg 1 also draws the frame that
// shows it.
void BM_Tap(benchmark::State& state) {
    Scene s;
    if (!s.Open()) state.SkipWithError("the picture did not open");
    const bool withFrame = state.range(0) != 0;
    engine::Vector2 p;
    for (auto _ : state) {
        state.PauseTiming();
        const bool more = s.NextTap(p);
        s.Frame();
        state.ResumeTiming();
        if (!more || !s.manager->TouchLayerPoint(p)) state.SkipWithError("no region filled");
        if (withFrame) s.Frame();
    }
}
BENCHMARK(BM_Tap)
    ->Name("BM_TapHitAndFillStart")
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(200);
BENCHMARK(BM_Tap)
    ->Name("BM_TapWithItsFrame")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100)
    ->UseRealTime();

// One tap on its own, after the reveals before it ended and the colour it needs was chosen:
// arg 0 times the tap and the frame that draws it, arg 1 the frame after that (its reveal
// going on). Beside the empty frame and the still picture of the same run, they give what a
// tap costs the cached picture, redrawn only where the fill shows.
void BM_TapAlone(benchmark::State& state) {
    Scene s;
    if (!s.Open()) state.SkipWithError("the picture did not open");
    const bool after = state.range(0) != 0;
    auto* cache = s.manager->gameObject()->GetComponent<engine::CachedSubtree>();
    const long renders = cache ? cache->renders() : 0;
    const long parts = cache ? cache->partialRenders() : 0;
    engine::Vector2 p;
    for (auto _ : state) {
        state.PauseTiming();
        const bool more = s.NextTap(p);
        for (int i = 0; i < 40; ++i) s.Frame();
        if (after && (!more || !s.manager->TouchLayerPoint(p))) state.SkipWithError("no fill");
        if (after) s.Frame();
        state.ResumeTiming();
        if (!after && (!more || !s.manager->TouchLayerPoint(p))) state.SkipWithError("no fill");
        s.Frame();
    }
    if (cache && cache->renders() > renders)
        state.counters["partial"] = static_cast<double>(cache->partialRenders() - parts) /
                                    static_cast<double>(cache->renders() - renders);
}
BENCHMARK(BM_TapAlone)
    ->Name("BM_TapAloneItsFrame")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->UseRealTime();
BENCHMARK(BM_TapAlone)
    ->Name("BM_TapAloneTheFrameAfter")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(30)
    ->UseRealTime();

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

void BM_BucketOneColour(benchmark::State& state) {
    Scene s;
    if (!s.Open()) state.SkipWithError("the picture did not open");
    DataManager::SetToolCount(ToolType::Bucket, 9999);
    long regions = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::Vector2 p;
        if (!s.NextTap(p)) {
            state.SkipWithError("no colour left");
            break;
        }
        const size_t before = s.manager->graphData->ListBlock.size();
        state.ResumeTiming();
        s.manager->FillCurrentColor();
        state.PauseTiming();
        regions += static_cast<long>(s.manager->graphData->ListBlock.size() - before);
        s.Frame();
        state.ResumeTiming();
    }
    state.counters["regions/bucket"] =
        benchmark::Counter(static_cast<double>(regions), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_BucketOneColour)->Unit(benchmark::kMicrosecond)->Iterations(8);

void BM_FrameEmpty(benchmark::State& state) {
    Scene s(false);
    for (int i = 0; i < 10; ++i) s.Frame();
    for (auto _ : state) s.Frame();
}
BENCHMARK(BM_FrameEmpty)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_FrameOpenPicture(benchmark::State& state) {
    Scene s;
    if (!s.Open()) state.SkipWithError("the picture did not open");
    for (int i = 0; i < 10; ++i) s.Frame();
    auto& device = s.harness.engine().Service<engine::Renderer>().device();
    auto* cache = s.manager->gameObject()->GetComponent<engine::CachedSubtree>();
    const long calls = device.drawCalls();
    const long before = cache ? cache->renders() : 0;
    long frames = 0;
    for (auto _ : state) {
        s.Frame();
        ++frames;
    }
    state.counters["draws/frame"] =
        frames ? static_cast<double>(device.drawCalls() - calls) / static_cast<double>(frames) : 0;
    if (cache) state.counters["redraws"] = static_cast<double>(cache->renders() - before);
}
BENCHMARK(BM_FrameOpenPicture)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// Zoomed in to 3x the fit, so there is room to pan.
bool ZoomedIn(Scene& s) {
    if (!s.Open()) return false;
    s.zoom->_currentZoom = s.zoom->_minZoom * 3;
    for (int i = 0; i < 120; ++i) s.Frame();
    return true;
}

// A mouse drag back and forth, 8 pixels a frame; the picture's cached subtree moves as one
// quad and is drawn again only when the drag passes the part of it that was drawn.
void BM_FramePanning(benchmark::State& state) {
    Scene s;
    if (!ZoomedIn(s)) state.SkipWithError("the picture did not open");
    engine::InjectedInput& input = engine::Input::Get().UseInjected();
    auto* cache = s.manager->gameObject()->GetComponent<engine::CachedSubtree>();
    const long before = cache ? cache->renders() : 0;
    engine::Vector2 p{540, 960};
    input.Press(p);
    s.Frame();
    int i = 0;
    for (auto _ : state) {
        const float dir = (i++ / 60) % 2 == 0 ? 1.0f : -1.0f;
        p = p + engine::Vector2{8 * dir, 4 * dir};
        input.Move(p);
        s.Frame();
    }
    input.Release(p);
    if (cache) state.counters["redraws"] = static_cast<double>(cache->renders() - before);
}
BENCHMARK(BM_FramePanning)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The wheel in and out about the centre, a notch every 10 frames; the scale eases between
// notches, so the subtree is drawn again each time the zoom settles.
void BM_FrameZooming(benchmark::State& state) {
    Scene s;
    if (!ZoomedIn(s)) state.SkipWithError("the picture did not open");
    engine::InjectedInput& input = engine::Input::Get().UseInjected();
    auto* cache = s.manager->gameObject()->GetComponent<engine::CachedSubtree>();
    const long before = cache ? cache->renders() : 0;
    input.Hover({540, 960});
    int i = 0;
    for (auto _ : state) {
        if (i % 10 == 0) input.Wheel((i / 80) % 2 == 0 ? 1.0f : -1.0f);
        ++i;
        s.Frame();
    }
    if (cache) state.counters["redraws"] = static_cast<double>(cache->renders() - before);
    state.counters["frames"] = i;
}
BENCHMARK(BM_FrameZooming)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

// The painting screen as the game builds it, on a picture of 120 colour squares.
struct PaletteScreen {
    Scene s{false};
    std::string bytes;
    UBtnScroll* bar = nullptr;
    engine::GameObject* canvas = nullptr;

    PaletteScreen() {
        engine::SpritePayload p;
        for (int i = 0; i < 120; ++i) {
            const engine::Color32 c{static_cast<std::uint8_t>(20 + (i * 53) % 200),
                                    static_cast<std::uint8_t>(20 + (i * 17) % 200),
                                    static_cast<std::uint8_t>(20 + (i * 29) % 200)};
            const float x = static_cast<float>(i % 12) * 160 - 960,
                        y = static_cast<float>(i / 12) * 160 - 800;
            const auto base = static_cast<std::uint32_t>(p.vertices.size());
            for (engine::Vector2 v :
                 {engine::Vector2{x, y}, {x + 120, y}, {x + 120, y + 120}, {x, y + 120}}) {
                p.vertices.push_back(v);
                p.uv.push_back({0, 0});
                p.colors.push_back(c);
            }
            for (std::uint32_t k : {0u, 1u, 2u, 0u, 2u, 3u}) p.triangles.push_back(base + k);
        }
        p.rect = {0, 0, 2048, 2048};
        p.pivot = {1024, 1024};
        p.pixelsPerUnit = 1;
        p.boundsExtents = {1024, 1024};
        engine::BundleWriter w;
        w.AddSprite("0", p);
        bytes = w.ToMemory().value_or("");
        CWSVGManager::LoadPictureBundle = [this](const CGraphData&, auto done) {
            done(engine::AssetBundle::LoadFromMemory(bytes));
        };
        canvas = engine::CreateUIObject("UICanvas");
        canvas->AddComponent<engine::Canvas>();
        canvas->AddComponent<engine::GraphicRaycaster>();
        GamePanel::UICanvas = [this] { return canvas; };
        RegisterPaintingPrefab();
        engine::Templates::Get().Instantiate(kGameManagerPrefab, canvas);
        s.manager = CWSVGManager::ShareInstance.Get();
        bar = UBtnScroll::ShareInstance.Get();
    }
    ~PaletteScreen() {
        ClearPaintingPrefabHooks();
        GamePanel::UICanvas = nullptr;
    }
    bool Open() { return s.manager && bar && s.Open() && bar->ListBtnData.size() == 120; }
};

// Flings the bar: 20,000 units a second, given again whenever the bar comes to rest, and the
// other way when it reaches an end.
struct Flinger {
    PaletteScreen& p;
    engine::ScrollRect* scroll = p.bar->Scroll.Get();
    engine::RectTransform* content = scroll->content.Get();
    float direction = -1;

    void Push() {
        const float x = content->anchoredPosition().x, v = scroll->velocity().x;
        if (x >= -1) direction = -1;
        if (x <= 1081 - p.bar->ContentWidth()) direction = 1;
        if (std::fabs(v) < 50 || v * direction < 0) scroll->SetVelocity({20000 * direction, 0});
    }
    // Warm: the bar crosses its whole length once each way.
    void Warm() {
        for (int i = 0; i < 600; ++i) {
            Push();
            p.s.Frame();
        }
    }
};

// The painting screen still, then with its palette flung.
void BM_FramePalette(benchmark::State& state) {
    const bool fling = state.range(0) != 0;
    PaletteScreen p;
    if (!p.Open()) {
        state.SkipWithError("the picture did not open");
        return;
    }
    Flinger f{p};
    if (fling)
        f.Warm();
    else
        for (int i = 0; i < 10; ++i) p.s.Frame();
    const long made = engine::ObjectsMade();
    const size_t buttons = p.bar->ListBtn.size(), records = p.bar->ListDataPool.size();
    double travel = 0;
    long frames = 0;
    for (auto _ : state) {
        const float x = f.content->anchoredPosition().x;
        if (fling) f.Push();
        p.s.Frame();
        travel += std::fabs(f.content->anchoredPosition().x - x);
        ++frames;
    }
    state.counters["units/frame"] = frames ? travel / static_cast<double>(frames) : 0;
    state.counters["objects made"] = static_cast<double>(engine::ObjectsMade() - made);
    state.counters["buttons made"] = static_cast<double>(p.bar->ListBtn.size() - buttons);
    state.counters["records made"] = static_cast<double>(p.bar->ListDataPool.size() - records);
    state.counters["buttons"] = static_cast<double>(p.bar->ListBtn.size());
    state.counters["rendering"] = p.s.rendering;
}
BENCHMARK(BM_FramePalette)
    ->Name("BM_FramePaintingScreenStill")
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);
BENCHMARK(BM_FramePalette)
    ->Name("BM_FramePaletteFling")
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(2.0);

double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The flung palette against the same screen still, in the same run: runs of 30 frames of each
// take turns, so that a change of the machine's load falls on both alike. Counters: a fling
// frame's cost over a still one's, by the wall clock and by this thread's CPU time (the GL
// driver's rasteriser threads left out), and the objects the fling made after the warm-up
// (objects and components, however briefly they lived). One iteration is one pair of runs.
void BM_PaletteFlingOverStill(benchmark::State& state) {
    PaletteScreen p;
    if (!p.Open()) {
        state.SkipWithError("the picture did not open");
        return;
    }
    Flinger f{p};
    f.Warm();
    const long made = engine::ObjectsMade();
    constexpr int kRun = 30;
    double stillWall = 0, stillCpu = 0, flingWall = 0, flingCpu = 0, travel = 0;
    long frames = 0;
    auto timed = [&](bool fling, double& wall, double& cpu) {
        const float x = f.content->anchoredPosition().x;
        const auto w0 = std::chrono::steady_clock::now();
        const double c0 = ThreadSeconds();
        if (fling) f.Push();
        p.s.Frame();
        cpu += ThreadSeconds() - c0;
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        if (fling) travel += std::fabs(f.content->anchoredPosition().x - x);
    };
    for (auto _ : state) {
        f.scroll->StopMovement();
        p.s.Frame();  // the bar comes to rest where the fling left it
        for (int i = 0; i < kRun; ++i) timed(false, stillWall, stillCpu);
        for (int i = 0; i < kRun; ++i) timed(true, flingWall, flingCpu);
        frames += kRun;
    }
    if (frames == 0 || stillWall <= 0 || stillCpu <= 0) return;
    const double n = static_cast<double>(frames);
    state.counters["fling/still"] = flingWall / stillWall;
    state.counters["fling/still cpu"] = flingCpu / stillCpu;
    state.counters["still ms"] = stillWall / n * 1e3;
    state.counters["fling ms"] = flingWall / n * 1e3;
    state.counters["still cpu ms"] = stillCpu / n * 1e3;
    state.counters["fling cpu ms"] = flingCpu / n * 1e3;
    state.counters["units/frame"] = travel / n;
    state.counters["objects made"] = static_cast<double>(engine::ObjectsMade() - made);
    state.counters["rendering"] = p.s.rendering;
}
BENCHMARK(BM_PaletteFlingOverStill)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(6.0);

// The rewarded tool offer and a landed reward pop-up against the same painting screen still,
// in the same run: each iteration times still frames, the offer's whole stay (slide in, count
// down with its pulse, slide out) and a second of the landed pop-up (its ring counting down,
// its button pulsing), with as many still frames as offer frames. Counters: each over still.
void BM_OfferAndRewardOverStill(benchmark::State& state) {
    PaletteScreen p;
    if (!p.Open()) {
        state.SkipWithError("the picture did not open");
        return;
    }
    GConfigure* config = GConfigure::ShareInstance.Get();
    GamePanel* panel = GamePanel::ShareInstance.Get();
    RewardTipsAnimation* tips = panel ? panel->ScriptRewardTips.Get() : nullptr;
    if (!config || !panel || !tips || !panel->DoubleADsRewardRoot) {
        state.SkipWithError("no painting screen with an offer and a pop-up");
        return;
    }
    config->ListToolAdsRewardConfigure = {{E_AdsGetRewardType::ToolHint, 1, 0, 1, 3, nullptr, 99}};
    config->ToolsAdsCountDown = 3;  // a stay of about 6 s
    GConfigure::IsCompleteGuideWithTool = [](E_AdsGetRewardType) { return true; };
    if (ToolGuide* guide = ToolGuide::ShareInstance.Get()) guide->SetCompleteGuide();
    for (int i = 0; i < 10; ++i) p.s.Frame();
    auto offerShown = [&] { return panel->DoubleADsRewardRoot->gameObject()->activeSelf(); };
    struct Kind {
        double wall = 0, cpu = 0;
        long frames = 0;
    } still, offer, reward;
    auto timed = [&](Kind& k) {
        const auto w0 = std::chrono::steady_clock::now();
        const double c0 = ThreadSeconds();
        p.s.Frame();
        k.cpu += ThreadSeconds() - c0;
        k.wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - w0).count();
        ++k.frames;
    };
    for (auto _ : state) {
        const long before = offer.frames;
        panel->ShowAdsTool();
        if (!offerShown()) {
            state.SkipWithError("the offer did not show");
            return;
        }
        while (offerShown() && offer.frames - before < 60 * 30) timed(offer);
        for (long i = before; i < offer.frames; ++i) timed(still);
        tips->ShowRewardTips(E_AdsGetRewardType::ToolHint, 3, false, nullptr);
        for (int i = 0; i < 170; ++i) p.s.Frame();  // lands at 2.75 s
        for (int i = 0; i < 60; ++i) timed(reward);
        tips->HideTips();
        for (int i = 0; i < 40; ++i) p.s.Frame();
    }
    GConfigure::IsCompleteGuideWithTool = nullptr;
    if (still.frames == 0 || still.wall <= 0 || still.cpu <= 0 || reward.frames == 0) return;
    auto ms = [](double seconds, long frames) {
        return seconds / static_cast<double>(frames) * 1e3;
    };
    state.counters["still ms"] = ms(still.wall, still.frames);
    state.counters["offer ms"] = ms(offer.wall, offer.frames);
    state.counters["pop-up ms"] = ms(reward.wall, reward.frames);
    state.counters["offer/still"] = ms(offer.wall, offer.frames) / ms(still.wall, still.frames);
    state.counters["pop-up/still"] = ms(reward.wall, reward.frames) / ms(still.wall, still.frames);
    state.counters["offer/still cpu"] = ms(offer.cpu, offer.frames) / ms(still.cpu, still.frames);
    state.counters["pop-up/still cpu"] =
        ms(reward.cpu, reward.frames) / ms(still.cpu, still.frames);
    state.counters["rendering"] = p.s.rendering;
}
BENCHMARK(BM_OfferAndRewardOverStill)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
