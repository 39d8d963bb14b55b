/*
 * Checks how a catalogue or a text table is saved to its binary file, loaded back, and taken over
 * from older places. A load looks at the binary file first, then at the JSON file, then at the
 * settings key. Data found in an older place is returned and rewritten as binary, and the older
 * source goes only after that write succeeds. A binary file that does not read ends the search
 * with null and is moved aside. The tests give each place different ids, so that the result shows
 * which one was read.
 */
#include <gtest/gtest.h>

#include "data/ConfigFileManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"
#include "tests/engine/serialization/NrbfBytes.h"

namespace fs = std::filesystem;
using engine::nrbf::test::Bytes;

namespace {

// The entries are shared, not copied: the list under New holds the same pointers as ListAllData.
// An entry is filed under New while its own ListCategory says food.
MainGraphData Catalogue(std::initializer_list<const char*> ids) {
    MainGraphData d;
    for (const char* id : ids) {
        auto e = std::make_shared<CGraphData>();
        e->GraphID = id;
        e->ListCategory = {GraphCategory::food};
        d.ListAllData.push_back(e);
    }
    d.DictGraph[GraphCategory::New] = d.ListAllData;
    return d;
}

std::vector<std::string> Ids(const MainGraphData& d) {
    std::vector<std::string> ids;
    for (auto& e : d.ListAllData) ids.push_back(e->GraphID);
    return ids;
}

// The order of the members matters. The harness has to exist before the paths are worked out,
// because they lie in its data folder, and members are initialised in the order they are declared.
struct TableFiles : ::testing::Test {
    engine::test::Harness h;
    engine::LogCapture log;
    const std::string name = ConfigFileManager::CatalogueConfigName();
    fs::path bin = ConfigFileManager::BinaryPath(name);
    fs::path json = ConfigFileManager::JsonPath(name);
    engine::Settings& prefs() { return h.engine().Prefs(); }
    // A failed ASSERT leaves only this helper; the calling test is marked as failed but runs on.
    static void Put(const fs::path& p, const std::string& text) {
        ASSERT_TRUE(engine::WriteFileAtomic(p, text));
    }
};

}  // namespace

TEST_F(TableFiles, FileNamesFollowTheConfigurationName) {
    EXPECT_EQ(bin, h.dataDir() / "MainGraphData.json.bin");
    EXPECT_EQ(json, h.dataDir() / "MainGraphData.json.json");
    EXPECT_EQ(ConfigFileManager::BinaryPath("theme.json"), h.dataDir() / "theme.json.bin");
}

TEST_F(TableFiles, BinaryFileWinsOverTheOlderJson) {
    ASSERT_TRUE(ConfigFileManager::SaveCatalogue(name, Catalogue({"bin1", "bin2"})));
    Put(json, Catalogue({"old"}).ToJson().dump());
    prefs().SetString("c", Catalogue({"key"}).ToJson().dump());

    auto loaded = ConfigFileManager::LoadCatalogue(name, "c");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Ids(*loaded), (std::vector<std::string>{"bin1", "bin2"}));
    EXPECT_TRUE(log.Contains("从二进制路径读取 " + bin.string()));
    EXPECT_TRUE(fs::exists(json)) << "the older file stays";
    EXPECT_TRUE(prefs().HasKey("c"));
}

TEST_F(TableFiles, DamagedBinaryGivesNullAndIsKeptAside) {
    ASSERT_TRUE(ConfigFileManager::SaveCatalogue(name, Catalogue({"a"})));
    // The whole file is kept in memory, so that the same half can be written now and compared with
    // the copy set aside later.
    std::string bytes = *engine::ReadFile(bin);
    Put(bin, bytes.substr(0, bytes.size() / 2));
    Put(json, Catalogue({"old"}).ToJson().dump());
    prefs().SetString("c", Catalogue({"key"}).ToJson().dump());

    ConfigFileManager::LoadReport report;
    // The JSON file and the key both hold good catalogues here, yet neither stands in for the
    // damaged file: the caller gets null and a report, not stale data.
    EXPECT_FALSE(ConfigFileManager::LoadCatalogue(name, "c", &report));
    EXPECT_TRUE(report.binaryUnreadable);
    EXPECT_TRUE(log.Contains("反序列化文件 " + name + " 失败: "))
        << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(fs::exists(json));
    EXPECT_TRUE(prefs().HasKey("c"));
    EXPECT_FALSE(fs::exists(bin)) << "not left to be overwritten unseen";
    // The copy's name is the full file name with .corrupt added, and its content is byte for byte
    // what was found.
    EXPECT_EQ(engine::ReadFile(bin.string() + ".corrupt"), bytes.substr(0, bytes.size() / 2));

    // A text table in the catalogue's file is no catalogue either.
    Put(bin, Bytes().Header().String(1, "{}").End().b);
    EXPECT_FALSE(ConfigFileManager::LoadCatalogue(name, "c", &report));
    EXPECT_TRUE(report.binaryUnreadable);
}

