/*
 * Covers how painting progress is stored and when it is saved. LocalFileManager keeps a picture's
 * block ids in a binary paint_<id>.bin, DataManager holds the shared records, and AutoSaveManager
 * ties them together by writing the fill file first and the record list after it. Saves come from
 * a delay after the first change, a pause, a switch of picture or the destruction of the saver.
 * Several tests make the atomic write fail, to show that older data stays in place and the unsaved
 * state is tried again.
 */
#include <gtest/gtest.h>

#include "data/AutoSaveManager.h"
#include "data/DataManager.h"
#include "data/LocalFileManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "tests/data/DataTestSupport.h"

using namespace engine;

namespace {
// The loop variable is unsigned so that bytes from 0x80 up give an index of 0 to 15; a signed char
// could shift to a negative one. Byte 0xa1 becomes "a1".
std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}
// Reverse of Hex, two digits to a byte. Writing the bound as i + 1 < size keeps an empty string
// from underflowing and drops an odd last digit.
std::string Bytes(const std::string& hex) {
    std::string out;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return out;
}
}  // namespace

TEST(FillFiles, LayoutAndDecodingRules) {
    DataHarness h;
    ASSERT_TRUE(LocalFileManager::SavePaintingProgress("pic_1", {100001, 7, -2}));
    auto path = h.dataDir() / "paint_pic_1.bin";
    EXPECT_EQ(LocalFileManager::GetPath("pic_1"), path);
    // A 32-bit count comes first, then the ids, all little-endian: 3 is 03000000, 100001 is
    // 0x186a1 and so a1860100, and -2 is feffffff in two's complement.
    EXPECT_EQ(Hex(ReadFile(path).value()), "03000000a186010007000000feffffff");
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("pic_1"), (std::vector<int>{100001, 7, -2}));

    // The number of ids read is limited by the bytes present. In the last row the count says
    // 0x7fffffff, but the file has 12 bytes, and (12 - 4) / 4 leaves 2 ids.
    struct Case {
        const char* hex;
        std::vector<int> ids;
    } cases[] = {
        {"", {}},  // shorter than its count
        {"0100", {}},
        {"00000000", {}},                      // count 0
        {"ffffffff05000000", {}},              // negative count
        {"0500000001000000", {1}},             // count beyond the file: only what it holds
        {"ffffff7f0100000002000000", {1, 2}},  // a huge count is bounded by the file's size
    };
    LogCapture log;
    for (auto& c : cases) {
        ASSERT_TRUE(WriteFileAtomic(h.dataDir() / "paint_x.bin", Bytes(c.hex)));
        EXPECT_EQ(LocalFileManager::LoadPaintingProgress("x"), c.ids) << c.hex;
    }
    // Checked once after the loop, so it shows that at least one of the malformed files was
    // logged, not which one.
    EXPECT_TRUE(log.Contains("Load Error: "));

    // Saving nothing reports success although no write takes place, so true does not mean that the
    // file now matches the list passed in.
    EXPECT_TRUE(LocalFileManager::SavePaintingProgress("pic_1", {}));
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("pic_1").size(), 3u)
        << "an empty list leaves the file alone";
    // A picture without a file loads as an empty list, the same result as a damaged file gives.
    EXPECT_TRUE(LocalFileManager::LoadPaintingProgress("never").empty());
    LocalFileManager::DeletePaintingProgress("pic_1");
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_TRUE(log.Contains("已删除进度文件: "));
}

TEST(FillFiles, DeletingAllGoesOnPastAFileThatCannotBeDeleted) {
    DataHarness h;
    ASSERT_TRUE(LocalFileManager::SavePaintingProgress("a", {1}));
    ASSERT_TRUE(LocalFileManager::SavePaintingProgress("b", {2}));
    // A directory whose name fits the paint_*.bin pattern. Since it is not empty, a plain remove
    // fails on it, which gives a delete error without changing file permissions.
    std::filesystem::create_directories(h.dataDir() / "paint_stuck.bin" / "inside");
    ASSERT_TRUE(WriteFileAtomic(h.dataDir() / "keep.bin", "x"));
    LogCapture log;
    ASSERT_NO_THROW(LocalFileManager::DeleteAllPaintings());
    EXPECT_FALSE(std::filesystem::exists(LocalFileManager::GetPath("a")));
    EXPECT_FALSE(std::filesystem::exists(LocalFileManager::GetPath("b")));
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "keep.bin"));
    EXPECT_TRUE(log.Contains("批量删除失败: "));
    EXPECT_FALSE(log.Contains("已删除所有")) << "a partial delete is not reported as done";

    // With the obstacle gone the second call has nothing left to do. Its count of 0 confirms that
    // the first call had already removed both real files.
    std::filesystem::remove_all(h.dataDir() / "paint_stuck.bin");
    log.Clear();
    LocalFileManager::DeleteAllPaintings();
    EXPECT_TRUE(log.Contains("已删除所有 paint_*.bin 文件，共 0 个"));
}

