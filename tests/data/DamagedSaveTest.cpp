// Damaged player data: what each damage keeps, what it sets aside, and what is rebuilt.
#include <gtest/gtest.h>

#include <random>

#include "data/DataManager.h"
#include "data/LocalFileManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "framework/CWSaveKey.h"
#include "tests/data/DataTestSupport.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Pictures of the built-in catalogue, which knows their region counts.
std::vector<CGraphDataPtr> Pictures() {
    // Takes the first three pictures with a known region count, since the expected progress is the
    // number of filled regions divided by that count. The order is the catalogue's, so the same
    // pictures come back in each test.
    std::vector<CGraphDataPtr> out;
    for (auto& e : DataManager::CData->ListAllData)
        if (e->blockCount > 0 && out.size() < 3) out.push_back(e);
    return out;
}

// The percent is put in as raw JSON text, so that a case can pass a number out of range or a
// quoted string.
std::string Record(const std::string& id, const std::string& percent) {
    return R"({"GraphID":")" + id + R"(","AdsGet":false,"CompletePercent":)" + percent +
           R"(,"PlayTime":5,"LikeFlag":true,"completionTimestamp":0})";
}

// Joins the records as they are, without checking them, so damaged text reaches the stored list
// unchanged.
std::string List(const std::vector<std::string>& records) {
    std::string list;
    for (auto& r : records) list += (list.empty() ? "" : ",") + r;
    return R"({"ListGraphData":[)" + list + "]}";
}

// Ids in list order. The order matters, because a rebuilt record goes to the head of the list
// while one that was read keeps its place.
std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (auto& g : DataManager::data->ListGraphData) ids.push_back(g->GraphID);
    return ids;
}

// Consecutive region ids: Fills(10, 2) gives 10 and 11.
std::vector<int> Fills(int first, int count) {
    std::vector<int> fills;
    for (int i = 0; i < count; ++i) fills.push_back(first + i);
    return fills;
}

// A stored progress list in the current layout, and fill files beside it.
void StoreProgress(DataHarness& h, const std::string& list,
                   const std::vector<std::pair<std::string, std::vector<int>>>& fills) {
    h.prefs().SetString("s", list);
    // Marks the list as already migrated, so the next start reads it as it stands instead of
    // converting an older layout.
    h.prefs().SetInt("Data_Migrated_V2", 1);
    for (auto& [id, blocks] : fills)
        ASSERT_TRUE(LocalFileManager::SavePaintingProgress(id, blocks));
}

}  // namespace

