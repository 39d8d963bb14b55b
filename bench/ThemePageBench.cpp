// Frame times of the theme page at 1080x1920, offscreen: a 40-picture page flung (its grid
// moved every frame) and the frames of its opening, each over the empty frame's time measured
// in the same run (x_empty). Part of home_bench.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/GL.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "screens/home/theme/OneThemePanel.h"
#include "screens/home/theme/OneThemePanelTemplate.h"

namespace {

using namespace engine;

constexpr int kPictures = 40;

// Apply comes once, after the last SetPixel, so a single call covers the whole picture.
TexturePtr Solid(const std::string& name, int w, int h, Color c) {
    auto texture = Texture2D::Create(w, h, TextureFormat::RGBA32, name);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) texture->SetPixel(x, y, c);
    texture->Apply();
    return texture;
}

// Holds a theme of 40 pictures with their textures already in the game's list, plus the card that
// a page is opened from. The page itself is not built here: OpenPage adds it, so the same scene
// also serves as the empty frame.
struct Scene {
    test::Harness harness;
    GameObject* canvas = nullptr;
    std::shared_ptr<TextSystem> text;
    ThemeItem* card = nullptr;
    bool ok = false;

    Scene() {
        Log::SetEcho(false);
        if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ok = harness.engine().Service<Renderer>().Start({true, 1080, 1920, "bench"});
        // On failure nothing below is built and card stays null, so ok has to be tested before
        // OpenPage or Frame.
        if (!ok) return;
        text = TextSystem::Install();
        DataManager::LoadData();
        // OpenPage instantiates this template by its key, so it has to be registered first.
        OneThemePanelTemplate::Register();
        DataManager::ThemeManager = std::make_shared<ThemeDataMananger>();
        auto theme = std::make_shared<ThemeData>();
        theme->ID = "bench";
        theme->NameID = "theme_patterns";
        theme->CostType = ThemeCostType::Token;
        theme->CostValue = 300;
        // The list is static and outlives a scene. Without the clear, textures left in it would
        // sit beside the 40 added here under the same kind of names.
        TKGameManager::ListGraphTexture2D.clear();
        for (int i = 0; i < kPictures; ++i) {
            auto e = std::make_shared<CGraphData>();
            e->GraphID = "bench_" + std::to_string(i);
            e->location = GraphLocation::Local;
            // The declared drawing size is 2048 square, while the texture made for it below is
            // only 256 square.
            e->SvgWidth = e->SvgHeight = 2048;
            // Runs from 0 to 39/40 = 0.975, which takes the colour from (0.3, 0.8, 0.5) to about
            // (0.89, 0.31, 0.5) across the page.
            const float k = static_cast<float>(i) / kPictures;
            TKGameManager::ListGraphTexture2D.push_back(
                {Solid(e->GraphID, 256, 256, {0.3f + 0.6f * k, 0.8f - 0.5f * k, 0.5f, 1}),
                 GraphLocation::Local});
            // Every third picture, starting with the first, gets 0 and the others 5: 14 pictures
            // with 0 and 26 with 5.
            theme->ListGraph.push_back({i % 3 == 0 ? 0 : 5, e, theme->ID});
        }
        DataManager::ThemeManager->ListTheme.push_back(theme);
        canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        GameObject* o = CreateUIObject("Card", canvas);
        PlaceAt(o, {0.5f, 0.5f}, {1000, 480}, {0, 0});
        // The card is put together by hand instead of from a template. Its mask, title root and
        // image are assigned before InitData, so they are in place when it receives the theme.
        card = o->AddComponent<ThemeItem>();
        GameObject* mask = CreateUIObject("GraphMask", o);
        PlaceAt(mask, {0.5f, 1}, {1000, 350});
        card->GraphMask = RectOf(mask);
        card->RtTitleRoot = RectOf(CreateUIObject("RtTitleRoot", o));
        card->ThemeImage = CreateStretchedUIObject("ThemeImage", mask)->AddComponent<Image>();
        auto cover = Solid("cover", 750, 350, {0.95f, 0.6f, 0.2f, 1});
        // (375, 175) is the middle of the 750 by 350 cover.
        card->ThemeImage->SetSprite(Sprite::Create("cover", cover, {0, 0, 750, 350}, {375, 175}));
        card->InitData(theme);
        // The card is hidden so that it adds nothing to the empty frame, but it stays alive
        // because OpenPage hands it to ShowTheme.
        o->SetActive(false);
        harness.StepSeconds(0.5);
    }
    // A destructor's body runs before the members are destroyed, so the list lets go of its
    // textures while the harness and its renderer still exist.
    ~Scene() { TKGameManager::ListGraphTexture2D.clear(); }
    // Each call adds a new page under the canvas. A caller that opens several has to destroy the
    // previous one itself, as the opening benchmark does.
    OneThemePanel* OpenPage() {
        GameObject* o = Templates::Get().Instantiate(OneThemePanelTemplate::kPanel, canvas);
        auto* page = o->GetComponent<OneThemePanel>();
        page->ShowTheme(card, ThemeItemClickFrom::ThemePanel);
        return page;
    }
    void Frame() {
        harness.Step();
        // Makes the frame's time include the drawing, not just the issuing of commands.
        glFinish();
    }
};

