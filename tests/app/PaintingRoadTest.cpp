// The road of one tap through the running game: the main scene's content layer hands the
// painting scene object its picture bundle, packaged or published on a content host on
// loopback, and taps fill regions on the manual clock.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Scenes.h"
#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "data/LocalFileManager.h"
#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/serialization/Json.h"
#include "engine/storage/Config.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "framework/CWSaveKey.h"
#include "painting/CWSVGManager.h"
#include "painting/NumberLabel.h"
#include "painting/ScorllZoom.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingPrefab.h"
#include "screens/painting/UBtnScroll.h"
#include "tests/app/LabelPixels.h"
#include "tests/content/ContentServer.h"
#include "tools/picture-import/ImportCommand.h"

using namespace Calderwyn;
namespace fs = std::filesystem;

namespace {

// The picture most of these tests paint. Its layer bundle is stored under the id plus an "s", here
// builtin_pears.
constexpr const char* kPicture = "builtin_pear";

// The main scene with the painting scene object on a 1080 x 1920 canvas; with `render`, drawn
// offscreen at that size.
struct Game {
    // The harness is the first member, so it is destroyed last: the body of the destructor and the
    // release of the text system both run while the engine still exists.
    struct {
        engine::test::Harness harness;
        engine::GameObject* root = nullptr;
    } ui;
    CWSVGManager* manager = nullptr;
    UBtnScroll* bar = nullptr;
    std::shared_ptr<engine::TextSystem> text;
    // Running totals over the life of the Game. Each finished opening adds one to opened or
    // failed, and wins counts the calls for the completion animation.
    int opened = 0, failed = 0, wins = 0;