// One damaged record costs only itself; a record left out comes back from its fill file.
TEST(DamagedSave, ProgressListIsReadRecordByRecord) {
    struct Case {
        const char* what;
        // The stored list of the pictures a, b and c (placeholders for catalogue ids).
        std::function<std::string(const std::string&, const std::string&, const std::string&)> list;
        bool bKept;  // b's record read (with the value noted), rather than rebuilt
    } cases[] = {
        {"a record cut short",
         [](auto& a, auto& b, auto& c) {
             // This record stops at fal, with no closing brace, and the comma and c's record
             // follow directly. The reader has to find the start of c by itself.
             return List({Record(a, "0.5"), R"({"GraphID":")" + b + R"(","AdsGet":fal)",
                          Record(c, "0.25")});
         },
         false},
        {"a CompletePercent of 1e999",
         [](auto& a, auto& b, auto& c) {
             // 1e999 is beyond the range of a double, which costs the whole record of b, not just
             // its one value.
             return List({Record(a, "0.5"), Record(b, "1e999"), Record(c, "0.25")});
         },
         false},
        {"a value of another type, and an element that is no record",
         [](auto& a, auto& b, auto& c) {
             // Two damages at once: a plain string between the records is skipped, and b's percent
             // is a string, so that one value falls to its default while the rest of b is kept.
             return List({Record(a, "0.5"), "\"oops\"", Record(b, "\"x\""), Record(c, "0.25")});
         },
         true},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataHarness h;
        auto pictures = Pictures();
        ASSERT_EQ(pictures.size(), 3u);
        const std::string &a = pictures[0]->GraphID, &b = pictures[1]->GraphID,
                          &cc = pictures[2]->GraphID;
        const std::string stored = c.list(a, b, cc);
        // Only a and b get fill files. What is later found for c can therefore come only from its
        // record in the damaged list.
        StoreProgress(h, stored, {{a, Fills(0, 2)}, {b, Fills(0, 3)}});
        // The capture starts before the restart, because the messages are written while the stored
        // list is loaded.
        LogCapture log;
        h.RestartGame();

        // A missing copy reads as an empty text here, so it shows as a failed comparison and does
        // not break off the test.
        EXPECT_EQ(ReadFile(h.dataDir() / "s.corrupt").value_or(""), stored)
            << "the stored list is kept whole before it is written again";
        EXPECT_TRUE(log.Contains("stored \"s\": ")) << ::testing::PrintToString(log.Lines());
        auto ra = DataManager::LoadGraphData(a, false);
        auto rc = DataManager::LoadGraphData(cc, false);
        ASSERT_TRUE(ra && rc);
        // The record of a was read, so its stored 0.5 stands; it is not worked out again from the
        // two regions in its fill file.
        EXPECT_EQ(ra->CompletePercent, 0.5f);
        EXPECT_EQ(ra->PlayTime, 5);
        EXPECT_TRUE(rc->LikeFlag);
        auto rb = DataManager::LoadGraphData(b, true);
        ASSERT_TRUE(rb) << "b is read or rebuilt";
        EXPECT_EQ(rb->ListBlock, Fills(0, 3)) << "its fill file is untouched";
        if (c.bKept) {
            EXPECT_EQ(Ids(), (std::vector<std::string>{a, b, cc}));
            EXPECT_TRUE(rb->LikeFlag);
            // A record that was read is not corrected from its fill file: b has three filled
            // regions, but its percent stays at the default.
            EXPECT_EQ(rb->CompletePercent, 0.0f);
            EXPECT_TRUE(log.Contains("\"CompletePercent\" (\"x\") takes its default 0"));
            // Elements are counted from 0, so the stray string behind a is record 1.
            EXPECT_TRUE(log.Contains("record 1 (\"oops\") does not read"));
        } else {
            EXPECT_EQ(Ids(), (std::vector<std::string>{b, a, cc})) << "rebuilt at the head";
            // A rebuilt record gets its progress from the fill file: three regions filled out of
            // the picture's count, so 0.05 for a picture of 60.
            EXPECT_FLOAT_EQ(rb->CompletePercent, 3.0f / pictures[1]->blockCount);
            EXPECT_TRUE(log.Contains("rebuilt from its fill file"));
            EXPECT_NE(h.prefs().GetString("s").find(b), std::string::npos) << "saved at once";
        }
    }
}