TEST_F(TableFiles, OlderJsonFileMovesIntoTheBinaryFile) {
    Put(json, Catalogue({"j1", "j2"}).ToJson().dump());
    ConfigFileManager::LoadReport report;
    auto loaded = ConfigFileManager::LoadCatalogue(name, "c", &report);
    ASSERT_TRUE(loaded);
    EXPECT_FALSE(report.binaryUnreadable);
    EXPECT_EQ(Ids(*loaded), (std::vector<std::string>{"j1", "j2"}));
    EXPECT_TRUE(log.Contains("检测到旧版 JSON 文件，正在迁移到二进制..."));
    EXPECT_FALSE(fs::exists(json));
    ASSERT_TRUE(fs::exists(bin));
    // The JSON file is gone and no key was set, so this second load can only come from the binary
    // file.
    EXPECT_EQ(Ids(*ConfigFileManager::LoadCatalogue(name, "c")),
              (std::vector<std::string>{"j1", "j2"}));
}

TEST_F(TableFiles, UnreadableJsonFallsThroughToTheKey) {
    // Unlike a damaged binary file, damaged JSON does not end the search; it is logged and the key
    // is tried next.
    Put(json, "{not json");
    prefs().SetString("c", Catalogue({"k"}).ToJson().dump());
    auto loaded = ConfigFileManager::LoadCatalogue(name, "c");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Ids(*loaded), std::vector<std::string>{"k"});
    EXPECT_TRUE(log.Contains("读取文件 " + name + " 失败: "));
}

TEST_F(TableFiles, OlderKeyMovesIntoTheBinaryFile) {
    prefs().SetString("c", Catalogue({"k1"}).ToJson().dump());
    auto loaded = ConfigFileManager::LoadCatalogue(name, "c");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(Ids(*loaded), std::vector<std::string>{"k1"});
    EXPECT_FALSE(prefs().HasKey("c"));
    EXPECT_FALSE(prefs().Dirty()) << "the removal is flushed";
    EXPECT_TRUE(fs::exists(bin));
    // The restart shows that the removal reached the disk and that the binary file alone now
    // carries the data.
    h.Restart();
    EXPECT_FALSE(h.engine().Prefs().HasKey("c"));
    EXPECT_EQ(Ids(*ConfigFileManager::LoadCatalogue(name, "c")), std::vector<std::string>{"k1"});
}

TEST_F(TableFiles, NothingStoredGivesNull) {
    EXPECT_FALSE(ConfigFileManager::LoadCatalogue(name, "c"));
    EXPECT_FALSE(ConfigFileManager::LoadCatalogue(name, ""));
    // A key that exists but holds an empty text counts as nothing stored.
    prefs().SetString("c", "");
    EXPECT_FALSE(ConfigFileManager::LoadCatalogue(name, "c"));
}

