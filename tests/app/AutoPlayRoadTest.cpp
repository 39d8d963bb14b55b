// The auto-play through the running game's own screens: each picture is opened from its home
// cell, painted to its completion and leaves its fill file, its completion stamp and its
// snapshot; a restart of the game shows it as done.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>

#include "app/Scenes.h"
#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "data/LocalFileManager.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGManager.h"
#include "painting/ScorllZoom.h"
#include "screens/home/GraphCellRules.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "screens/painting/AutoPlayDriver.h"
#include "screens/painting/ColorButton.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/UBtnScroll.h"
#include "shell/UIManager.h"
#include "tests/app/LabelPixels.h"
#include "tests/app/NoUpdateNotes.h"
#include "tests/screens/painting/PngFile.h"

namespace fs = std::filesystem;

namespace {

const char* const kPictures[] = {"builtin_mandala_7", "builtin_pear"};

bool Imported() {
    for (const char* id : kPictures)
        if (!fs::exists(engine::Paths::Current().streamingAssets / "android/svg/svg" /
                        (std::string(id) + "s")))
            return false;
    return true;
}

struct PlayCounts {
    int completed = -1, failed = -1;
};

// Starts the game (the engine is fresh) and steps it until the home grid shows. With `play`
// the auto-play plays that picture ("" for the whole catalogue) and the run ends when it is
// done. Without `drawText` no text is drawn (no fonts, no glyph or string pages).
MainGraphScroll* StartGame(engine::test::Harness& h, const std::optional<std::string>& play,
                           PlayCounts& run, bool drawText = true) {
    EXPECT_TRUE(h.engine().Service<engine::Renderer>().Start({true, 270, 480, "autoplay"}));
    if (drawText) EXPECT_TRUE(engine::TextSystem::Install()) << "the numbers are drawn";
    if (!play)
        DisableAutoPlay();
    else
        EnableAutoPlay({play->empty() ? std::nullopt : play, [&run](int completed, int failed) {
                            run.completed = completed;
                            run.failed = failed;
                        }});
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(0);
    if (!h.StepUntil([] { return UIManager::ShareInstance.Get() != nullptr; }, 60 * 20))
        return nullptr;
    // Past the tutorial, so that a start without the auto-play shows the home screen too.
    DataManager::SetGuide(100);
    // Today's gift was taken, so its panel does not cover the home grid.
    DataManager::DailyGiftGet(DailyGiftType::Ordinary);
    if (!h.StepUntil(
            [] {
                UIManager* ui = UIManager::ShareInstance.Get();
                return ui && ui->uCoverPanel && ui->uCoverPanel->gameObject()->activeSelf();
            },
            60 * 20))
        return nullptr;
    // The pages are built from the home screen's start on, also when the auto-play has
    // already left it for a picture.
    if (!h.StepUntil(
            [] {
                auto* pages = UGraphCategoryPageView::ShareInstance.Get();
                return pages && !pages->ListPerGraph.empty();
            },
            60 * 20))
        return nullptr;
    return UGraphCategoryPageView::ShareInstance->ListPerGraph.front().Get();
}

// What the picture's cell on the first page shows, once its thumbnail is in: "Done" (the
// complete mark), its percent, or "New".
// While the auto-play has the home screen closed, its cells are parked: the picture's record
// tells what its cell will show.
std::string CellText(engine::test::Harness& h, MainGraphScroll& page, const std::string& id) {
    if (!page.gameObject()->activeInHierarchy()) {
        GraphDataPtr record = DataManager::LoadGraphData(id, false);
        const float fraction = record ? record->CompletePercent : 0;
        return fraction >= 1  ? "Done"
               : fraction > 0 ? GraphCellRules::ProgressText(fraction)
                              : "New";
    }
    page.Reflash();
    MainGraphItem* cell = page.ShowItem(id);
    if (!cell) return "no cell";
    if (!h.StepUntil([&] { return !cell->Waiting(); }, 600)) return "no thumbnail";
    if (cell->Complete->activeSelf()) return "Done";
    if (cell->TextProgress->gameObject()->activeSelf()) return cell->TextProgress->text();
    return "New";
}

// The picture was painted to its end: fill file, stamp, and a 512 x 512 snapshot that shows
// a picture of several colours, not an empty or one-colour square.
void ExpectFinished(const fs::path& data, const std::string& id) {
    EXPECT_FALSE(LocalFileManager::LoadPaintingProgress(id).empty()) << id << ": no fill file";
    GraphDataPtr record = DataManager::LoadGraphData(id, false);
    ASSERT_NE(record, nullptr) << id;
    EXPECT_GE(record->CompletePercent, 1.0f) << id;
    EXPECT_NE(record->completionTimestamp, 0) << id << ": no completion stamp";
    auto png = ReadPng(data / (id + "c.png"));
    ASSERT_NE(png, nullptr) << id << ": no snapshot";
    ASSERT_EQ(png->width(), 512);
    ASSERT_EQ(png->height(), 512);
    int opaque = 0;
    std::set<std::uint32_t> colours;
    for (int y = 0; y < 512; y += 4)
        for (int x = 0; x < 512; x += 4) {
            const engine::Color32 c = png->GetPixel32(x, y);
            if (c.a < 128) continue;
            ++opaque;
            colours.insert((c.r >> 4) << 8 | (c.g >> 4) << 4 | (c.b >> 4));
        }
    EXPECT_GT(opaque, 128 * 128 / 4) << id << ": the snapshot is mostly empty";
    EXPECT_GE(colours.size(), 3u) << id << ": the snapshot shows no picture";
}

// This process's resident memory in kB: "VmHWM" its peak so far, "VmRSS" now.
long StatusKb(const std::string& field) {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(field + ":", 0) == 0) return std::atol(line.c_str() + field.size() + 1);
    return -1;
}