// A list that cannot be read at all gives way to the old list kept by the migration; the fill
// files, newer than that list, decide the progress; pictures it does not know come back too.
TEST(DamagedSave, AnUnreadableListFallsBackToTheMigrationBackup) {
    // Four ways to yield no record at all: a list that is a number, a root that is an array, a
    // root that is a string, and a text that ends right after the opening bracket.
    for (const char* stored :
         {R"({"ListGraphData":5})", "[1,2]", "\"text\"", R"({"ListGraphData":[)"}) {
        SCOPED_TRACE(stored);
        DataHarness h;
        auto pictures = Pictures();
        // The references stay valid over the restart because the pictures vector keeps its
        // pointers to the entries.
        const std::string &a = pictures[0]->GraphID, &b = pictures[1]->GraphID,
                          &c = pictures[2]->GraphID;
        // The backup has the older layout, with the filled regions inside each record. For b, the
        // closing brace of a normal record is cut off so that the ListBlock field can be added.
        // The picture c is left out on purpose.
        const std::string backup =
            R"({"ListGraphData":[{"GraphID":")" + a +
            R"(","AdsGet":true,"CompletePercent":0.01,"PlayTime":3,"LikeFlag":true,)"
            R"("completionTimestamp":0,"ListBlock":[0]},)" +
            Record(b, "0.75").substr(0, Record(b, "0.75").size() - 1) + R"(,"ListBlock":[]}]})";
        h.prefs().SetString("bak_savedata", backup);
        // The three pictures cover the three outcomes: a is in the backup and has a newer fill
        // file, b is only in the backup, and c has only a fill file.
        StoreProgress(h, stored, {{a, Fills(0, 4)}, {c, Fills(10, 2)}});
        LogCapture log;
        h.RestartGame();

        EXPECT_EQ(ReadFile(h.dataDir() / "s.corrupt").value_or(""), stored);
        EXPECT_TRUE(log.Contains("stored \"s\" is unreadable"));
        EXPECT_TRUE(log.Contains("taken from \"bak_savedata\""));
        // The backup's records keep their order, and c, rebuilt from its file, goes in front.
        EXPECT_EQ(Ids(), (std::vector<std::string>{c, a, b}));
        auto ra = DataManager::LoadGraphData(a, false);
        // The four regions of the fill file replace the backup's 0.01.
        EXPECT_FLOAT_EQ(ra->CompletePercent, 4.0f / pictures[0]->blockCount);
        // A fill file holds region ids only, so these two flags can come from nowhere but the
        // backup.
        EXPECT_TRUE(ra->AdsGet && ra->LikeFlag);
        EXPECT_EQ(DataManager::LoadGraphData(b, false)->CompletePercent, 0.75f)
            << "no fill file: the backup's progress stands";
        EXPECT_EQ(h.prefs().GetString("bak_savedata"), backup) << "only ever read";
        EXPECT_NE(h.prefs().GetString("s").find(c), std::string::npos) << "saved at once";
    }

    DataHarness h;
    // The id is copied, because the vector that Pictures returns ends with this statement.
    const std::string a = Pictures()[0]->GraphID;
    StoreProgress(h, "[]", {{a, Fills(0, 1)}});
    LogCapture log;
    h.RestartGame();
    EXPECT_TRUE(log.Contains("no \"bak_savedata\""));
    EXPECT_EQ(Ids(), std::vector<std::string>{a}) << "without a backup the fill files still count";
}

TEST(DamagedSave, AFillFileWithoutItsRecordIsReadBeforeItIsWritten) {
    DataHarness h;
    // A fill file is written for a picture that has no progress record, as when the record was
    // lost.
    ASSERT_TRUE(LocalFileManager::SavePaintingProgress("late", {4, 5}));
    LogCapture log;
    auto record = DataManager::CreateGraphData("late");
    EXPECT_EQ(record->ListBlock, (std::vector<int>{4, 5}));
    EXPECT_TRUE(log.Contains("had no progress record"));
    // One more region on top of the two that were read. If the new record had started empty, this
    // save would leave only 6 in the file, and 4 and 5 would be lost.
    record->AddBlockID(6);
    ASSERT_TRUE(DataManager::SaveSinglePainting(record));
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("late"), (std::vector<int>{4, 5, 6}));
}

