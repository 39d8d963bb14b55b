/*
 * Drives the start-up loading through LoadManager's static state and reads back the tables,
 * atlases and log lines it leaves behind. The fixture resets that state around its tests, and a
 * scratch folder can be swapped in through Paths so that damaged tables are read in place of the
 * built-in ones. Hooks and paths have to be set before Init, which uses both while it runs. The
 * sprite lookup and the number conversions are instead fed hand-made lists.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "data/AchievementConfigure.h"
#include "data/DataManager.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "shell/LoadManager.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The lists and the init flag are static, so without a Reset on both sides one test's state would
// reach the next. The hooks are cleared too, because the lambdas capture locals of a test body
// that has returned by then.
class LoadManagerTest : public ::testing::Test {
  protected:
    test::Harness h;
    LogCapture log;
    void SetUp() override {
        LoadManager::Reset();
        // This list belongs to another class, and the first test expects it to be still empty when
        // the settings hook runs.
        AchievmentConfigureManager::ListData.clear();
    }
    void TearDown() override {
        LoadManager::Reset();
        LoadManager::LanaguageInit = nullptr;
        LoadManager::LoadSettingConfigure = nullptr;
    }
};

// Resources of the test's own: a folder that stands in for resources/Resources.
struct ResourceScope {
    test::TempDir dir;
    // Initialised before the constructor body switches the paths, so it holds the ones to put
    // back.
    Paths saved = Paths::Current();
    ResourceScope() {
        Paths p = saved;
        p.resources = dir.path();
        Paths::SetCurrent(p);
        fs::create_directories(dir.path() / "Configure");
    }
    // The body runs before the members are destroyed, so the old paths are current again before
    // dir goes.
    ~ResourceScope() { Paths::SetCurrent(saved); }
    void Write(const std::string& path, const std::string& text) {
        fs::create_directories((dir.path() / path).parent_path());
        // Binary mode keeps the \r\n of the tables as written, and the temporary stream is flushed
        // and closed at the end of the statement.
        std::ofstream(dir.path() / path, std::ios::binary) << text;
    }
};

}  // namespace

// The built-in tables load in order, once: thresholds ascending, one pattern per row with its
// sprite, the shared atlases with the sprites the screens ask for by name.
TEST_F(LoadManagerTest, InitLoadsTheBuiltInTablesOnce) {
    std::vector<std::string> order;
    LoadManager::LanaguageInit = [&] { order.push_back("lan"); };
    LoadManager::LoadSettingConfigure = [&] {
        order.push_back("setting");
        EXPECT_TRUE(AchievmentConfigureManager::ListData.empty()) << "settings come first";
    };
    LoadManager::Init();
    EXPECT_TRUE(LoadManager::flaginit);
    EXPECT_EQ(order, (std::vector<std::string>{"lan", "setting"}));
    EXPECT_EQ(LoadManager::ListDifficult, (std::vector<int>{120, 300, 600, 1200}));
    ASSERT_EQ(LoadManager::ListMsk.size(), 4u);
    EXPECT_EQ(LoadManager::ListMsk[2].MskID, 2);
    EXPECT_FALSE(AchievmentConfigureManager::ListData.empty());
    EXPECT_TRUE(DataManager::gameData) << "the local state loads last";
    ASSERT_EQ(LoadManager::ListAtlas.size(), 5u) << "one entry per atlas, missing or not";
    EXPECT_TRUE(log.Contains("BeforeSceneLoad init complete"));

    if (!Resources::Exists("Atlas/Loading")) GTEST_SKIP() << "atlases not built (rsvg-convert)";
    for (const auto& atlas : LoadManager::ListAtlas) EXPECT_TRUE(atlas);
    auto spinner = LoadManager::GetSpriteWithName("load100");
    ASSERT_TRUE(spinner);
    EXPECT_GT(spinner->texture()->width(), 0);
    EXPECT_TRUE(LoadManager::GetSpriteWithName("set_privacy")) << "a settings row title";
    EXPECT_TRUE(LoadManager::GetSpriteWithName("replay")) << "the replay button's icon";
    for (const char* banner : {"banner_garden", "banner_tiger", "banner_patterns"})
        EXPECT_TRUE(LoadManager::GetSpriteWithName(banner)) << "the top banner " << banner;
    for (const auto& a : AchievmentConfigureManager::ListData)
        EXPECT_TRUE(LoadManager::GetSpriteWithName(a->ID)) << "badge of " << a->ID;
    EXPECT_TRUE(LoadManager::GetMskSprite(1));

    // Both records are emptied so that anything found in them afterwards comes from the second
    // Init. With flaginit set, it calls no hook and adds no rows.
    log.Clear();
    order.clear();
    LoadManager::Init();
    EXPECT_TRUE(order.empty());
    EXPECT_FALSE(log.Contains("LoadManager Start"));
    EXPECT_EQ(LoadManager::ListMsk.size(), 4u);
}

// A step that throws (a stored text table that does not read, say) is reported and the rest
// of the loading still runs, so that start-up reaches its first screen.
TEST_F(LoadManagerTest, AFailingStepIsLoggedAndTheRestLoads) {
    LoadManager::LanaguageInit = [] { throw std::runtime_error("lanstring does not parse"); };
    LoadManager::Init();
    EXPECT_TRUE(log.Contains("lanstring does not parse"));
    EXPECT_TRUE(LoadManager::flaginit);
    EXPECT_FALSE(LoadManager::ListDifficult.empty());
    EXPECT_TRUE(DataManager::gameData);
}

TEST_F(LoadManagerTest, BrokenAndMissingTables) {
    ResourceScope res;
    // A comment row is skipped; a row without its column ends the table, the rows before stay.
    res.Write("Configure/dif.csv", "/// comment\r\nA,100\r\nB,x\r\nC\r\nD,900\r\n");
    res.Write("Configure/msksetting.csv", "Sprite,MskID\r\n");
    LoadManager::Init();
    // A gives 100, and the x of B is not a number and is kept as 0. C has no second column and
    // ends the table, so the 900 of D does not reach the list.
    EXPECT_EQ(LoadManager::ListDifficult, (std::vector<int>{100, 0}));
    EXPECT_EQ(log.Count("LoadManager.LoadDifficultTable"), 1);
    EXPECT_TRUE(log.Contains("row 3 has no column 1"));
    EXPECT_TRUE(LoadManager::ListMsk.empty());
    EXPECT_FALSE(LoadManager::GetMskSprite(0));
    // The scratch folder holds no atlas, yet the list keeps its five places as null pointers, so
    // the lookup below has to step over them before it reports the name.
    ASSERT_EQ(LoadManager::ListAtlas.size(), 5u);
    for (const auto& atlas : LoadManager::ListAtlas) EXPECT_FALSE(atlas);
    EXPECT_FALSE(LoadManager::GetSpriteWithName("load1"));
    EXPECT_TRUE(log.Contains("<color = red> 找不到资源 load1</color>"));
}

TEST_F(LoadManagerTest, SpriteLookupTakesTheFirstAtlasThatHasTheName) {
    // Builds an atlas in memory around one sprite of a single triangle. The pixels per unit act as
    // a tag that tells which atlas a sprite came from.
    auto atlas = [](const std::string& name, float ppu) {
        SpritePayload p;
        p.rect = {0, 0, 2, 2};
        p.pivot = {1, 1};
        p.pixelsPerUnit = ppu;
        p.boundsExtents = {1, 1};
        p.vertices = {{-1, -1}, {1, -1}, {1, 1}};
        p.uv = {{0, 0}, {1, 0}, {1, 1}};
        p.triangles = {0, 1, 2};
        BundleWriter w;
        EXPECT_TRUE(w.AddSprite(name, p));
        return std::make_shared<SpriteAtlas>(AssetBundle::LoadFromMemory(*w.ToMemory()));
    };
    // The null in front must be skipped. The name "a" is in two atlases and the earlier one wins,
    // while "b" is found by searching on to the last.
    LoadManager::ListAtlas = {nullptr, atlas("a", 1), atlas("a", 2), atlas("b", 3)};
    ASSERT_TRUE(LoadManager::GetSpriteWithName("a"));
    EXPECT_EQ(LoadManager::GetSpriteWithName("a")->pixelsPerUnit(), 1);
    EXPECT_EQ(LoadManager::GetSpriteWithName("b")->pixelsPerUnit(), 3);
}

TEST(LoadManagerConvert, DifficultyLevelsAndLikeCounts) {
    // Each number is the highest block count of its level: 100 is still level 1 and 101 is level
    // 2. Above the last threshold the level is one more than the list's size, as 601 gives 4.
    LoadManager::ListDifficult = {100, 300, 600};
    for (auto [blocks, level] :
         {std::pair{50, 1}, {100, 1}, {101, 2}, {300, 2}, {600, 3}, {601, 4}})
        EXPECT_EQ(LoadManager::ConvertDifficultWithBlocks(blocks), level) << blocks;
    // With no threshold to pass, the level is 1. Clearing also leaves nothing of this test in the
    // static list, as no fixture resets it here.
    LoadManager::ListDifficult.clear();
    EXPECT_EQ(LoadManager::ConvertDifficultWithBlocks(5), 1);

    // The unit is picked before rounding: 999999 is under a million, so it becomes 999.999 and
    // prints as 1000.00k. Below 1000, and again at 1000000000, the plain number is printed.
    for (auto [like, text] : {std::pair<long long, const char*>{-5, "-5"},
                              {999, "999"},
                              {1000, "1.00k"},
                              {1500, "1.50k"},
                              {999999, "1000.00k"},
                              {1000000, "1.00m"},
                              {2250000, "2.25m"},
                              {1000000000, "1000000000"}})
        EXPECT_EQ(LoadManager::ConvertLike(like), text) << like;
}