bool Near(engine::Color32 a, engine::Color b) {
    auto close = [](std::uint8_t x, float y) { return std::abs(x - y * 255) < 24; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// Half-way through, the frame shows the painting screen: a filled region in its colour and
// the palette's colours; zoomed in on an unfilled region, its number.
void ExpectHalfWayFrame(engine::test::Harness& h) {
    using Calderwyn::CWSVGManager;
    ASSERT_TRUE(h.StepUntil(
        [] {
            CWSVGManager* m = CWSVGManager::ShareInstance.Get();
            return m && m->Flag_Playing && m->graphData && m->graphData->CompletePercent >= 0.5f;
        },
        60 * 300));
    h.Step(30);  // the last fills' reveals end
    auto frame = h.engine().Service<engine::Renderer>().CaptureFrame();
    ASSERT_NE(frame, nullptr);
    CWSVGManager* m = CWSVGManager::ShareInstance.Get();
    const Calderwyn::SVGColorBlock *filled = nullptr, *open = nullptr;
    for (const auto& g : m->ListSVGColorGroup)
        for (const auto& b : g->ListBlock) {
            if (!filled && b->Flag_Color && b->dotRadius() > 8) filled = b.get();
            // The last one, which the auto-play comes to last.
            if (!b->IsDone() && b->TextObject && b->TextObject->activeInHierarchy()) open = b.get();
        }
    ASSERT_NE(filled, nullptr);
    const engine::Vector2 p = AutoPlayDriver::LabelScreenPoint(*filled);
    EXPECT_TRUE(
        Near(frame->GetPixel32(static_cast<int>(p.x), static_cast<int>(p.y)), filled->group->c))
        << "a filled region shows its colour";
    auto* bar = UBtnScroll::ShareInstance.Get();
    ASSERT_NE(bar, nullptr);
    int swatches = 0;
    for (const auto& slot : bar->ListBtnData) {
        ColorButton* button = bar->ButtonOf(slot->Group);
        if (!button || !button->gameObject()->activeInHierarchy()) continue;
        const engine::Vector3 at = button->rt->position();
        // Left of the middle, inside the disc and away from the number.
        const float r = button->rt->rect().width / 2 * button->rt->lossyScale().x;
        const engine::Color32 c =
            frame->GetPixel32(static_cast<int>(at.x - r * 0.6f), static_cast<int>(at.y));
        swatches += Near(c, slot->Group->c);
    }
    EXPECT_GE(swatches, 1) << "the palette shows its colours";

    // The numbers show only zoomed in, past the fit.
    ASSERT_TRUE(m->ScorllZoom);
    ASSERT_NE(open, nullptr);
    m->ScorllZoom->setPositionScale(open->TextObject.Get(), {}, nullptr);
    h.Step(3);
    ASSERT_TRUE(open->TextObject->activeSelf());
    EXPECT_GT(LabelInkPixels(h, *m, {open->TextObject.Get()}), 20) << "no number shows";
    m->ScorllZoom->InitZoom(m->ScorllZoom->_Width, {}, 0, true, false, nullptr);
}

}  // namespace

TEST(AutoPlayRoad, PicturesPaintedFromTheirHomeCellsKeepFillStampAndSnapshotAcrossRestarts) {
    if (!Imported()) GTEST_SKIP() << "the built-in pictures were not imported";
    engine::Log::SetEcho(false);
    const char* d = std::getenv("DISPLAY");
    if (!(d && *d)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::test::Harness h;
    NoUpdateNotes notes;
    const fs::path data = h.dataDir();

    // One picture a start; the second start already shows the first one as done.
    for (size_t i = 0; i < std::size(kPictures); ++i) {
        const std::string id = kPictures[i];
        if (i > 0) h.Restart();
        PlayCounts run;
        MainGraphScroll* grid = StartGame(h, id, run);
        ASSERT_NE(grid, nullptr);
        if (i > 0) {
            EXPECT_EQ(CellText(h, *grid, kPictures[0]), "Done");
        }
        EXPECT_EQ(CellText(h, *grid, id), "New");
        if (i == 0) ExpectHalfWayFrame(h);
        ASSERT_TRUE(h.StepUntil([&] { return run.completed >= 0; }, 60 * 600)) << id;
        EXPECT_EQ(run.completed, 1) << id;
        EXPECT_EQ(run.failed, 0) << id;
        // The road went through the home screen's ShowGraph, which counts the tap.
        EXPECT_GE(DataManager::GetGraphAnalyticsSumCount(AnalyticsGraphType::Click), 1) << id;
        ExpectFinished(data, id);
        // The snapshot went into the texture cache, where the card found it.
        engine::TexturePtr cached = TKGameManager::GetTexture2DFromList(id);
        ASSERT_NE(cached, nullptr) << id;
        EXPECT_EQ(cached->width(), 512);
        GraphPanel* card = UIManager::ShareInstance->_UGraphPanel.Get();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->Current, GraphPanel::View::AnimationComplete);
        EXPECT_EQ(card->Texture, cached);
    }

    // A start without the auto-play: both pictures are done.
    h.Restart();
    PlayCounts none;
    MainGraphScroll* grid = StartGame(h, std::nullopt, none);
    ASSERT_NE(grid, nullptr);
    for (const char* id : kPictures) {
        EXPECT_EQ(CellText(h, *grid, id), "Done") << id;
        ExpectFinished(data, id);
    }
}

// Offscreen frames are never presented, so unless the renderer bounds the frames in flight the
// GL driver's queue, and the process, grows by the frame. The peak after an idle home screen
// stays within 1.3 times the peak 300 frames into the home screen, and after an auto-play within
// 1.4 times: the played picture's layers, its card and celebration stay loaded (about 65 MB
// over a pooled home grid of about 200 MB). It draws no text, so that the text layer's caches,
// which fill on the first picture, are not counted as frames in flight.
// TESSERA_LONG_MEMORY_RUN=1 makes it the long run: 20,000 home frames, the whole catalogue.
TEST(AutoPlayRoad, ResidentMemoryStaysBoundedOnAnIdleHomeScreenAndThroughAnAutoPlay) {
    if (!Imported()) GTEST_SKIP() << "the built-in pictures were not imported";
    const bool longRun = std::getenv("TESSERA_LONG_MEMORY_RUN") != nullptr;
    engine::Log::SetEcho(false);
    const char* d = std::getenv("DISPLAY");
    if (!(d && *d)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    engine::test::Harness h;
    PlayCounts none;
    ASSERT_NE(StartGame(h, std::nullopt, none, false), nullptr);
    h.Step(300);
    const long base = StatusKb("VmHWM");
    ASSERT_GT(base, 0);
    h.Step(longRun ? 20000 - 300 : 2400);
    const long home = StatusKb("VmHWM"), homeNow = StatusKb("VmRSS");

    h.Restart();
    PlayCounts run;
    ASSERT_NE(StartGame(h, longRun ? "" : kPictures[1], run, false), nullptr);
    ASSERT_TRUE(h.StepUntil([&] { return run.completed >= 0; }, 60 * 600 * (longRun ? 60 : 1)));
    EXPECT_GE(run.completed, 1);
    EXPECT_EQ(run.failed, 0);
    const long played = StatusKb("VmHWM"), playedNow = StatusKb("VmRSS");
    std::printf(
        "resident memory (MB): home at 300 frames %ld peak; idle home %ld peak, %ld now; "
        "after %d auto-played %ld peak, %ld now\n",
        base >> 10, home >> 10, homeNow >> 10, run.completed, played >> 10, playedNow >> 10);
    EXPECT_LE(home, base * 13 / 10);
    EXPECT_LE(played, base * 14 / 10);
}
