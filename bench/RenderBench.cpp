// Frame times of the renderer at 1080x1920, offscreen, for the cases the painting screen lives
// on: four custom-mesh layers of 60,000 triangles each (still, zooming, rebuilt every frame,
// 1% of their colours changed every frame, and panned as one cached subtree) and 1,500 text
// labels (still and zooming), and the still layers under a full-screen blurred backdrop. Each case
// reports its frame time over the empty frame's, and the layer cases over the still layers', both
// measured in the same run. Run by hand: build with -DTESSERA_BENCH=ON, then
// ./build/bench/render_bench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/GL.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Backdrop.h"
#include "engine/ui/CachedSubtree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

// A grid of small triangles over the whole rect, two per cell.
struct TriangleField : MaskableGraphic {
    // Must be at least 300, because fewer leave no full row of 150 cells and the row height would
    // divide by zero.
    int triangles = 60000;
    void OnPopulateMesh(VertexHelper& vh) override {
        Rect r = GetPixelAdjustedRect();
        // 60,000 triangles make 30,000 cells in 150 columns and 200 rows. Integer division drops
        // any cells that do not fill a whole row.
        int cells = triangles / 2, cols = 150, rows = cells / cols;
        float w = r.width / static_cast<float>(cols), h = r.height / static_cast<float>(rows);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                // With the default count x stays below 150 and y below 200, so both fit a byte
                // without wrapping.
                auto c =
                    Color32{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 128, 255};
                float x0 = r.xMin() + static_cast<float>(x) * w,
                      y0 = r.yMin() + static_cast<float>(y) * h;
                // Index of the cell's first corner, read before the four vertices go in. A layer
                // ends up with 120,000 vertices, too many for 16-bit indices.
                auto s = static_cast<std::uint32_t>(vh.currentVertCount());
                vh.AddVert({x0, y0, 0}, c, {});
                vh.AddVert({x0, y0 + h, 0}, c, {});
                vh.AddVert({x0 + w, y0 + h, 0}, c, {});
                vh.AddVert({x0 + w, y0, 0}, c, {});
                // The two triangles share the diagonal from s to s + 2 and wind the same way.
                vh.AddTriangle(s, s + 1, s + 2);
                vh.AddTriangle(s + 2, s + 3, s);
            }
    }
};

// One engine with a canvas and a full-size parent under it, which the setups fill and the steps
// scale or move as a whole. The constructor finishes even if the renderer fails to start, so check
// ok before adding content or drawing.
struct Scene {
    test::Harness harness;
    GameObject* canvas = nullptr;
    RectTransform* parent = nullptr;
    std::vector<TriangleField*> layers;
    std::vector<Text*> labels;
    std::shared_ptr<TextSystem> text;
    bool ok = false;

    Scene() {
        // Has to be set before the renderer starts, since SDL reads the variable when it picks its
        // video driver.
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ok = harness.engine().Service<Renderer>().Start({true, 1080, 1920, "bench"});
        canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        parent = RectOf(CreateUIObject("Picture", canvas));
        parent->SetAnchors({0, 0}, {1, 1});
        parent->SetSizeDelta({0, 0});
    }
    ~Scene() {
        // Set only by AddLabels. The destructor body runs before the members are destroyed, so the
        // harness still exists here.
        if (text) TextSystem::Uninstall();
    }
    void AddLayers() {
        for (int i = 0; i < 4; ++i) {
            auto* rt = RectOf(CreateUIObject("Layer" + std::to_string(i), parent->gameObject()));
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetSizeDelta({0, 0});
            layers.push_back(rt->gameObject()->AddComponent<TriangleField>());
        }
    }
    void AddLabels() {
        text = TextSystem::Install();
        for (int i = 0; i < 1500; ++i) {
            auto* rt = RectOf(CreateUIObject("Label", parent->gameObject()));
            rt->SetAnchors({0, 0}, {0, 0});
            rt->SetSizeDelta({60, 30});
            // Thirty labels to a row and fifty rows, the row coming from integer division: label
            // 31 is in column 1, row 1, at (64, 67), and the last one is at (1016, 1843).
            rt->SetAnchoredPosition(
                {30.0f + static_cast<float>(i % 30) * 34, 30.0f + static_cast<float>(i / 30) * 37});
            // With LABEL_IMAGES set, plain white images take the same rects, which shows how much
            // of the time is due to text. The labels list then stays empty.
            if (std::getenv("LABEL_IMAGES")) {
                rt->gameObject()->AddComponent<Image>()->SetColor(Color(1, 1, 1, 1));
                continue;
            }
            auto* t = rt->gameObject()->AddComponent<Text>();
            t->SetFontSize(std::getenv("LABEL_PX") ? std::atoi(std::getenv("LABEL_PX")) : 22);
            // The strings run from 1 to 120 and then repeat, so each is shown by 12 or 13 labels.
            t->SetText(std::to_string(i % 120 + 1));
            labels.push_back(t);
        }
    }
    void Frame() {
        harness.Step();
        glFinish();  // count the rasterising, not only the queueing
    }
};

