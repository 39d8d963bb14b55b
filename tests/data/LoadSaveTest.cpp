/*
 * Checks what LoadData makes of stored data that is absent, complete, damaged or out of range, and
 * how settings and edits get back to storage. Several tests put text into the prefs under "gd" for
 * the game data, "s" for the picture records or "tb" for the content table, restart the game and
 * look at the result through DataManager. Others call GameData::FromJson or use a GameData of
 * their own, to test the parsing and the key stores without a restart.
 */
#include <gtest/gtest.h>

#include <regex>

#include "data/DataManager.h"
#include "data/LocalStore.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "framework/CWSaveKey.h"
#include "tests/data/DataTestSupport.h"
#include "tests/data/EconomyTestSupport.h"

using namespace engine;

TEST(LoadData, FirstStartMakesANewPlayer) {
    // The capture has to exist before the harness, whose constructor already runs LoadData and
    // logs the lines looked for below.
    LogCapture log;
    DataHarness h;
    EXPECT_TRUE(log.Contains("LoadDefaultConfig Configure/DefaultVersion"));
    EXPECT_FALSE(log.Contains("missing or unreadable")) << "the built-in tables ship with the game";
    EXPECT_FALSE(log.Contains("LoadGuideImage")) << "the built-in tutorial table reads cleanly";
    // The pattern is that of a random (version 4) UUID in lower case: the third group starts with
    // 4 and the fourth with 8, 9, a or b.
    const std::string uuid = DataManager::GetGuid();
    EXPECT_TRUE(std::regex_match(
        uuid, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << uuid;
    EXPECT_NE(h.prefs().GetString("gd").find(uuid), std::string::npos) << "the id is saved at once";
    // GetKeyValue reads the key stores, which are kept apart from the plain fields of the same
    // names, so a new record must have its starting values there too.
    EXPECT_EQ(DataManager::GetKeyValue<int>(CWSaveKey::Key_Token), 150);
    for (auto* key : {&CWSaveKey::Key_HintCount, &CWSaveKey::Key_FillCurrentColor,
                      &CWSaveKey::Key_DropperCount, &CWSaveKey::Key_BrushCount})
        EXPECT_EQ(DataManager::GetKeyValue<int>(*key), 3) << *key;
    for (auto* key : {&CWSaveKey::Key_Vibrate, &CWSaveKey::Key_Music, &CWSaveKey::Key_AutoColor,
                      &CWSaveKey::Key_LayerColor})
        EXPECT_TRUE(DataManager::GetGameData(*key)) << *key;
    EXPECT_FALSE(DataManager::GetAgreePrivacy());
    EXPECT_EQ(DataManager::GetGraphCategories(), AllGraphCategories());
    EXPECT_EQ(DataManager::GetGraphCategories().front(), GraphCategory::None);
    EXPECT_EQ(DataManager::GetGraphCategories().back(), GraphCategory::Processing);
    EXPECT_EQ(DataManager::GetGraphDataLength(), 0);
    EXPECT_TRUE(DataManager::GetKeyValue<bool>("ReverseMainGraphData"));
}

TEST(LoadData, SecondStartChangesNothing) {
    DataHarness h;
    // A frame runs before the text is taken, so anything it writes is already part of the
    // comparison.
    h.Step();
    std::string uuid = DataManager::GetGuid();
    std::string gd = h.prefs().GetString("gd");
    h.RestartGame();
    // The same id shows that the record was read and not made anew; the equal text shows that
    // loading adds, drops and reorders nothing.
    EXPECT_EQ(DataManager::GetGuid(), uuid);
    EXPECT_EQ(h.prefs().GetString("gd"), gd);
}

// The stored records exactly as they are written: field names and order are part of the format.
const char* kStoredS =
    R"({"ListGraphData":[{"GraphID":"g2","AdsGet":true,"CompletePercent":1.0,"PlayTime":42,"LikeFlag":true,"completionTimestamp":1767225600},{"GraphID":"g1","AdsGet":false,"CompletePercent":0.25,"PlayTime":0,"LikeFlag":false,"completionTimestamp":0}]})";
// The plain fields and the key stores disagree here, which shows where a value is read from: Token
// is 150 as a field but 90 in IntData, and Music is true as a field but false in BoolData. Each
// store is written twice, as an object and as a pair of key and value lists. Keys such as
// "Analytics_Click_Manaager" must keep this exact spelling, or saved data would no longer match.
const char* kStoredGd =
    R"({"UUID":"5f0c9d43-1b2e-4c3a-9d8e-7f6a5b4c3d2e","HintCount":3,"FillCurrentColor":3,"AutoChangeColorTime":0,"AutoChangeFirst":true,"AgreePrivacy":true,"Vibrate":true,"Music":true,"AutoColor":true,"MskID":0,"LayerColor":true,"Token":150,"LastLoginTime":1767268800,)"
    R"("BoolData":{"Keys":["RestoreFromVersion13","Music","ReverseMainGraphData"],"Values":[true,false,true]},"Bool_Keys":["RestoreFromVersion13","Music","ReverseMainGraphData"],"Bool_Values":[true,false,true],)"
    R"("IntData":{"Keys":["Token","HintCount","InGameRewardID","InGameRewardRecordTime"],"Values":[90,7,2,1767268800]},"Int_Keys":["Token","HintCount","InGameRewardID","InGameRewardRecordTime"],"Int_Values":[90,7,2,1767268800],)"
    R"("StringData":{"Keys":["DailyOrdianryDate"],"Values":["12/31/2025 09:00:00"]},"String_Keys":["DailyOrdianryDate"],"String_Values":["12/31/2025 09:00:00"],)"
    R"("ListCategory":[0,5,1],"ListGuideRecord":[],"GuideIndex":100,)"
    R"("Analytics_Click_Manaager":{"ListData":[{"category":"animals","count":2}]},"Analytics_Complete_Manaager":{"ListData":[]},"Analytics_Download_Manaager":{"ListData":[]},"Analytics_Share_Manaager":{"ListData":[]},)"
    R"("ListGraphCompleteGetRewards":["g2"],"ListThemeBuyRecord":["t1"],"ListThemeShowNew":[],"ListThemeRedTips":[],"ListMonthDailyGetReward":["202512"],"ListRemoveLogoWaterMark":[],)"
    R"("ListCompensateData":[{"ID":7,"version":"1.2","UUID":"5f0c9d43-1b2e-4c3a-9d8e-7f6a5b4c3d2e","RewardValue":50,"TimeEnd":0,"Enable":true}],"InGameRewardID":2,"InGameRewardRecordTime":1767268800})";

TEST(LoadData, StoredRecordsRoundTripExactly) {
    // Noon of the day the record was last seen, so that in any time zone it is the same local
    // day: no new-day change to the record.
    DataHarness h;
    // This is 12:00 UTC on 1 January 2026, the same instant as LastLoginTime in the record.
    h.wall().SetUnix(1767268800);
    h.prefs().SetString("s", kStoredS);
    h.prefs().SetString("gd", kStoredGd);
    h.prefs().SetInt("Data_Migrated_V2", 1);
    h.prefs().Save();
    h.RestartGame();
    EXPECT_EQ(DataManager::GetGuid(), "5f0c9d43-1b2e-4c3a-9d8e-7f6a5b4c3d2e");
    EXPECT_EQ(DataManager::GetKeyValue<int>(CWSaveKey::Key_Token), 90)
        << "a restored record keeps its stores even where the old fields differ";
    // The two getters give different answers for one name: GetGameData finds the false in the key
    // store, while GetMusic agrees with the plain field, which is true.
    EXPECT_FALSE(DataManager::GetGameData(CWSaveKey::Key_Music));
    EXPECT_TRUE(DataManager::GetMusic());
    ASSERT_EQ(DataManager::GetGraphDataLength(), 2);
    // Only g2, at 1.0, counts as complete; g1 is at 0.25.
    EXPECT_EQ(DataManager::GetCompleteGraphCount(), 1);
    // Both texts are written anew before the comparison. Comparing whole strings also catches a
    // changed field order or number format, such as 1 in place of 1.0.
    DataManager::SaveAll();
    DataManager::SaveGameData();
    EXPECT_EQ(h.prefs().GetString("s"), kStoredS);
    EXPECT_EQ(h.prefs().GetString("gd"), kStoredGd);
}

TEST(LoadData, CompletionAboveOneLoadsAsOne) {
    DataHarness h;
    // The entry has just two of its fields, so it must also load with the others absent. The
    // 1.0001 is brought down to 1, which a float holds exactly, so the comparison needs no
    // tolerance.
    h.prefs().SetString("s", R"({"ListGraphData":[{"GraphID":"a","CompletePercent":1.0001}]})");
    h.prefs().SetInt("Data_Migrated_V2", 1);
    h.RestartGame();
    EXPECT_EQ(DataManager::LoadGraphData("a", false)->CompletePercent, 1.0f);
}

TEST(LoadData, UnreadableRecordsAreKeptAsideBeforeDefaults) {
    DataHarness h;
    // Both records are damaged at once, so each needs its own side file, and trouble with one must
    // not keep the other from being handled.
    h.prefs().SetString("gd", "{\"UUID\": broken");
    h.prefs().SetString("s", "[not an object");
    h.prefs().SetInt("Data_Migrated_V2", 1);
    LogCapture log;
    h.RestartGame();
    // The side file has to hold the text unchanged: defaults take the record's place, and this
    // copy is then what remains of the player's data.
    EXPECT_EQ(ReadFile(h.dataDir() / "gd.corrupt").value(), "{\"UUID\": broken");
    EXPECT_EQ(ReadFile(h.dataDir() / "s.corrupt").value(), "[not an object");
    EXPECT_TRUE(log.Contains("stored \"gd\" is unreadable"));
    EXPECT_EQ(DataManager::GetKeyValue<int>(CWSaveKey::Key_Token), 150);
    EXPECT_EQ(DataManager::GetGraphDataLength(), 0);
}

// A stored content table that does not read gives way to the built-in one, not to an empty one.
TEST(LoadData, AnUnreadableStoredTableIsReplacedByTheBuiltInOne) {
    DataHarness h;
    h.RestartGame();
    // The size is measured rather than written down, so the test survives changes to the table. It
    // must be above zero, or an equal size at the end could not tell the built-in table from an
    // empty one.
    const size_t builtIn = DataManager::TData->ListTopBanner.size();
    ASSERT_GT(builtIn, 0u);
    h.prefs().SetString("tb", "{\"ListTopBanner\": [broken");
    LogCapture log;
    h.RestartGame();
    EXPECT_TRUE(log.Contains("stored \"tb\" is unreadable"));
    EXPECT_EQ(ReadFile(h.dataDir() / "tb.corrupt").value(), "{\"ListTopBanner\": [broken");
    EXPECT_EQ(DataManager::TData->ListTopBanner.size(), builtIn);
}

TEST(LoadData, UnreadableDataIsNumberedAndAFailureToKeepItIsSaid) {
    DataHarness h;
    // A side file that exists is not overwritten: the second text goes to "gd.corrupt1", so the
    // first one stays.
    EXPECT_EQ(LocalStore::KeepUnreadable("gd", "1"), h.dataDir() / "gd.corrupt");
    EXPECT_EQ(LocalStore::KeepUnreadable("gd", "2"), h.dataDir() / "gd.corrupt1");
    EXPECT_EQ(ReadFile(h.dataDir() / "gd.corrupt1").value(), "2");
    LogCapture log;
    std::filesystem::path kept;
    // A name of 300 characters is longer than the 255 that common file systems allow, so the write
    // fails. The call has to log this and return an empty path; an exception would break off the
    // loading that asked for the copy. The variable is declared outside because the macro puts its
    // statement in a block.
    ASSERT_NO_THROW(kept = LocalStore::KeepUnreadable(std::string(300, 'k'), "text"));
    EXPECT_TRUE(kept.empty());
    EXPECT_TRUE(log.Contains("could not be kept"));
}

TEST(Settings, SwitchesReachTheirHooksAndAreSaved) {
    DataHarness h;
    std::vector<std::string> events, calls;
    DataManager::SwitchEvent = [&](const std::string& key, bool f) {
        events.push_back(key + (f ? " on" : " off"));
    };
    DataManager::MskEvent = [&](int id) { events.push_back("msk " + std::to_string(id)); };
    // The hook receives "mute", the opposite of the switch: Music false has to arrive as true.
    DataManager::MuteSound = [&](bool mute) { calls.push_back(mute ? "mute" : "unmute"); };
    DataManager::AutoColorSink = [&](bool f) { calls.push_back(f ? "auto on" : "auto off"); };
    struct Case {
        const char* key;
        bool flag;
        const char* call;  // besides the analytics event
    } cases[] = {
        {"Vibrate", false, nullptr},      {"Music", false, "mute"},       {"Music", true, "unmute"},
        {"AutoColor", false, "auto off"}, {"LayerColor", false, nullptr},
    };
    // Both lists are emptied for each row, so the exact comparison also fails on an extra call or
    // on one made twice.
    for (auto& c : cases) {
        events.clear();
        calls.clear();
        DataManager::SetGameData(c.key, c.flag);
        EXPECT_EQ(events, std::vector<std::string>{c.key + std::string(c.flag ? " on" : " off")})
            << c.key;
        EXPECT_EQ(calls, c.call ? std::vector<std::string>{c.call} : std::vector<std::string>{})
            << c.key;
        // The stored text is parsed here instead of asking DataManager, which proves that the
        // switch reached storage and not just memory.
        EXPECT_EQ(GameData::FromJson(h.prefs().GetString("gd"))->GetKeyValue<bool>(c.key), c.flag)
            << c.key << " is saved";
    }
    events.clear();
    std::string gd = h.prefs().GetString("gd");
    DataManager::SetGameData("Other", true);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(h.prefs().GetString("gd"), gd) << "an unknown key is not saved";
    EXPECT_EQ(DataManager::SetMskID(3), 3);
    EXPECT_EQ(events, std::vector<std::string>{"msk 3"});

    // "Music" off mutes the sound effects at the next start too.
    DataManager::SetGameData("Music", false);
    // Switching Music off has just sent a "mute" of its own; it is cleared so that the one
    // expected below can only come from the restart. AutoColor is off as well, but its hook is not
    // called at start.
    calls.clear();
    h.RestartGame();
    EXPECT_EQ(calls, std::vector<std::string>{"mute"});
    // The hooks are static and refer to this test's local vectors, so they must not outlive it.
    DataManager::SwitchEvent = nullptr;
    DataManager::MskEvent = nullptr;
    DataManager::MuteSound = nullptr;
    DataManager::AutoColorSink = nullptr;
}

TEST(GameData, KeyStoresAndNewDay) {
    // The harness provides the clock that LoginNewDay reads; g is a separate record, not the one
    // DataManager holds.
    DataHarness h;
    GameData g;
    EXPECT_FALSE(g.GetKeyValue<bool>("missing"));
    EXPECT_EQ(g.GetKeyValue<int>("missing"), 0);
    EXPECT_EQ(g.GetKeyValue<std::string>("missing"), "");
    // Keys and Values are parallel lists matched by position. Setting "a" again replaces its value
    // in place, so the order of first insertion stays: keys a, b with values 3, 2.
    g.SetKeyValue<int>("a", 1);
    g.SetKeyValue<int>("b", 2);
    g.SetKeyValue<int>("a", 3);
    EXPECT_EQ(g.IntData.Keys, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(g.IntData.Values, (std::vector<int>{3, 2}));
    // There is no store for double, so the call compiles but changes nothing.
    g.SetKeyValue<double>("ignored", 1.0);
    EXPECT_EQ(g.IntData.GetCount(), 2);

    EXPECT_TRUE(g.LoginNewDay());
    EXPECT_FALSE(g.LoginNewDay()) << "once per calendar day";
    h.wall().Advance(24 * 3600);
    EXPECT_TRUE(g.LoginNewDay());

    CompensateData c;
    c.ID = 4;
    g.AddCompensata(c);
    // Adding the same ID with another reward leaves the first entry as it is: RewardValue stays 0
    // and the list keeps one element.
    c.RewardValue = 99;
    g.AddCompensata(c);
    ASSERT_EQ(g.ListCompensateData.size(), 1u);
    EXPECT_EQ(g.ListCompensateData[0].RewardValue, 0);
    EXPECT_TRUE(g.HasGetCompensata(4));
}

TEST(GameData, StoreListsOfUnequalLengthAreCutToTheShorter) {
    // There are three int keys for two values, so "c" is dropped and reads as 0. There are two
    // bool values for one key, so the spare value is dropped.
    auto g = GameData::FromJson(
        R"({"Int_Keys":["a","b","c"],"Int_Values":[1,2],"Bool_Keys":["x"],"Bool_Values":[true,false]})");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->IntData.GetCount(), 2);
    EXPECT_EQ(g->GetKeyValue<int>("b"), 2);
    EXPECT_EQ(g->GetKeyValue<int>("c"), 0);
    // Setting a key that was cut must add to both lists; a leftover "c" without a value would put
    // keys and values out of step.
    g->SetKeyValue<int>("c", 5);
    EXPECT_EQ(g->GetKeyValue<int>("c"), 5);
    EXPECT_EQ(g->BoolData.Values.size(), 1u);
}

TEST(GameData, StoreListsAreReadByPosition) {
    // A bad element keeps its key at the default; it never shifts later values onto other keys.
    auto g = GameData::FromJson(R"({"Int_Keys":["Token","HintCount"],"Int_Values":[null,7],)"
                                R"("Bool_Keys":["a",null,"c"],"Bool_Values":[true,true,"yes"],)"
                                R"("StringData":{"Keys":["s","t"],"Values":[5,"v"]}})");
    // The null belongs to Token, which reads as 0 while HintCount keeps 7. If the null were
    // skipped, the 7 would move to Token.
    ASSERT_TRUE(g);
    EXPECT_EQ(g->GetKeyValue<int>("Token"), 0);
    EXPECT_EQ(g->GetKeyValue<int>("HintCount"), 7);
    EXPECT_TRUE(g->GetKeyValue<bool>("a"));
    // The text "yes" is not converted to a bool, so "c" keeps its key and reads as false.
    EXPECT_FALSE(g->GetKeyValue<bool>("c"));
    EXPECT_EQ(g->BoolData.Keys, (std::vector<std::string>{"a", "c"})) << "a bad key drops its pair";
    // The nested "StringData" form follows the same rule as the two separate lists: the number 5
    // is not turned into text.
    EXPECT_EQ(g->GetKeyValue<std::string>("s"), "");
    EXPECT_EQ(g->GetKeyValue<std::string>("t"), "v");
}

TEST(GameData, NumbersOutsideAFieldsRangeKeepItsDefault) {
    auto g = GameData::FromJson(
        R"({"Token":1e300,"HintCount":-1e19,"LastLoginTime":3000000000,"MskID":2.0,)"
        R"("Int_Keys":["Token","MskID"],"Int_Values":[1e300,4]})");
    // 1e300 and -1e19 are beyond even a 64-bit integer, and 3000000000 is above the int limit of
    // 2147483647, so those fields keep 150, 3 and 0. 2.0 is a whole number and is taken as 2. A
    // key store has no default of its own, so its bad Token reads as 0, while MskID beside it
    // still gets 4.
    ASSERT_TRUE(g);
    EXPECT_EQ(g->Token, 150);
    EXPECT_EQ(g->HintCount, 3);
    EXPECT_EQ(g->LastLoginTime, 0);
    EXPECT_EQ(g->MskID, 2);
    EXPECT_EQ(g->GetKeyValue<int>("Token"), 0);
    EXPECT_EQ(g->GetKeyValue<int>("MskID"), 4);
}

TEST(LoadData, TextThatIsNotUtf8NeverFailsASave) {
    DataHarness h;
    // The byte 0xFF occurs in no valid UTF-8 text, and a strict JSON writer would refuse it. The
    // save stores U+FFFD in its place, which is EF BF BD in UTF-8, and the letters around it stay.
    ASSERT_NO_THROW(DataManager::SetKeyValue<std::string>("note", "a\xFFz"));
    auto stored = GameData::FromJson(h.prefs().GetString("gd"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetKeyValue<std::string>("note"), "a\xEF\xBF\xBDz");
    // The picture records under "s" follow the same rule, here for an id.
    DataManager::CreateGraphData("pic\xFF");
    EXPECT_NE(h.prefs().GetString("s").find("pic\xEF\xBF\xBD"), std::string::npos);
}

TEST(LoadData, TutorialTableRowsFromRowTwo) {
    DataHarness h;
    ResourceScope resources;
    // The first two rows are headings and the "///" row is a comment. The g2 row gives its
    // category as the number 7, which reads as life. The g3 row has an unknown name, and the valid
    // g4 after it shows that reading stops there instead of skipping one row.
    resources.Table(
        "Configure/GuideImage",
        {"Index,GraphID,Category,SvgWidth,SvgHeight", "index,picture id,category,width,height",
         "/// a comment,x,animals,1,1", "1,g1,animals,1024,2048", "2,g2,7,512,256",
         "3,g3,nosuch,1,1", "4,g4,birds,1,1"});
    LogCapture log;
    // Called directly and not through RestartGame, because starting the engine again would set the
    // resource folder back to the game's own.
    DataManager::LoadData();
    std::vector<std::string> ids;
    for (auto& g : DataManager::ListGuideGraph) ids.push_back(g->GraphID);
    EXPECT_EQ(ids, (std::vector<std::string>{"g1", "g2"}))
        << "an unknown category ends the reading";
    EXPECT_TRUE(log.Contains("<color=red> LoadGuideImage"))
        << ::testing::PrintToString(log.Lines());
    // Fatal, because the element at index 1 is read next.
    ASSERT_EQ(ids.size(), 2u);
    const CGraphData& g2 = *DataManager::ListGuideGraph[1];
    EXPECT_EQ(g2.location, GraphLocation::Local);
    EXPECT_EQ(g2.ListCategory, std::vector<GraphCategory>{GraphCategory::life});
    EXPECT_EQ(g2.SvgWidth, 512);
    EXPECT_EQ(g2.SvgHeight, 256);
    // The list is static, so this test's pictures would otherwise remain in it for later tests.
    DataManager::ListGuideGraph.clear();
}