// Computed on the first call and kept for the process. The scene has its theme data and hidden
// card but no page, so the baseline leaves out just the page's cost.
double EmptyMs() {
    static double ms = [] {
        Scene s;
        if (!s.ok) return -1.0;
        for (int i = 0; i < 10; ++i) s.Frame();
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < 200; ++i) s.Frame();
        auto t1 = std::chrono::steady_clock::now();
        return std::chrono::duration<double, std::milli>(t1 - t0).count() / 200;
    }();
    return ms;
}

// Called once the clock has been read, because the first call to EmptyMs may itself draw 210
// frames.
void Report(benchmark::State& state, double ms) {
    const double empty = EmptyMs();
    state.counters["ms"] = ms;
    state.counters["empty_ms"] = empty;
    state.counters["x_empty"] = ms / empty;
}

void BM_ThemePageEmptyFrame(benchmark::State& state) {
    Scene s;
    if (!s.ok) return state.SkipWithError("no GL context");
    // Ten untimed frames let first-use costs pass before the clock starts.
    for (int i = 0; i < 10; ++i) s.Frame();
    long n = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        s.Frame();
        ++n;
    }
    auto t1 = std::chrono::steady_clock::now();
    Report(state, std::chrono::duration<double, std::milli>(t1 - t0).count() / std::max(1L, n));
}

// Shared by the still and the flung page, so the two differ only in the movement inside the loop.
void Page(benchmark::State& state, bool fling) {
    Scene s;
    if (!s.ok) return state.SkipWithError("no GL context");
    OneThemePanel* page = s.OpenPage();
    s.harness.StepSeconds(1.5);  // grown
    ThemeGraphScroll* grid = page->GraphScroll.Get();
    // The distance the grid can travel: content 5000 high in a view 1500 high gives 3500. It is
    // read after the growing is over, when the sizes have settled.
    const float range = grid->content->rect().height - RectOf(grid)->rect().height;
    for (int i = 0; i < 10; ++i) s.Frame();
    long n = 0;
    auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        if (fling) {
            // Swings between 0 and range, starting from the middle, with about 31 frames to a full
            // swing. The two update calls follow by hand, so the work of reacting to the move
            // falls inside the timed frame.
            grid->SetContextOffset(range * (0.5f + 0.5f * std::sin(static_cast<float>(n) * 0.2f)));
            grid->OnValueChange();
            page->UpdateValueChange();
        }
        s.Frame();
        ++n;
    }
    auto t1 = std::chrono::steady_clock::now();
    Report(state, std::chrono::duration<double, std::milli>(t1 - t0).count() / std::max(1L, n));
}

void BM_ThemePageStill(benchmark::State& state) {
    Page(state, false);
}
void BM_ThemePageFling(benchmark::State& state) {
    Page(state, true);
}

// Every frame from the tap to the grown page, the page's building included.
void BM_ThemePageOpening(benchmark::State& state) {
    Scene s;
    if (!s.ok) return state.SkipWithError("no GL context");
    double total = 0;
    long frames = 0;
    for (auto _ : state) {
        // This clock starts before OpenPage, so instantiating the page counts as part of the first
        // frame.
        auto t0 = std::chrono::steady_clock::now();
        OneThemePanel* page = s.OpenPage();
        // At least one frame is drawn before the flag is looked at. The loop ends only when the
        // page sets flag_Observation.
        do {
            s.Frame();
            ++frames;
        } while (!page->flag_Observation);
        total += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                     .count();
        state.PauseTiming();
        // The page is torn down with both clocks stopped, and one more frame is drawn so that
        // clean-up done in it does not land in the next opening.
        Destroy(page->gameObject());
        s.Frame();
        state.ResumeTiming();
    }
    // The total is divided by frames, not by openings: 120 ms over 40 frames reports 3 ms, with
    // the building spread across them.
    Report(state, total / std::max(1L, frames));
}

BENCHMARK(BM_ThemePageEmptyFrame)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_ThemePageStill)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(BM_ThemePageFling)->Unit(benchmark::kMillisecond)->MinTime(1);
// One iteration is a whole opening, so the library's printed time is per opening. Compare the ms
// counter with the other benchmarks instead.
BENCHMARK(BM_ThemePageOpening)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
