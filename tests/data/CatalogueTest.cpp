/*
 * Exercises the catalogue in memory and on disk: merging a delta, grouping by category, appending
 * recommended batches, selecting by completion time and recovering from an unreadable file.
 * DataManager keeps its state in statics, so the tests that use it create a DataHarness first and
 * then change or read that shared state. The last test follows a catalogue through save, restart
 * and reload, then replaces the stored bytes to force the fallback.
 */
#include <gtest/gtest.h>

#include "data/CatalogueStream.h"
#include "data/ConfigFileManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "tests/data/DataTestSupport.h"

using namespace engine;

namespace {
CGraphDataPtr Entry(const std::string& id, std::vector<GraphCategory> categories = {},
                    OperationType op = OperationType::add) {
    auto e = std::make_shared<CGraphData>();
    e->GraphID = id;
    e->ListCategory = std::move(categories);
    e->operationType = op;
    return e;
}
// Keeps order and duplicates, so comparing the result checks both.
std::vector<std::string> Ids(const std::vector<CGraphDataPtr>& list) {
    std::vector<std::string> ids;
    for (auto& e : list) ids.push_back(e->GraphID);
    return ids;
}
}  // namespace

// The delta applies in order. From a, b, dup, dup: the known a changes nothing, gone matches
// nothing, deleting dup removes one of the two, n is added and deleted again, and b is deleted and
// then added at the end. That leaves a, dup, b.
TEST(Catalogue, DeltaMergeRules) {
    DataHarness h;
    auto a = Entry("a", {GraphCategory::animals});
    DataManager::CData->ListAllData = {a, Entry("b"), Entry("dup"), Entry("dup")};
    MainGraphData delta;
    auto again = Entry("a", {GraphCategory::food});
    delta.ListAllData = {again,
                         Entry("gone", {}, OperationType::Delete),
                         Entry("dup", {}, OperationType::Delete),
                         Entry("n", {GraphCategory::birds}),
                         Entry("n", {}, OperationType::Delete),
                         Entry("b", {}, OperationType::Delete),
                         Entry("b", {GraphCategory::travel})};
    DataManager::AddCData(delta);
    auto& list = DataManager::CData->ListAllData;
    EXPECT_EQ(Ids(list), (std::vector<std::string>{"a", "dup", "b"}));
    EXPECT_EQ(list[0], a) << "an id already present keeps its entry";
    EXPECT_EQ(list[0]->ListCategory, std::vector<GraphCategory>{GraphCategory::animals});
    // flag_new marks what the delta brought in, so the kept entry stays unmarked and the re-added
    // b is marked.
    EXPECT_FALSE(list[0]->flag_new);
    EXPECT_EQ(list[2]->ListCategory, std::vector<GraphCategory>{GraphCategory::travel})
        << "delete then add leaves the delta's record at the end";
    EXPECT_TRUE(list[2]->flag_new);
}

TEST(Catalogue, GroupingAndNewMarks) {
    MainGraphData c;
    EXPECT_TRUE(c.DictGraph.empty());
    c.SortData();
    ASSERT_EQ(c.DictGraph.size(), 1u) << "an empty catalogue still has its New group";
    EXPECT_TRUE(c.DictGraph.at(GraphCategory::New).empty());

    // x names food twice and so appears twice in that group. z names New, which already takes in
    // the full list, so it must not appear there a second time.
    auto x = Entry("x", {GraphCategory::food, GraphCategory::animals, GraphCategory::food});
    auto y = Entry("y", {GraphCategory::Processing, GraphCategory::None});
    auto z = Entry("z", {GraphCategory::New});
    x->HasShowNew = x->flag_new = true;
    y->flag_new = true;
    c.ListAllData = {x, y, z};
    c.SortData();
    std::vector<GraphCategory> keys;
    for (auto& [k, v] : c.DictGraph) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<GraphCategory>{GraphCategory::None, GraphCategory::New,
                                                GraphCategory::animals, GraphCategory::food,
                                                GraphCategory::Processing}));
    EXPECT_EQ(Ids(c.DictGraph[GraphCategory::food]), (std::vector<std::string>{"x", "x"}));
    EXPECT_EQ(c.DictGraph[GraphCategory::animals][0], x) << "groups share the entries";
    EXPECT_EQ(Ids(*c.Group(GraphCategory::New)), (std::vector<std::string>{"x", "y", "z"}));
    EXPECT_EQ(c.ListAllData.size(), 3u) << "an entry naming New does not grow the list";
    // SortData drops flag_new from x, which already has HasShowNew, and leaves it on y. SetShowNew
    // then gives y its HasShowNew.
    EXPECT_FALSE(x->flag_new);
    EXPECT_TRUE(x->HasShowNew);
    EXPECT_TRUE(y->flag_new);
    c.SetShowNew();
    EXPECT_TRUE(y->HasShowNew);
}