    // The order matters: rendering and text start first, then the data and the scene load, then
    // the canvas is made, and only then is the painting object instantiated under it.
    explicit Game(bool render = false) {
        if (render) {
            // On a machine without a display SDL has to be told to use its offscreen driver, and
            // it has to be told before the renderer starts. An empty DISPLAY counts as none.
            const char* d = std::getenv("DISPLAY");
            if (!(d && *d)) setenv("SDL_VIDEODRIVER", "offscreen", 1);
            EXPECT_TRUE(
                ui.harness.engine().Service<engine::Renderer>().Start({true, 1080, 1920, "road"}));
            text = engine::TextSystem::Install();
        }
        DataManager::LoadData();
        RegisterScenes(ui.harness.engine().Scenes());
        ui.harness.engine().Scenes().LoadScene(1);
        ui.harness.Step();
        // The canvas belongs to the main scene, made once it is loaded.
        engine::Screen::Get().SetSize(1080, 1920);
        ui.root = engine::CreateUIObject("Canvas");
        ui.root->AddComponent<engine::Canvas>();
        DataManager::SetGameData(CWSaveKey::Key_LayerColor, false);
        // Label searches as parallel jobs, so nothing waits for a worker thread's pace.
        GConfigure::ShareInstance->UseJobs = true;
        // The hook is a static that captures this Game, so the destructor has to clear it. It is
        // set before the template is registered and instantiated.
        GamePanel::UICanvas = [this] { return ui.root; };
        RegisterPaintingPrefab();
        engine::Templates::Get().Instantiate(kGameManagerPrefab, ui.root);
        // The manager and the palette bar come with the template just instantiated, so neither can
        // be fetched earlier.
        manager = CWSVGManager::ShareInstance.Get();
        bar = ui.root->GetComponentInChildren<UBtnScroll>(true);
        CWSVGManager::OnWinAnimation = [this](float) { ++wins; };
    }
    // These hooks are statics and outlive the Game, and some hold a pointer to it. Left in place,
    // they would call into a destroyed object when the next test in this process runs.
    ~Game() {
        ClearPaintingPrefabHooks();
        CWSVGManager::OnWinAnimation = nullptr;
        CWSVGManager::LoadPictureBundle = nullptr;
        GamePanel::UICanvas = nullptr;
    }
    TKGameManager& content() { return *TKGameManager::ShareInstance; }
    engine::test::Harness& h() { return ui.harness; }
    // Opens a picture and steps the game until the opening ends. An id that is not in the
    // catalogue returns false at once; a failed opening and one that never reports within the step
    // limit return false too.
    bool Open(const std::string& id) {
        CGraphDataPtr entry = content().GetCGraphData(id);
        if (!entry) return false;
        // The totals are noted before PlayGraph, so a callback made during the call itself still
        // counts. On a second opening, opened starts at 1 and the wait ends when it reaches 2 or
        // failed grows.
        const int o = opened, f = failed;
        manager->PlayGraph(
            entry, [this](bool ok) { ++(ok ? opened : failed); }, false);
        h().StepUntil(
            [&] {
                // Replies arrive in real time while the game runs on a manual clock. Pausing for
                // network activity keeps the loop from using up its steps before a reply can come.
                // Without a client there is nothing to wait for.
                if (auto* c = h().engine().FindService<engine::HttpClient>()) c->WaitForActivity(2);
                return opened > o || failed > f;
            },
            20000);
        return opened > o;
    }
    // A tap on the screen over a point of the picture's layers, wherever the zoom view holds
    // them.
    bool Tap(engine::Vector2 layerPoint) {
        // The first layer's transform turns the layer point into a world position, which serves
        // directly as the screen position. The touch goes straight to the manager, past the input
        // and event systems.
        const engine::Vector3 at =
            manager->ListSVG[0]->rectTransform()->TransformPoint({layerPoint.x, layerPoint.y, 0});
        const bool filled = manager->TouchPosition({at.x, at.y});
        h().Step();
        return filled;
    }
    // The first unfilled region of the numbered group `g` with a label.
    SVGColorBlock* OpenRegion(SVGColorGroup* g) {
        // A region still being filled is skipped as well as a filled one, because a tap marks it
        // as colouring at once and the colour flag follows later. Null means the group has nothing
        // left to tap.
        for (const BlockPtr& b : g->ListBlock)
            if (!b->Flag_Color && !b->Flag_Coloring && b->dotRadius() > 0) return b.get();
        return nullptr;
    }
};

bool Packaged() {
    return fs::exists(engine::Paths::Current().streamingAssets / "android/svg/svg" /
                      (std::string(kPicture) + "s"));
}

}  // namespace