// The file's shapes: only a count that matches the file's length reads; anything else is set
// aside before a save can write over it, and the ids read before the damage are kept.
TEST(DamagedSave, FillFilesThatDoNotMatchTheirCountAreSetAside) {
    // Builds a fill file by hand: a count, then the ids, each as four bytes with the lowest first,
    // so 3 becomes 03 00 00 00. The extra bytes at the end form an incomplete last number.
    auto bytes = [](std::vector<std::int32_t> words, size_t extra = 0) {
        std::string out;
        for (auto w : words)
            for (int b = 0; b < 4; ++b) out += static_cast<char>((w >> (8 * b)) & 0xFF);
        return out + std::string(extra, '\x7f');
    };
    // The seed is fixed, so the noise is the same in every run and a failure can be repeated.
    std::mt19937 random(7);
    std::string noise;
    for (int i = 0; i < 1000; ++i) noise += static_cast<char>(random());
    // A file is intact only when the count and the length agree. With count 5 and two ids, both
    // ids are kept; with count 1 and three ids, only the first is. A negative count reads as an
    // empty picture when nothing follows it, but as damage when ids do.
    struct Case {
        const char* what;
        std::string file;
        bool intact;
        std::vector<int> ids;
    } cases[] = {
        {"three ids", bytes({3, 7, 8, 9}), true, {7, 8, 9}},
        {"a count of 0", bytes({0}), true, {}},
        {"a negative count alone", bytes({-2}), true, {}},
        {"shorter than the count", "\x01\x00", false, {}},
        {"ids missing", bytes({5, 7, 8}), false, {7, 8}},
        {"more ids than counted", bytes({1, 7, 8, 9}), false, {7}},
        {"a broken last id", bytes({2, 7}, 3), false, {7}},
        {"a negative count with ids", bytes({-1, 7}), false, {}},
        {"random bytes", noise, false, {}},
    };
    // One harness and one file name serve all cases, so each case has to clean up what the next
    // one would trip over.
    DataHarness h;
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        const fs::path path = LocalFileManager::GetPath("f");
        ASSERT_TRUE(WriteFileAtomic(path, c.file));
        LogCapture log;
        // Starts as the opposite of the expected value, so a loader that does not set it fails the
        // check.
        bool intact = !c.intact;
        auto ids = LocalFileManager::LoadPaintingProgress("f", &intact);
        EXPECT_EQ(intact, c.intact);
        // What ids the noise happens to yield is not laid down; it only has to be reported as
        // damaged and set aside.
        if (c.what != std::string("random bytes")) {
            EXPECT_EQ(ids, c.ids);
        }
        if (c.intact) {
            EXPECT_TRUE(fs::exists(path));
            continue;
        }
        EXPECT_TRUE(log.Contains("Load Error: "));
        EXPECT_FALSE(fs::exists(path));
        // Appending with += extends the file name itself, where / would add a folder level.
        fs::path kept = path;
        kept += ".corrupt";
        EXPECT_EQ(ReadFile(kept).value_or(""), c.file);
        ASSERT_TRUE(LocalFileManager::SavePaintingProgress("f", {1}));
        EXPECT_EQ(ReadFile(kept).value_or(""), c.file) << "the next save leaves the copy be";
        // Frees the name for the next case, which expects to find its own bytes there.
        fs::remove(kept);
    }
}

// Every value of "gd" that takes its default is named; the text it came from is kept.
TEST(DamagedSave, PlayerRecordValuesThatDoNotReadAreNamedAndKept) {
    // A well-formed id. After the restart it shows whether the player is still the same one.
    const std::string uuid = "5f0c9d43-1b2e-4c3a-9d8e-7f6a5b4c3d2e";
    // A number as UUID costs the identity but not the token count. A token count of 1e20 does not
    // fit an int and becomes 150 as a plain field, or 0 when it stands in the older key and value
    // lists. A wrong element in a list drops only that element. A root that is no object loses the
    // whole record, the identity with it.
    struct Case {
        std::string gd;
        const char* logged;
        bool sameId;
        int token;
    } cases[] = {
        {R"({"UUID":12345,"Token":90})", "\"UUID\" (12345) takes its default \"\"", false, 90},
        {R"({"UUID":")" + uuid + R"(","Token":1e20})", "\"Token\" (1e+20) takes its default 150",
         true, 150},
        {R"({"UUID":")" + uuid +
             R"(","Int_Keys":["Token","HintCount"],"Int_Values":[1e20,4],)"
             R"("Bool_Keys":["RestoreFromVersion13"],"Bool_Values":[true]})",
         "\"Token\" (1e+20) takes its default 0", true, 0},
        {R"({"UUID":")" + uuid + R"(","ListThemeBuyRecord":["t1",7]})",
         "\"ListThemeBuyRecord\"[1] (7) is left out", true, 150},
        {"[1,2]", "stored \"gd\" is unreadable", false, 150},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.gd);
        DataHarness h;
        h.prefs().SetString("gd", c.gd);
        LogCapture log;
        h.RestartGame();
        EXPECT_TRUE(log.Contains(c.logged)) << ::testing::PrintToString(log.Lines());
        // One bad value is enough to have the whole original text put aside.
        EXPECT_EQ(ReadFile(h.dataDir() / "gd.corrupt").value_or(""), c.gd);
        EXPECT_EQ(DataManager::GetGuid() == uuid, c.sameId);
        EXPECT_EQ(DataManager::GetKeyValue<int>(CWSaveKey::Key_Token), c.token);
    }

    // A number stored where a record's text belongs is unreadable data too.
    DataHarness h;
    // Here the keys hold a number type, not text. The copies set aside contain the number written
    // as text, 5 and 0.5.
    h.prefs().SetInt("gd", 5);
    h.prefs().SetFloat("s", 0.5f);
    h.prefs().SetInt("Data_Migrated_V2", 1);
    LogCapture log;
    h.RestartGame();
    EXPECT_EQ(ReadFile(h.dataDir() / "gd.corrupt").value_or(""), "5");
    EXPECT_EQ(ReadFile(h.dataDir() / "s.corrupt").value_or(""), "0.5");
    EXPECT_TRUE(log.Contains("stored \"s\" is unreadable"));
}

