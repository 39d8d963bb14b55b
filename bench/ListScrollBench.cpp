// Scrolling the recycling list: 10,000 picture cells in three columns on a 1080x1920 screen,
// moved by one screen per frame, end to end and back. "Pass" is the list's own work (the
// visibility pass that hides, recycles and fills cells); "Frame" is a whole headless frame
// (updates, the pass through the scroll rect's change event, layout and the cells' mesh
// rebuilds), without drawing. Run by hand: build with -DTESSERA_BENCH=ON, then
// ./build-bench/bench/list_scroll_bench.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Templates.h"
#include "engine/ui/Text.h"
#include "framework/CWScrollView.h"

namespace {

using namespace engine;

struct Cell : CWScrollItem<int> {
    Ref<Image> picture;
    Ref<Text> label;
    void InitData(int data) override {
        CWScrollItem<int>::InitData(data);
        picture->SetColor({(data % 7) / 7.f, (data % 11) / 11.f, (data % 13) / 13.f, 1});
        label->SetText("Picture " + std::to_string(data));
    }
};

struct Scene {
    test::Harness harness;
    CWScrollView<int>* list = nullptr;
    RectTransform* content = nullptr;
    float screen = 1920, height = 0;

    Scene() {
        Log::SetEcho(false);
        Screen::Get().SetSize(1080, 1920);
        ListScreenShape::GetCanvasScale = [] { return 0.f; };
        Templates::Get().Register("Bench/Cell", [](GameObject* parent) {
            auto* o = CreateUIObject("Cell", parent);
            auto* cell = o->AddComponent<Cell>();
            o->AddComponent<Image>();
            cell->picture = CreateStretchedUIObject("Picture", o)->AddComponent<Image>();
            auto* text = CreateUIObject("Label", o);
            RectOf(text)->SetSizeDelta({300, 40});
            cell->label = text->AddComponent<Text>();
            return o;
        });
        auto* canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        auto* view = CreateStretchedUIObject("List", canvas);
        content = RectOf(CreateUIObject("Content", view));
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        scroll->inertia = false;
        list = view->AddComponent<CWScrollView<int>>();
        list->ItemObject = "Bench/Cell";
        list->ColCount = 3;
        list->ItemWidth = list->ItemHeight = 340;
        list->SpacingX = list->SpacingY = 15;
        list->SetContextWidth(1080);
        for (int i = 0; i < 10000; ++i) list->AddData(i);
        list->InitData();
        height = content->sizeDelta().y;
        harness.Step();
    }
    ~Scene() { ListScreenShape::GetCanvasScale = nullptr; }
    // One screen further, back and forth between the ends.
    void Advance(float& y, float& dir) const {
        y += dir * screen;
        if (y > height - screen || y < 0) {
            dir = -dir;
            y += 2 * dir * screen;
        }
        content->SetAnchoredPosition({0, y});
    }
};

void BM_ListScrollPass(benchmark::State& state) {
    Scene scene;
    float y = 0, dir = 1;
    for (auto _ : state) {
        scene.Advance(y, dir);
        scene.list->OnValueChange();
    }
    state.counters["views"] = double(scene.list->ListItemObjectPool.size());
    state.counters["items"] = 10000;
}
BENCHMARK(BM_ListScrollPass)->Unit(benchmark::kMicrosecond);

void BM_ListScrollFrame(benchmark::State& state) {
    Scene scene;
    float y = 0, dir = 1;
    for (auto _ : state) {
        scene.Advance(y, dir);
        scene.harness.Step();
    }
    state.counters["views"] = double(scene.list->ListItemObjectPool.size());
}
BENCHMARK(BM_ListScrollFrame)->Unit(benchmark::kMicrosecond);

void BM_EmptyFrame(benchmark::State& state) {
    test::Harness harness;
    for (auto _ : state) harness.Step();
}
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