// Milliseconds per frame of `setup`'s scene with `step` run before every frame.
double MeasureMs(const std::function<void(Scene&)>& setup,
                 const std::function<void(Scene&, int)>& step, int frames = 60) {
    Scene s;
    // A negative time means there was no renderer to measure.
    if (!s.ok) return -1;
    setup(s);
    // Ten untimed frames keep first-use work out of the mean. The timed loop then counts its steps
    // from 0 again.
    for (int i = 0; i < 10; ++i) step(s, i), s.Frame();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i) step(s, i), s.Frame();
    auto t1 = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(t1 - t0).count() / frames;
}

// Reference times kept for the whole process, so a benchmark body that the library calls several
// times, and the cases after it, reuse one measurement. Whichever case runs first fills them in.
std::map<std::string, double>& Reference() {
    static std::map<std::string, double> r;
    return r;
}
double Empty() {
    auto& r = Reference();
    if (!r.count("empty")) r["empty"] = MeasureMs([](Scene&) {}, [](Scene&, int) {}, 200);
    return r["empty"];
}
double StillLayers() {
    auto& r = Reference();
    if (!r.count("still"))
        r["still"] = MeasureMs([](Scene& s) { s.AddLayers(); }, [](Scene&, int) {});
    return r["still"];
}

void Run(benchmark::State& state, const std::function<void(Scene&)>& setup,
         const std::function<void(Scene&, int)>& step, bool layerCase) {
    // Taken before this case's own scene exists: each reference builds and destroys a Scene of its
    // own, so two are never alive together.
    double empty = Empty(), still = layerCase ? StillLayers() : 0;
    Scene s;
    if (!s.ok) {
        state.SkipWithError("no GL context");
        return;
    }
    setup(s);
    int i = 0;
    // The index runs on into the timed loop, which starts at step 10, so a zoom or pan continues
    // without a jump.
    for (int k = 0; k < 10; ++k) step(s, i++), s.Frame();
    long n = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        step(s, i++);
        s.Frame();
        ++n;
    }
    auto t1 = std::chrono::steady_clock::now();
    // The mean is timed here, as in MeasureMs, so that it can be divided by the references: 6 ms
    // against an empty 2 ms gives x_empty 3. The max avoids dividing by zero if no frame ran.
    double ms = std::chrono::duration<double, std::milli>(t1 - t0).count() / std::max(1L, n);
    state.counters["empty_ms"] = empty;
    state.counters["x_empty"] = ms / empty;
    // For other cases still is 0 and must not be used as a divisor.
    if (layerCase) state.counters["x_still"] = ms / still;
    if (auto* c = s.parent->gameObject()->GetComponent<CachedSubtree>())
        state.counters["renders"] = static_cast<double>(c->renders());
}

// Scales the parent between 0.5 and 1.5, starting at 1, with a full cycle about every 126 frames.
void Zoom(Scene& s, int i) {
    float k = 1.0f + 0.5f * std::sin(static_cast<float>(i) * 0.05f);
    s.parent->SetLocalScale({k, k, 1});
}
// Moves the parent round an ellipse, 40 units to each side and 30 up and down, in about 63 frames.
// The children's own transforms stay as they are.
void Pan(Scene& s, int i) {
    s.parent->SetAnchoredPosition(
        {40 * std::sin(static_cast<float>(i) * 0.1f), 30 * std::cos(static_cast<float>(i) * 0.1f)});
}