TEST_F(TableFiles, FailedWritesKeepTheOlderSources) {
    // The fault hits paths ending in .bin only, so Put can still write the JSON file below while
    // the move into binary fails.
    engine::SetAtomicWriteFaultForTests([](const fs::path& p) { return p.extension() == ".bin"; });
    EXPECT_FALSE(ConfigFileManager::SaveCatalogue(name, Catalogue({"a"})));
    EXPECT_TRUE(log.Contains("保存二进制文件 " + name + " 失败: "));

    prefs().SetString("c", Catalogue({"k"}).ToJson().dump());
    Put(ConfigFileManager::JsonPath("theme.json"), R"({"t":1})");
    // The data read from an older source is returned even though it could not be moved.
    EXPECT_TRUE(ConfigFileManager::LoadCatalogue(name, "c"));
    EXPECT_TRUE(ConfigFileManager::LoadText("theme.json", "theme"));
    // The fault is set outside the fixture, so it is cleared here and does not reach later tests.
    engine::SetAtomicWriteFaultForTests(nullptr);
    EXPECT_TRUE(prefs().HasKey("c")) << "the key goes only once the binary file is written";
    EXPECT_TRUE(fs::exists(ConfigFileManager::JsonPath("theme.json")));
}

TEST_F(TableFiles, TextTablesAreOneStringStream) {
    const std::string text = R"({"ListTheme":[{"ID":"t1"}]})";
    ASSERT_TRUE(ConfigFileManager::SaveText("theme.json", text));
    const auto bytes = *engine::ReadFile(h.dataDir() / "theme.json.bin");
    // The layout is fixed to the byte: a header, one string record with id 1, and the end mark.
    EXPECT_EQ(bytes, Bytes().Header().String(1, text).End().b);
    EXPECT_EQ(ConfigFileManager::LoadText("theme.json", "theme"), text);

    // Older key: taken when it is JSON, moved into the file; otherwise left alone.
    prefs().SetString("MonthDaily", R"({"ListMonth":[]})");
    EXPECT_EQ(ConfigFileManager::LoadText("MonthDaily.json", "MonthDaily"), R"({"ListMonth":[]})");
    EXPECT_FALSE(prefs().HasKey("MonthDaily"));
    // The key went with the first load, so this one reads the new binary file.
    EXPECT_EQ(ConfigFileManager::LoadText("MonthDaily.json", "MonthDaily"), R"({"ListMonth":[]})");

    prefs().SetString("other", "not json");
    EXPECT_FALSE(ConfigFileManager::LoadText("other.json", "other"));
    EXPECT_TRUE(prefs().HasKey("other"));
    EXPECT_FALSE(fs::exists(h.dataDir() / "other.json.bin"));

    // A catalogue stream where a text is expected, and a text that is not UTF-8.
    ASSERT_TRUE(ConfigFileManager::SaveCatalogue("daily.json", Catalogue({"x"})));
    ConfigFileManager::LoadReport report;
    EXPECT_FALSE(ConfigFileManager::LoadText("daily.json", "", &report));
    EXPECT_TRUE(report.binaryUnreadable);
    // The bytes C0 AF are an overlong form that UTF-8 forbids. The stream around them is well
    // formed, so it is the check of the text that refuses it.
    Put(h.dataDir() / "bad.json.bin", Bytes().Header().String(1, "{\"ID\":\"\xC0\xAF\"}").End().b);
    EXPECT_FALSE(ConfigFileManager::LoadText("bad.json", "", &report));
    EXPECT_TRUE(report.binaryUnreadable);
    EXPECT_TRUE(fs::exists(h.dataDir() / "bad.json.bin.corrupt"));
}

TEST_F(TableFiles, PlainJsonFiles) {
    EXPECT_FALSE(ConfigFileManager::LoadConfig_Json("x", ""));
    ASSERT_TRUE(ConfigFileManager::SaveConfig_Json("x", "[1]"));
    EXPECT_EQ(ConfigFileManager::LoadConfig_Json("x", ""), "[1]");
    EXPECT_TRUE(log.Contains("从新路径读取 " + (h.dataDir() / "x.json").string()));
    ConfigFileManager::DeleteConfig("x");
    EXPECT_FALSE(fs::exists(h.dataDir() / "x.json"));

    prefs().SetString("xk", "[2]");
    // With no x.json left, the value comes from the key, which is then removed.
    EXPECT_EQ(ConfigFileManager::LoadConfig_Json("x", "xk"), "[2]");
    EXPECT_FALSE(prefs().HasKey("xk"));
    // No key is named here, so the text has to come from a file that the load before it left
    // behind.
    EXPECT_EQ(ConfigFileManager::LoadText("x", ""), "[2]") << "moved into the binary file";
}