TEST(PaintingRoad, ABuiltInPictureOpensThroughTheBundleServiceAndATapFillsOneRegion) {
    Game game;
    if (!Packaged()) GTEST_SKIP() << "the built-in pictures were not imported";
    CWSVGManager& m = *game.manager;
    ASSERT_TRUE(game.Open(kPicture));
    ASSERT_FALSE(m.ListSVG.empty());
    EXPECT_TRUE(TKAssetBundleManager::PathToBundle.empty()) << "the opening released its bundle";

    // Labels carry the palette's numbers.
    const auto groups = m.NumberedGroups();
    ASSERT_GE(groups.size(), 2u);
    ASSERT_EQ(game.bar->ListBtnData.size(), groups.size());
    // A group's place in the list decides its number: group 0 must read 1 on its palette button
    // and on the label of each of its regions, group 1 must read 2, and so on.
    for (size_t n = 0; n < groups.size(); ++n) {
        EXPECT_EQ(game.bar->ListBtnData[n]->Number, static_cast<int>(n + 1));
        for (const BlockPtr& b : groups[n]->ListBlock) {
            ASSERT_TRUE(b->TextObject) << b->BlockID;
            EXPECT_EQ(b->TextObject->GetComponent<NumberLabel>()->text(), std::to_string(n + 1));
        }
    }
    EXPECT_EQ(m.TextProgress, "0%");

    // One tap on the second colour's first region fills exactly that region.
    SVGColorGroup* colour = groups[1];
    // The colour is chosen before the tap, since the tap is expected to fill a region of the
    // chosen colour.
    m.ChooseColor(colour, false, false);
    // The roomiest region, zoomed in on as a hint does, so that every probe of the tap lies
    // inside it.
    SVGColorBlock* target = nullptr;
    for (const BlockPtr& b : colour->ListBlock)
        if (!target || b->dotRadius() > target->dotRadius()) target = b.get();
    ASSERT_NE(target, nullptr);
    ASSERT_TRUE(m.ScorllZoom);
    m.ScorllZoom->setPositionScale(target->TextObject.Get(), {}, nullptr);
    game.h().Step();
    // A precondition of the tap, checked only after the zoom has taken effect. With less room, a
    // probe could reach outside the region and the checks below would fail for a reason unrelated
    // to filling.
    ASSERT_GT(target->dotRadius(), m.ProbeRadius() + 1);
    // Taken before the tap, because Tap itself steps a frame and that frame belongs to the
    // measured time.
    const double tapTime = engine::Time::time();
    ASSERT_TRUE(game.Tap(target->dotPos()));
    // The fill is recorded in the progress data at the tap, while the region is still colouring;
    // the checks on the percentage therefore need no wait.
    ASSERT_EQ(m.graphData->ListBlock, (std::vector<int>{target->BlockID}));
    EXPECT_TRUE(target->Flag_Coloring);
    EXPECT_FLOAT_EQ(m.graphData->CompletePercent, 1.0f / m.BlockCount);
    // The text drops the fraction: one region of 30 is 3.33 percent and reads "3%".
    EXPECT_EQ(m.TextProgress, std::to_string(static_cast<int>(100.0f / m.BlockCount)) + "%");
    // A region counts once whether it is colouring or already coloured, so the sum is the number
    // of regions the tap touched.
    int colouring = 0;
    for (SVGColorGroup* g : groups)
        for (const BlockPtr& b : g->ListBlock) colouring += b->Flag_Coloring || b->Flag_Color;
    EXPECT_EQ(colouring, 1) << "one region per tap";
    game.h().StepUntil([&] { return target->Flag_Color; }, 120);
    // The fill lasts 0.4 seconds. The tolerance of 0.025 seconds is one and a half frames at 60 a
    // second, as the clock only moves in whole frames.
    EXPECT_NEAR(engine::Time::time() - tapTime, 0.4, 1.5 / 60);

    EXPECT_TRUE(LocalFileManager::LoadPaintingProgress(kPicture).empty()) << "not saved yet";
    // Steps only the time still missing to 3.05 seconds after the tap. If the fill ended at 0.4
    // seconds, that is 2.65 more, just past the delayed save.
    game.h().StepSeconds(3.0 - (engine::Time::time() - tapTime) + 0.05);
    EXPECT_TRUE(
        fs::exists(engine::Paths::Current().data / ("paint_" + std::string(kPicture) + ".bin")));
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress(kPicture),
              (std::vector<int>{target->BlockID}));
    const std::string list = game.h().engine().Prefs().GetString("s");
    // The quotes are part of the search, so a longer id that merely contains this one does not
    // match.
    EXPECT_NE(list.find(std::string("\"") + kPicture + "\""), std::string::npos) << list;

    // Opened again, the picture restores its progress.
    const int filledId = target->BlockID;
    ASSERT_TRUE(game.Open(kPicture));
    SVGColorBlock* again = m.FindBlock(filledId);
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Flag_Color);
    ASSERT_TRUE(again->TextObject);
    // A region restored as filled has its number switched off.
    EXPECT_FALSE(again->TextObject->activeSelf());
    EXPECT_EQ(m.TextProgress, std::to_string(static_cast<int>(100.0f / m.BlockCount)) + "%");
}

