// Flinging the home screen's first category page: a whole headless frame (updates, the
// cells' thumbnail polls, the visibility pass through the scroll rect's change event, layout
// and mesh rebuilds), without drawing, while the page moves by one screen a frame, end to end
// and back. "Empty" is the same home screen over an empty catalogue; "BuiltIn" the packaged
// pictures; "Synthetic" a catalogue of 1,000 pictures. The "cells_made" counter is the number
// of cells spawned after the warm-up pass, which recycling keeps at 0. Run by hand: build with
// -DTESSERA_BENCH=ON, then ./build-bench/bench/home_grid_bench.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "content/RecommendationSystem.h"
#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "screens/home/CoverPanelBuilder.h"
#include "screens/home/UGraphCategoryPageView.h"

namespace {

using namespace engine;

enum class Catalogue { Empty, BuiltIn, Synthetic };

struct Home {
    test::Harness harness;
    MainGraphScroll* page = nullptr;
    float height = 0;
    size_t warmCells = 0;

    explicit Home(Catalogue catalogue) {
        Log::SetEcho(false);
        Screen::Get().SetSize(1080, 1920);
        DataManager::LoadData();
        DataManager::CompleteGameGuide();
        auto* content = GameObject::Create("TKGameManager")->AddComponent<TKGameManager>();
        GameObject::Create("Recommender")
            ->AddComponent<PaitingRecommendationSystem::RecommendationSystem>();
        harness.Step();
        if (catalogue != Catalogue::BuiltIn) {
            auto data = std::make_shared<MainGraphData>();
            if (catalogue == Catalogue::Synthetic)
                for (int i = 0; i < 1000; ++i) {
                    auto e = std::make_shared<CGraphData>();
                    e->GraphID = "synthetic_" + std::to_string(i);
                    e->location = GraphLocation::Local;
                    e->ListCategory = {static_cast<GraphCategory>(1 + i % 6)};
                    data->ListAllData.push_back(e);
                    // Its preview was downloaded before: in the texture cache.
                    TKGameManager::AddTexture2DToList(
                        Texture2D::Create(8, 8, TextureFormat::RGBA32, e->GraphID),
                        GraphLocation::Internet);
                }
            data->SortData();
            content->mainGraphData = data;
        }
        auto* canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        GameObject* home = CreateStretchedUIObject("Home", canvas);
        home->SetActive(false);
        CoverPanelBuilder::Build(home);
        home->SetActive(true);
        harness.Step(20);
        auto* pages = UGraphCategoryPageView::ShareInstance.Get();
        if (pages && !pages->ListPerGraph.empty()) page = pages->ListPerGraph.front().Get();
        if (page) height = page->content->sizeDelta().y;
        // The warm-up: end to end and back, so the pool holds the most cells ever visible
        // (going back up, the cells coming in are bound before those going out are let go).
        for (int round = 0; round < 2 && page; ++round) {
            float y = 0, step = 1920;
            for (int i = 0; i < 4000; ++i) {
                Move(y);
                if (!Next(y, step)) break;
            }
        }
        warmCells = Cells();
    }
    void Move(float y) {
        if (page) page->SetContextOffset(y);
        harness.Step();
    }
    // The fling's next offset: down by a screen, back at the end; false when back at the top.
    bool Next(float& y, float& step) const {
        y += step;
        if (y > height - 1920) {
            step = -step;
            y = std::max(0.0f, y + 2 * step);
        }
        if (y < 0) return false;
        return !(step < 0 && y == 0);
    }
    size_t Cells() const { return page ? page->ListItemObjectPool.size() : 0; }
};

// `speed`: pixels a frame; 0 stands still.
void Fling(benchmark::State& state, Catalogue catalogue, float speed) {
    Home home(catalogue);
    float y = 0, step = speed;
    for (auto _ : state) {
        home.Move(y);
        if (speed == 0) continue;
        y += step;
        if (y > home.height - 1920 || y < 0) {
            step = -step;
            y = std::clamp(y + 2 * step, 0.0f, std::max(0.0f, home.height - 1920));
        }
    }
    state.counters["cells"] = static_cast<double>(home.Cells());
    state.counters["cells_made"] = static_cast<double>(home.Cells() - home.warmCells);
    state.counters["pictures"] = home.page ? static_cast<double>(home.page->GetData().size()) : 0.0;
}

void BM_HomeFrame_Empty(benchmark::State& state) {
    Fling(state, Catalogue::Empty, 0);
}
// The home screen at rest over the packaged pictures: the frame a fling is measured against.
void BM_HomeFrame_Still(benchmark::State& state) {
    Fling(state, Catalogue::BuiltIn, 0);
}
// A hard fling (9,600 pixels a second at 60 frames) and the worst case, a screen a frame.
void BM_HomeFling_BuiltIn(benchmark::State& state) {
    Fling(state, Catalogue::BuiltIn, static_cast<float>(state.range(0)));
}
void BM_HomeFling_Synthetic1000(benchmark::State& state) {
    Fling(state, Catalogue::Synthetic, static_cast<float>(state.range(0)));
}

BENCHMARK(BM_HomeFrame_Empty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFrame_Still)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFling_BuiltIn)->Arg(160)->Arg(1920)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HomeFling_Synthetic1000)->Arg(160)->Arg(1920)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
