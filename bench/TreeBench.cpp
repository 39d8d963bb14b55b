// Frame times of the Christmas tree at 1080x1920, offscreen: the tree of 40 ornaments and 12
// framed photos turning in its tree form, and mid-morph while it lights up, each over the
// empty frame (a 3D camera that only clears), with the 3D scene's draw calls. Run by hand:
// build with -DTESSERA_BENCH=ON, then ./build/bench/tree_bench.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/scene3d/Camera3D.h"
#include "engine/scene3d/Scene3DRenderer.h"
#include "engine/scene3d/Transform3D.h"
#include "engine/scene3d/World3D.h"
#include "engine/testing/Harness.h"
#include "events/holiday/TreeContent.h"
#include "events/holiday/TreeVFXController.h"

namespace {

using namespace engine;

// Starts the renderer and nothing more. What is drawn is up to the user: EmptyMs adds a camera,
// Run adds the tree.
struct Scene {
    test::Harness harness;
    bool ok = false;
    Scene() {
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ok = harness.engine().Service<Renderer>().Start({true, 1080, 1920, "bench"});
    }
    void Frame() {
        harness.Step();
        glFinish();  // count the rasterising, not only the queueing
    }
    // Builds the tree and fills its gallery with 12 plain photos. Call it only when ok is true,
    // once per scene, since each call builds another tree.
    TreeVFXController* Tree() {
        TreeContent::Tree t = TreeContent::Build();
        std::vector<TexturePtr> pics;
        for (int i = 0; i < 12; ++i) {
            auto tex = Texture2D::Create(256, 256, TextureFormat::RGBA32, "p" + std::to_string(i));
            // Red goes up by 20 a photo and ends at 11 * 20 = 220, which still fits the 8-bit
            // channel.
            std::vector<Color32> px(256 * 256,
                                    Color32{static_cast<std::uint8_t>(i * 20), 120, 200, 255});
            tex->SetPixels32(px);
            tex->Apply();
            pics.push_back(tex);
        }
        t.controller->UpdateGallery(pics);
        return t.controller.Get();
    }
};

// Runs step before each frame, so a change shows in the frame it is timed with. Five frames go
// untimed, then the step index starts again at 0 for the timed ones: with 60 frames, 65 are drawn
// and 60 averaged.
double Measure(Scene& s, const std::function<void(int)>& step, int frames) {
    for (int i = 0; i < 5; ++i) step(i), s.Frame();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) step(i), s.Frame();
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / frames;
}

// The value is kept after the first call, so all benchmarks of a run share one baseline. It is -1
// when the renderer did not start.
double EmptyMs() {
    static double ms = [] {
        Scene s;
        if (!s.ok) return -1.0;
        GameObject* cam = GameObject::Create("cam");
        Transform3D::Of(cam);
        cam->AddComponent<Camera3D>();
        return Measure(
            s, [](int) {}, 60);
    }();
    return ms;
}

void Run(benchmark::State& state, const std::function<void(TreeVFXController&, int)>& step) {
    // The baseline comes first so that its scene is gone before the tree's scene is created.
    double empty = EmptyMs();
    Scene s;
    // The test on empty catches the -1 of a failed baseline and also keeps zero out of the
    // division below.
    if (!s.ok || empty <= 0) {
        state.SkipWithError("no GL context");
        return;
    }
    TreeVFXController* c = s.Tree();
    int i = 0;
    // i runs on from here into the timed loop, so step sees 0 to 4 untimed and 5 onwards timed.
    // Only n counts the timed frames.
    for (int k = 0; k < 5; ++k) step(*c, i++), s.Frame();
    long n = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        step(*c, i++);
        s.Frame();
        ++n;
    }
    auto t1 = std::chrono::steady_clock::now();
    double ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / std::max(1L, n);
    state.counters["ms"] = ms;
    state.counters["empty_ms"] = empty;
    state.counters["x_empty"] = ms / empty;
    // Read once after the loop, not averaged over the frames.
    state.counters["draw_calls"] =
        static_cast<double>(s.harness.engine().Service<Scene3DRenderer>().drawCalls());
}

// The measuring happens inside EmptyMs, and the loop is there only because the library needs one.
// The result is the ms counter, not the printed time.
void BM_Empty(benchmark::State& state) {
    double ms = EmptyMs();
    for (auto _ : state) benchmark::DoNotOptimize(ms);
    state.counters["ms"] = ms;
}

void BM_TreeTurning(benchmark::State& state) {
    // The step is empty: the tree moves by its own update during the harness step.
    Run(state, [](TreeVFXController&, int) {});
}

void BM_MidMorphLightingUp(benchmark::State& state) {
    // Outlives every step because Run returns before this function does, so the lambda may hold it
    // by reference. The lighting is switched on once, in the first untimed frame.
    bool started = false;
    Run(state, [&](TreeVFXController& c, int) {
        if (!started) {
            c.playLightTree = true;
            started = true;
        }
        // Held half-way between the tree and the gallery, lights coming on.
        c.morphProgress = 0.5f;
        // With the target equal to the progress there is no distance left to morph. Both are
        // written again on every step, so the pose holds.
        c.targetMorph = 0.5f;
        // Sends the light clock back to 3 once it passes 9.5, so the lights are still coming on
        // however long the run lasts.
        if (c._lightTime > 9.5f) c._lightTime = 3;
    });
}

BENCHMARK(BM_Empty)->Iterations(1)->Unit(benchmark::kMillisecond);
// A fixed 30 iterations, so with the five untimed frames each run draws 35.
BENCHMARK(BM_TreeTurning)->Iterations(30)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MidMorphLightingUp)->Iterations(30)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