// The numbers follow the zoom into the frame: none at the fit, where the whole picture shows;
// zoomed in past the show scale, they are drawn.
TEST(PaintingRoad, NoNumberShowsAtTheFitAndZoomingInShowsThem) {
    // This test counts pixels in captured frames, so it needs the Game that really draws.
    Game game(true);
    if (!Packaged()) GTEST_SKIP() << "the built-in pictures were not imported";
    CWSVGManager& m = *game.manager;
    ASSERT_TRUE(game.Open(kPicture));
    ASSERT_TRUE(m.ScorllZoom);
    game.h().Step(3);
    std::vector<const engine::GameObject*> labels;
    SVGColorBlock* roomiest = nullptr;
    for (SVGColorGroup* g : m.NumberedGroups())
        for (const BlockPtr& b : g->ListBlock) {
            // These label objects are active even at the fit zoom, so the absence of digits there
            // has to come from how they are drawn, not from being switched off.
            if (b->TextObject && b->TextObject->activeSelf()) labels.push_back(b->TextObject.Get());
            if (b->TextObject && (!roomiest || b->dotRadius() > roomiest->dotRadius()))
                roomiest = b.get();
        }
    // With an empty list the ink count below would be zero without proving anything.
    ASSERT_FALSE(labels.empty());
    EXPECT_FLOAT_EQ(m.ScorllZoom->_currentZoom, m.ScorllZoom->_minZoom);
    // A failed capture gives -1 rather than 0, so it cannot pass for a frame without digits.
    EXPECT_EQ(LabelInkPixels(game.h(), m, labels), 0) << "digits at the fit zoom";

    m.ScorllZoom->setPositionScale(roomiest->TextObject.Get(), {}, nullptr);
    game.h().Step(3);
    const engine::GameObject* label = roomiest->TextObject.Get();
    // The absolute value is compared, so a mirrored label with a negative scale would still be
    // measured by its size.
    EXPECT_GE(std::fabs(engine::RectOf(label)->lossyScale().x), m.ScorllZoom->ShowNumberMinScale);
    EXPECT_EQ(label->GetComponent<NumberLabel>()->alpha(), 1);
    EXPECT_GT(LabelInkPixels(game.h(), m, {label}), 200) << "no digits past the show scale";
}

TEST(PaintingRoad, FillingEveryRegionByTapsAsksForTheCompletionOnce) {
    Game game;
    if (!Packaged()) GTEST_SKIP() << "the built-in pictures were not imported";
    CWSVGManager& m = *game.manager;
    ASSERT_TRUE(game.Open(kPicture));
    int taps = 0;
    for (SVGColorGroup* g : m.NumberedGroups()) {
        m.ChooseColor(g, false, false);
        // The loop ends because each tap must fill its region, which OpenRegion then skips. A tap
        // that fills nothing stops the test here instead of repeating forever.
        while (SVGColorBlock* b = game.OpenRegion(g)) {
            ASSERT_TRUE(game.Tap(b->dotPos())) << "region " << b->BlockID;
            ++taps;
        }
    }
    // Equality shows that one tap was enough for each region and that no counted region was left
    // without a label to tap.
    EXPECT_EQ(taps, m.BlockCount);
    // The last fill still needs its 0.4 seconds before the end result is checked.
    game.h().StepSeconds(1);
    EXPECT_EQ(m.TextProgress, "100%");
    EXPECT_EQ(game.wins, 1);
}