TEST(FillFiles, IdsThatCannotNameAFileAreRefused) {
    DataHarness h;
    LogCapture log;
    EXPECT_FALSE(LocalFileManager::SavePaintingProgress("../escape", {1}));
    // An empty path is how GetPath reports an id it refuses; a slash would otherwise lead into
    // another directory.
    EXPECT_TRUE(LocalFileManager::GetPath("a/b").empty());
    EXPECT_FALSE(std::filesystem::exists(h.dataDir().parent_path() / "paint_..bin"));
    EXPECT_FALSE(log.Lines().empty());
}

TEST(ProgressList, RecordsAndTheirOperations) {
    DataHarness h;
    auto a = DataManager::CreateGraphData("a");
    auto b = DataManager::CreateGraphData("b");
    EXPECT_EQ(DataManager::data->ListGraphData.front(), b) << "new records go to the head";
    DataManager::SortToHead(a);
    EXPECT_EQ(DataManager::data->ListGraphData.front(), a);
    EXPECT_EQ(DataManager::LoadGraphData("b", false), b) << "records are shared, not copied";

    // A repeated id is dropped and the first position kept, so the list is in fill order: 5, 3, 5
    // gives 5, 3.
    a->AddBlockID(5);
    a->AddBlockID(3);
    a->AddBlockID(5);
    EXPECT_EQ(a->ListBlock, (std::vector<int>{5, 3}));
    a->CompletePercent = 1;
    a->RecordCompleteData();
    auto first = a->completionTimestamp;
    EXPECT_EQ(first, h.wall().UnixNow());
    // The clock has to move before the second call, or an overwritten time would equal the first
    // one and go unnoticed.
    h.wall().Advance(100);
    a->RecordCompleteData();
    EXPECT_EQ(a->completionTimestamp, first) << "a completion time is never overwritten";

    SavaData list;
    auto x1 = std::make_shared<GraphData>(), x2 = std::make_shared<GraphData>(),
         y = std::make_shared<GraphData>(), x3 = std::make_shared<GraphData>();
    x1->GraphID = x2->GraphID = x3->GraphID = "x";
    y->GraphID = "y";
    list.ListGraphData = {x1, y, x2};
    // AddGraph replaces by id: both older "x" records go, not just the first, and the new one is
    // appended, turning x1, y, x2 into y, x3. CreateGraphData, by contrast, puts its record at the
    // head.
    list.AddGraph(x3);
    ASSERT_EQ(list.ListGraphData.size(), 2u);
    EXPECT_EQ(list.ListGraphData.back(), x3);

    // Saved first so that a fill file exists for the delete to remove; otherwise the last check
    // would pass without proving anything.
    ASSERT_TRUE(DataManager::SaveSinglePainting(a));
    std::vector<std::string> deleted;
    int listener =
        DataManager::AddOnDeleteChanged([&](const std::string& id) { deleted.push_back(id); });
    // Deleting resets the shared record in place, so the pointer a sees the cleared fields. The
    // listener hears of "a" but not of an id that has no record, and it is removed here because it
    // holds a reference to a local vector.
    DataManager::DeleteGraphData("a", false);
    DataManager::DeleteGraphData("unknown", false);
    DataManager::RemoveOnDeleteChanged(listener);
    EXPECT_EQ(deleted, (std::vector<std::string>{"a"}));
    EXPECT_TRUE(a->ListBlock.empty());
    EXPECT_EQ(a->CompletePercent, 0);
    EXPECT_EQ(a->completionTimestamp, first) << "a reset keeps the completion time";
    EXPECT_FALSE(std::filesystem::exists(LocalFileManager::GetPath("a")));
}

// Members are built in the order they are declared, and that order matters: the harness must stand
// before the component, the record and the path are asked for. The saver starts with no picture,
// so each test sets one itself.
class AutoSave : public ::testing::Test {
  protected:
    DataHarness h{0.0625};  // exact in binary, so 48 frames are exactly 3 s
    AutoSaveManager* saver = GameObject::Create("AutoSaveManager")->AddComponent<AutoSaveManager>();
    GraphDataPtr record = DataManager::CreateGraphData("pic");
    std::filesystem::path file = LocalFileManager::GetPath("pic");

    // The record is changed before the saver is marked, so whichever save follows already finds
    // the new id in the list.
    void Fill(int id) {
        record->AddBlockID(id);
        saver->MarkDirty();
    }
};