TEST(Catalogue, RecommendedBatchesAreTakenInOrder) {
    DataHarness h;
    auto batches = std::make_shared<RecommendGraphData>();
    for (const char* id : {"r1", "r2", "r3"}) {
        auto batch = std::make_shared<ListGraphData>();
        batch->AddGraph(Entry(id));
        batches->ListGraph.push_back(batch);
    }
    // The batches come after the built-in catalogue.
    auto expected = Ids(DataManager::CData->ListAllData);
    // Also protects the index first - 1 below, which would wrap around on an empty list.
    ASSERT_FALSE(expected.empty());
    const std::size_t first = expected.size();
    expected.insert(expected.end(), {"r1", "r2", "r3"});
    DataManager::ReplaceRecommendGraphData(batches);
    // Batches count from 0, so with three of them index 3 is one past the end and gives null.
    EXPECT_EQ(DataManager::GetRecommendGraphData(3), nullptr);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(DataManager::AddRecommendGraphToCDTata());
        EXPECT_EQ(DataManager::GetTodayRecommendGraphCount(), i);
    }
    // With the three batches used up, a fourth call reports false, and the comparison below shows
    // that it added nothing.
    EXPECT_FALSE(DataManager::AddRecommendGraphToCDTata());
    EXPECT_EQ(Ids(DataManager::CData->ListAllData), expected);
    EXPECT_FALSE(DataManager::CData->ListAllData[first - 1]->Recommend);
    EXPECT_TRUE(DataManager::CData->ListAllData[first]->Recommend);
    // The catalogue holds the batch's own entry, not a copy.
    EXPECT_EQ(DataManager::CData->ListAllData[first], batches->ListGraph[0]->ListGraph[0]);
}

TEST(Catalogue, CompletedInRangeIncludesBothEndSeconds) {
    DataHarness h;
    TKDateTime start = TKDateTime::Of(2026, 1, 1), end = TKDateTime::Of(2026, 1, 2);
    // Edits the object that CreateGraphData returns and relies on the date query seeing those
    // changes. A percent of 1 means completed.
    auto at = [&](const char* id, std::int64_t unix, float percent = 1) {
        auto g = DataManager::CreateGraphData(id);
        g->CompletePercent = percent;
        g->completionTimestamp = unix;
    };
    std::int64_t s = WallClock::FromLocal(2026, 1, 1), e = WallClock::FromLocal(2026, 1, 2);
    at("before", s - 1);
    at("first", s);
    at("last", e);
    at("after", e + 1);
    // Its time is inside the range, so what keeps it out is the 0.5.
    at("unfinished", s + 5, 0.5f);
    std::vector<std::string> ids;
    for (auto& g : DataManager::GetCompletedGraphsInDateRange(start, end))
        ids.push_back(g->GraphID);
    // The later completion comes first, the reverse of the order in which the two were made.
    EXPECT_EQ(ids, (std::vector<std::string>{"last", "first"}));
}

TEST(Catalogue, UnreadableStoredCatalogueFallsBackAndRefetches) {
    DataHarness h;
    const auto builtin = MainGraphData::FromJson(
        engine::Resources::LoadText("Configure/DefaultVersion").value_or(""));
    ASSERT_TRUE(builtin && !builtin->ListAllData.empty());
    auto entry = Entry("kept");
    DataManager::CData->ListAllData = {entry};
    DataManager::SaveCData();
    DataManager::SaveVersion(100042);
    // This first restart shows that a good file loads, so the fallbacks below can be put down to
    // the replaced bytes.
    h.RestartGame();
    ASSERT_EQ(DataManager::CData->ListAllData.size(), 1u) << "the stored catalogue is read back";
    EXPECT_EQ(DataManager::version, 100042);

    auto file = ConfigFileManager::BinaryPath(ConfigFileManager::CatalogueConfigName());
    MainGraphData notUtf8;
    // The byte FF can't occur in UTF-8. Encode still writes a stream around it, so this case gets
    // past the format and fails on the text of the id.
    notUtf8.ListAllData = {Entry("pic\xFFid")};
    // The garbage bytes are given with their length, 5 + 7 = 12, because a string built from the
    // bare literal would end at its leading zero byte.
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"garbage", std::string("\x00\x01\x00\x00\x00garbage", 12)},
        {"an id that is not UTF-8", CatalogueStream::Encode(notUtf8)},
    };
    for (auto& c : cases) {
        ASSERT_TRUE(WriteFileAtomic(file, c.bytes));
        // The fallback of the round before left the version at 100000. Without setting it again,
        // the version checks below would pass even if nothing had been reset.
        DataManager::SaveVersion(100042);
        // Clears the copy left by an earlier round, so the check below can't be met by an old
        // file. Removing a file that doesn't exist is no error.
        std::filesystem::remove(file.string() + ".corrupt");
        LogCapture log;
        ASSERT_NO_THROW(h.RestartGame()) << c.what;
        EXPECT_EQ(Ids(DataManager::CData->ListAllData), Ids(builtin->ListAllData))
            << c.what << ": the built-in default";
        EXPECT_EQ(DataManager::version, 100000) << c.what << ": so the deltas are fetched again";
        // The reset must reach the saved preferences as well as the value in memory, or the next
        // start would read 100042 again.
        EXPECT_EQ(h.prefs().GetInt("version"), 100000) << c.what;
        EXPECT_EQ(ReadFile(file.string() + ".corrupt"), c.bytes) << c.what << ": set aside";
        EXPECT_TRUE(log.Contains("[FATAL CHECK] data JSON size")) << c.what;
    }
}
