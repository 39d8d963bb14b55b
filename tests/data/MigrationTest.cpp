/*
 * Drives the move of an old save, one JSON list under the key "s" with block ids inside its
 * records, to a layout where the ids live in one fill file per picture. A test clears the marker
 * Data_Migrated_V2, stores an old list and restarts the game, since the move runs at start.
 * Results are then read back from the prefs, the fill files, the loaded records and the captured
 * log. The marker ends the process: while it is absent, the next start tries again.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/LocalFileManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tests/data/DataTestSupport.h"

using namespace engine;

namespace {
// Two adjacent raw strings join into one list. old1 has blocks and so needs a fill file; old2 has
// an empty ListBlock and must get none, yet both count as migrated pictures.
const char* kLegacy =
    R"({"ListGraphData":[{"GraphID":"old1","AdsGet":true,"CompletePercent":0.5,"PlayTime":30,"LikeFlag":true,"completionTimestamp":0,"ListBlock":[3,1,2]},)"
    R"({"GraphID":"old2","AdsGet":false,"CompletePercent":0.0,"PlayTime":0,"LikeFlag":false,"completionTimestamp":0,"ListBlock":[]}]})";
}

TEST(Migration, OldProgressListMovesIntoFillFilesOnce) {
    DataHarness h;
    h.prefs().DeleteKey("Data_Migrated_V2");
    h.prefs().SetString("s", kLegacy);
    LogCapture log;
    h.RestartGame();
    EXPECT_TRUE(log.Contains("检测到旧版本存档，开始迁移..."));
    EXPECT_TRUE(log.Contains("迁移完成！共迁移 2 张图片数据。"));
    EXPECT_EQ(h.prefs().GetInt("Data_Migrated_V2"), 1);
    EXPECT_EQ(h.prefs().GetString("bak_savedata"), kLegacy);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("old1"), (std::vector<int>{3, 1, 2}));
    EXPECT_FALSE(std::filesystem::exists(LocalFileManager::GetPath("old2")));
    // With false the record comes back without its blocks, so an empty ListBlock here shows that
    // the ids left the record for the fill file.
    auto old1 = DataManager::LoadGraphData("old1", false);
    ASSERT_TRUE(old1);
    EXPECT_TRUE(old1->ListBlock.empty());
    EXPECT_EQ(old1->PlayTime, 30) << "play time is the player's and is kept";
    EXPECT_TRUE(old1->LikeFlag);
    EXPECT_EQ(h.prefs().GetString("s").find("ListBlock"), std::string::npos);

    log.Clear();
    h.RestartGame();
    EXPECT_FALSE(log.Contains("开始迁移"));
    EXPECT_EQ(DataManager::GetGraphDataLength(), 2);
}

TEST(Migration, UnreadableOldListIsKeptAndNotMarkedMigrated) {
    DataHarness h;
    h.prefs().DeleteKey("Data_Migrated_V2");
    // The text breaks off inside the array, so no record can be taken from it. Marker and backup
    // must then stay absent, and the raw text is set aside in s.corrupt.
    h.prefs().SetString("s", "{\"ListGraphData\":[");
    h.RestartGame();
    EXPECT_FALSE(h.prefs().HasKey("Data_Migrated_V2"));
    EXPECT_FALSE(h.prefs().HasKey("bak_savedata"));
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "s.corrupt"));
}

TEST(Migration, AFillFileThatCannotBeWrittenIsTriedAgainAtTheNextStart) {
    DataHarness h;
    h.prefs().DeleteKey("Data_Migrated_V2");
    // One record for each outcome: "stuck" has a valid id but its write is made to fail, "../bad"
    // can name no file, and "good" is written although its neighbours are not.
    const char* legacy =
        R"({"ListGraphData":[{"GraphID":"stuck","CompletePercent":0.5,"ListBlock":[1]},)"
        R"({"GraphID":"../bad","CompletePercent":0.5,"ListBlock":[2]},)"
        R"({"GraphID":"good","CompletePercent":0.5,"ListBlock":[4,5]}]})";
    h.prefs().SetString("s", legacy);
    SetAtomicWriteFaultForTests(
        [](const std::filesystem::path& p) { return p.filename() == "paint_stuck.bin"; });
    LogCapture log;
    h.RestartGame();
    // The fault stays set until it is replaced, so it is cleared before the checks and the second
    // start.
    SetAtomicWriteFaultForTests(nullptr);
    EXPECT_FALSE(h.prefs().HasKey("Data_Migrated_V2")) << "the old list stays the source";
    EXPECT_TRUE(log.Contains("stuck")) << "the log names the picture";
    EXPECT_EQ(h.prefs().GetString("bak_savedata"), legacy);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("good"), (std::vector<int>{4, 5}));
    EXPECT_EQ(DataManager::GetGraphDataLength(), 3);

    // The session goes on and saves its list in the new layout; the next start finishes.
    DataManager::LoadGraphData("good", false)->CompletePercent = 0.75f;
    // The saved list now holds 0.75 for "good" while the backup still says 0.5. The second pass
    // must write the missing file for "stuck" without putting old values back over newer ones.
    DataManager::SaveAll();
    h.RestartGame();
    EXPECT_EQ(h.prefs().GetInt("Data_Migrated_V2"), 1)
        << "an id that can name no file does not hold the migration back";
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("stuck"), (std::vector<int>{1}));
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("good"), (std::vector<int>{4, 5}));
    EXPECT_EQ(DataManager::LoadGraphData("good", false)->CompletePercent, 0.75f);
    EXPECT_EQ(h.prefs().GetString("bak_savedata"), legacy);
}

TEST(Migration, ADamagedRecordOfTheOldListCostsOnlyItself) {
    DataHarness h;
    h.prefs().DeleteKey("Data_Migrated_V2");
    const std::string value = "\"CompletePercent\":0.0";
    std::string damaged = kLegacy;
    // find stops at the first match, and old1 holds 0.5, so the change lands in old2, which is
    // record 1 counted from 0. 1e999 is well-formed JSON but too large for a double.
    damaged.replace(damaged.find(value), value.size(), "\"CompletePercent\":1e999");
    h.prefs().SetString("s", damaged);
    LogCapture log;
    h.RestartGame();
    EXPECT_TRUE(log.Contains("stored \"s\": record 1 does not read"));
    EXPECT_EQ(ReadFile(h.dataDir() / "s.corrupt").value_or(""), damaged);
    EXPECT_EQ(h.prefs().GetString("bak_savedata"), damaged) << "the old list, unchanged";
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("old1"), (std::vector<int>{3, 1, 2}));
    ASSERT_EQ(DataManager::GetGraphDataLength(), 1);
    EXPECT_EQ(h.prefs().GetInt("Data_Migrated_V2"), 1);
}