TEST_F(AutoSave, TenFillsInOneSecondGiveOneSaveThreeSecondsAfterTheFirst) {
    saver->SetCurrentPainting(record);
    h.Step();
    // Fills fall on frames 0 to 9. The wait counts from the first and later ones do not extend it,
    // so the save is due at frame 48: 10 here, 37 below, then 1 more. A wait restarted by each
    // fill would end at frame 57.
    for (int i = 0; i < 10; ++i) {
        Fill(i);
        h.Step();
    }
    EXPECT_FALSE(std::filesystem::exists(file));
    h.Step(37);  // 47 frames after the first fill
    EXPECT_FALSE(std::filesystem::exists(file));
    LogCapture log;
    h.Step(1);
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("pic").size(), 10u);
    EXPECT_EQ(log.Count("<color=#00FF00>[AutoSave]</color>"), 1);
    // 50 frames are more than the 48 of one full delay, so a save that repeated itself would show
    // up in the count.
    h.Step(50);
    EXPECT_EQ(log.Count("<color=#00FF00>[AutoSave]</color>"), 1) << "clean: nothing more is saved";
}

TEST_F(AutoSave, PauseDestroyAndSwitchingPicturesSave) {
    saver->SetCurrentPainting(record);
    h.engine().SetApplicationPaused(true);
    EXPECT_FALSE(std::filesystem::exists(file)) << "a pause while clean writes nothing";
    Fill(1);
    h.engine().SetApplicationPaused(true);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("pic"), (std::vector<int>{1}));

    Fill(2);
    auto other = DataManager::CreateGraphData("other");
    // The switch saves the picture being left before it takes the new one, without waiting for the
    // delay, and leaves the saver clean.
    saver->SetCurrentPainting(other);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("pic"), (std::vector<int>{1, 2}));
    EXPECT_FALSE(saver->IsDirty());

    other->AddBlockID(9);
    saver->MarkDirty();
    // The change to "other" is still waiting at this point, so its file can come only from the
    // save made on destruction. The saver pointer must not be used after this.
    Destroy(saver->gameObject());
    h.Step();
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("other"), (std::vector<int>{9}));
}

TEST_F(AutoSave, AFailedWriteKeepsThePreviousFillFileAndRecords) {
    saver->SetCurrentPainting(record);
    Fill(1);
    record->CompletePercent = 0.1f;
    // Saves without the delay and sets the baseline: a file holding 1 and a stored list with 0.1,
    // which the failed save below must leave as they are.
    saver->PerformSaveImmediate();
    std::string savedList = h.prefs().GetString("s");
    Fill(2);
    record->CompletePercent = 0.2f;
    // The fault hits just the fill file. An unchanged list under "s" therefore shows that the
    // records were held back on purpose: a percent stored ahead of its blocks would disagree with
    // them after a restart.
    SetAtomicWriteFaultForTests(
        [](const std::filesystem::path& p) { return p.filename() == "paint_pic.bin"; });
    LogCapture log;
    saver->PerformSaveImmediate();
    SetAtomicWriteFaultForTests(nullptr);
    EXPECT_TRUE(log.Contains("Save Error: "));
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("pic"), (std::vector<int>{1}));
    EXPECT_EQ(h.prefs().GetString("s"), savedList) << "the records wait for their fill file";
    EXPECT_TRUE(saver->IsDirty()) << "the save is tried again";
    // Slightly more than the 3 s delay, enough for the retry to run without a new MarkDirty.
    h.StepSeconds(3.1);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("pic"), (std::vector<int>{1, 2}));
}

TEST_F(AutoSave, APictureLeftAfterAFailedSaveStaysPendingUntilASaveSucceeds) {
    saver->SetCurrentPainting(record);
    Fill(1);
    SetAtomicWriteFaultForTests(
        [](const std::filesystem::path& p) { return p.filename() == "paint_pic.bin"; });
    auto other = DataManager::CreateGraphData("other");
    saver->SetCurrentPainting(other);
    EXPECT_FALSE(std::filesystem::exists(file));
    // No file was ever written for "pic", so a load from disk would give an empty list. Getting 1
    // back means that the waiting record is used as it is in memory.
    EXPECT_EQ(DataManager::LoadGraphData("pic", true)->ListBlock, (std::vector<int>{1}))
        << "its unsaved fills are not replaced by the older file";
    h.StepSeconds(3.1);  // still failing: tried again, kept
    SetAtomicWriteFaultForTests(nullptr);
    // The current picture "other" has no changes, so this save happens for the picture left
    // behind: a pause writes the waiting ones too.
    h.engine().SetApplicationPaused(true);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("pic"), (std::vector<int>{1}));

    // A picture opened again while it waits takes its unsaved state back.
    saver->SetCurrentPainting(record);
    Fill(2);
    SetAtomicWriteFaultForTests(
        [](const std::filesystem::path& p) { return p.filename() == "paint_pic.bin"; });
    saver->SetCurrentPainting(other);
    // Coming back to "pic" must mark the saver dirty again without a new fill; otherwise block 2
    // would exist in memory alone.
    saver->SetCurrentPainting(record);
    SetAtomicWriteFaultForTests(nullptr);
    EXPECT_TRUE(saver->IsDirty());
    h.StepSeconds(3.1);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("pic"), (std::vector<int>{1, 2}));
    EXPECT_FALSE(saver->IsDirty());
}
