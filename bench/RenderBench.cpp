// Frame rate of the renderer on one full-screen mesh of 200,000 vertex-coloured triangles at
// 1080x1920, offscreen. Run by hand: build with -DTESSERA_BENCH=ON, then ./bench/render_bench.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/core/GameObject.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace {

// A grid of small triangles over the whole rect, two per cell.
struct TriangleField : engine::MaskableGraphic {
    int triangles = 200000;
    void OnPopulateMesh(engine::VertexHelper& vh) override {
        engine::Rect r = GetPixelAdjustedRect();
        int cells = triangles / 2, cols = 250, rows = cells / cols;
        float w = r.width / static_cast<float>(cols), h = r.height / static_cast<float>(rows);
        for (int y = 0; y < rows; ++y)
            for (int x = 0; x < cols; ++x) {
                auto c = engine::Color32{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                                         128, 255};
                float x0 = r.xMin() + static_cast<float>(x) * w,
                      y0 = r.yMin() + static_cast<float>(y) * h;
                auto s = static_cast<std::uint32_t>(vh.currentVertCount());
                vh.AddVert({x0, y0, 0}, c, {});
                vh.AddVert({x0, y0 + h, 0}, c, {});
                vh.AddVert({x0 + w, y0 + h, 0}, c, {});
                vh.AddVert({x0 + w, y0, 0}, c, {});
                vh.AddTriangle(s, s + 1, s + 2);
                vh.AddTriangle(s + 2, s + 3, s);
            }
    }
};

void BM_FullScreenTriangles(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::test::Harness harness;
    auto& renderer = harness.engine().Service<engine::Renderer>();
    if (!renderer.Start({true, 1080, 1920, "bench"})) {
        state.SkipWithError("no GL context");
        return;
    }
    auto* canvas = engine::CreateUIObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* rt = engine::RectOf(engine::CreateUIObject("Field", canvas));
    rt->SetAnchors({0, 0}, {1, 1});
    rt->SetSizeDelta({0, 0});
    rt->gameObject()->AddComponent<TriangleField>();
    harness.Step();
    for (auto _ : state) {
        harness.Step();
        glFinish();  // count the rasterising, not only the queueing
    }
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FullScreenTriangles)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