// A picture published on the content host (its catalogue delta, layer bundle and preview, as
// the picture importer writes them) reaches the running game's catalogue, opens and paints.
TEST(PaintingRoad, APicturePublishedOnTheServerAppearsAndCanBePainted) {
    engine::Log::SetEcho(false);
    engine::test::TempDir dir;
    std::ofstream(dir.path() / "art.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 200 100">
  <rect width="200" height="100" fill="#8fd3ff"/>
  <circle cx="60" cy="50" r="30" fill="gold" stroke="black" stroke-width="2"/>
  <path d="M120 80 L150 20 L180 80 Z" fill="#22aa88"/>
</svg>)";
    std::ostringstream out, err;
    ASSERT_EQ(picture_import::RunImport({(dir.path() / "art.svg").string(), "--id", "srv_new",
                                         "--out", (dir.path() / "out").string()},
                                        out, err),
              0)
        << err.str();
    // The importer's own catalogue entry is reused, with its fields changed so that the game looks
    // for the picture on the server.
    auto entry = engine::ParseJson(
        *engine::ReadFile(picture_import::EntryPath(dir.path() / "out", "srv_new")));
    ASSERT_TRUE(entry);
    (*entry)["location"] = 0;  // on the server
    (*entry)["operationType"] = 0;

    ContentServer server;
    // The version reply names the delta to fetch: 100003 leads to /stack/v100003, which is
    // published next.
    server.Put("/version", "100003");
    server.Put("/stack/v100003",
               engine::Json{{"ListAllData", engine::Json::array({*entry})}}.dump());
    // The two files differ only by the final "s": srv_news is the layer bundle and srv_new the
    // preview.
    server.Put("/b/Android/srv_news",
               *engine::ReadFile(picture_import::BundlePath(dir.path() / "out", "srv_new")));
    server.Put("/b/Android/srv_new",
               *engine::ReadFile(picture_import::PreviewPath(dir.path() / "out", "srv_new")));
    engine::test::TempDir configDir;
    std::ofstream(configDir.path() / "config.json") << engine::Json{
        {"ServerPath", server.Base() + "/b/"},
        {"ServerVersionPath", server.Base() + "/version"},
        {"ServerVersionJsonPath", server.Base()},
        {"RequestTimeout", 5}}.dump();
    // Set before the Game is built, so that its start already sees the loopback addresses.
    engine::Config::SetCurrent(engine::Config::Load(configDir.path() / "config.json"));
    {
        Game game;
        // The default configuration returns as soon as the Game exists, so a check that fails
        // further down cannot leave the test addresses to later tests.
        engine::Config::SetCurrent(engine::Config());
        TKGameManager& content = game.content();
        // The catalogue delta arrives in the background after the start, so the entry is polled
        // for until it appears.
        ASSERT_TRUE(game.h().StepUntil(
            [&] {
                game.h().engine().Service<engine::HttpClient>().WaitForActivity(2);
                return content.GetCGraphData("srv_new") != nullptr;
            },
            5000));
        EXPECT_NE(content.mainGraphData->Find("srv_new"), nullptr) << "in the shown catalogue";

        engine::TexturePtr preview;
        // The callback writes to a local variable by reference, and the wait below keeps that
        // variable alive until the texture comes.
        content.LoadSingle("srv_new", [&](engine::TexturePtr t) { preview = std::move(t); });
        ASSERT_TRUE(game.h().StepUntil(
            [&] {
                game.h().engine().Service<engine::HttpClient>().WaitForActivity(2);
                return preview != nullptr;
            },
            5000));
        EXPECT_EQ(preview->name(), "srv_new");

        ASSERT_TRUE(game.Open("srv_new"));
        // The request log proves that the layers came over HTTP.
        EXPECT_TRUE(server.WasAsked("/b/Android/srv_news"));
        CWSVGManager& m = *game.manager;
        ASSERT_GE(m.BlockCount, 2);
        SVGColorGroup* g = m.NumberedGroups().at(0);
        m.ChooseColor(g, false, false);
        SVGColorBlock* b = game.OpenRegion(g);
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(game.Tap(b->dotPos()));
        EXPECT_EQ(m.graphData->ListBlock, (std::vector<int>{b->BlockID}));
        // Long enough for the save, which follows about three seconds after a fill.
        game.h().StepSeconds(3.5);
        EXPECT_EQ(LocalFileManager::LoadPaintingProgress("srv_new"),
                  (std::vector<int>{b->BlockID}));
    }
    // By now the inner block has destroyed the Game, so its shutdown ran with the log echo still
    // off.
    engine::Log::SetEcho(true);
}