void BM_Empty(benchmark::State& st) {
    Run(
        st, [](Scene&) {}, [](Scene&, int) {}, false);
}
void BM_LayersStill(benchmark::State& st) {
    Run(
        st, [](Scene& s) { s.AddLayers(); }, [](Scene&, int) {}, true);
}
void BM_LayersZooming(benchmark::State& st) {
    Run(
        st, [](Scene& s) { s.AddLayers(); }, Zoom, true);
}
void BM_LayersDirtyEveryFrame(benchmark::State& st) {
    Run(
        st, [](Scene& s) { s.AddLayers(); },
        [](Scene& s, int) {
            // Marks all four layers, so each frame pays for filling their meshes through
            // OnPopulateMesh again.
            for (auto* l : s.layers) l->SetVerticesDirty();
        },
        true);
}
void BM_LayersRecolourOnePercent(benchmark::State& st) {
    Run(
        st, [](Scene& s) { s.AddLayers(); },
        [](Scene& s, int i) {
            for (auto* l : s.layers) {
                size_t n = l->mesh().VertexCount(), count = n / 100;
                // The step runs before the frame is drawn, so the mesh may still be empty.
                // Skipping it also avoids a modulo by zero below.
                if (!count) continue;
                // With 120,000 vertices the window is 1,200 long and moves on by its own length
                // each frame. The modulo by 118,800 brings it back to 0 at step 99 and keeps first
                // + count within the mesh.
                size_t first = (static_cast<size_t>(i) * count) % (n - count);
                std::vector<Color32> c(count, Color32{static_cast<std::uint8_t>(i), 40, 200, 255});
                l->SetMeshColors(first, c.data(), count);
            }
        },
        true);
}
void BM_CachedLayersPanning(benchmark::State& st) {
    Run(
        st,
        [](Scene& s) {
            s.AddLayers();
            // Sits on the parent that Pan moves, so the four layers are cached as one. Run looks
            // for it there to report the renders counter.
            s.parent->gameObject()->AddComponent<CachedSubtree>();
        },
        Pan, true);
}
void BM_LayersUnderBlurredBackdrop(benchmark::State& st) {
    Run(
        st,
        [](Scene& s) {
            s.AddLayers();
            // Child of the canvas, not of the parent, and created after it, so it is a later
            // sibling of the layers' subtree.
            auto* rt = RectOf(CreateUIObject("Backdrop", s.canvas));
            rt->SetAnchors({0, 0}, {1, 1});
            rt->SetSizeDelta({0, 0});
            rt->gameObject()->AddComponent<Backdrop>()->OwnMaterial().SetFloat("_Size", 4);
        },
        [](Scene&, int) {}, true);
}
void BM_LabelsStill(benchmark::State& st) {
    Run(
        st, [](Scene& s) { s.AddLabels(); }, [](Scene&, int) {}, false);
}
void BM_LabelsZooming(benchmark::State& st) {
    Run(
        st, [](Scene& s) { s.AddLabels(); }, Zoom, false);
}

// Wall time is used because waiting in glFinish for the drawing need not show up as CPU time. Each
// case repeats until it has run for about two seconds.
#define FRAME_BENCH(fn) BENCHMARK(fn)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0)
FRAME_BENCH(BM_Empty);
FRAME_BENCH(BM_LayersStill);
FRAME_BENCH(BM_LayersZooming);
FRAME_BENCH(BM_LayersDirtyEveryFrame);
FRAME_BENCH(BM_LayersRecolourOnePercent);
FRAME_BENCH(BM_CachedLayersPanning);
FRAME_BENCH(BM_LayersUnderBlurredBackdrop);
FRAME_BENCH(BM_LabelsStill);
FRAME_BENCH(BM_LabelsZooming);

}  // namespace

BENCHMARK_MAIN();