// A damaged database gives way to the copy of the last clean start, and the fill files of
// pictures begun since then bring their records back.
TEST(DamagedSave, AnUnreadableDatabaseIsRestoredFromItsLastGoodCopy) {
    DataHarness h;
    auto pictures = Pictures();
    const std::string &a = pictures[0]->GraphID, &b = pictures[1]->GraphID;
    DataManager::SetToken(77);
    DataManager::AddRecord_Login();
    auto ra = DataManager::CreateGraphData(a);
    ra->ListBlock = Fills(0, 2);
    ASSERT_TRUE(DataManager::SaveSinglePainting(ra));
    // The id and the achievements are noted while the database is still good, to compare them
    // after the restore.
    const std::string uuid = DataManager::GetGuid();
    const std::string achievements = h.prefs().GetString("achievement");
    h.RestartGame();  // a clean start: the copy is taken
    const fs::path copy = h.dataDir() / "settings.sqlite.bak";
    ASSERT_TRUE(fs::exists(copy));

    // Begun after the copy: only its fill file knows it.
    DataManager::CreateGraphData(b);
    ASSERT_TRUE(LocalFileManager::SavePaintingProgress(b, Fills(0, 3)));
    LogCapture log;
    // The damage is done from within the restart, so it is what the new start finds in place of
    // the database.
    h.RestartGame([&] {
        ASSERT_TRUE(WriteFileAtomic(h.dataDir() / "settings.sqlite", std::string(8192, 'x')));
    });
    EXPECT_TRUE(log.Contains("restored")) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(fs::exists(h.dataDir() / "settings.sqlite.corrupt"));
    EXPECT_EQ(DataManager::GetGuid(), uuid) << "the same player";
    EXPECT_EQ(DataManager::GetToken(), 77);
    EXPECT_EQ(h.prefs().GetString("achievement"), achievements);
    // The record of a comes from the copy, while b, begun later, is rebuilt from its fill file and
    // goes to the head.
    EXPECT_EQ(Ids(), (std::vector<std::string>{b, a}));
    EXPECT_FLOAT_EQ(DataManager::LoadGraphData(b, false)->CompletePercent,
                    3.0f / pictures[1]->blockCount);

    // A start that sets something aside leaves the copy as it was.
    const auto before = ReadFile(copy).value();
    // One unreadable player record is enough to make this start not a clean one. Taking a copy now
    // would replace the last good state with a damaged one.
    h.prefs().SetString("gd", "{broken");
    h.RestartGame();
    EXPECT_EQ(ReadFile(copy).value(), before);
}
