// The local copy of the user record and the stored upload time.
#include <gtest/gtest.h>

#include <filesystem>

#include "data/LocalStore.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "services/cloud/VTCloudDataManager.h"

using Velantrine::VTDBUsers;

// Works on storage alone: no tables are connected and no run is started. The tests also set no
// user id on the component, and a copy written for player-a is still accepted on reading.
class LocalCopy : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        auto* object = engine::GameObject::Create("Cloud");
        cloud = object->AddComponent<VTCloudDataManager>();
        h.Step();
    }
    // The key is written out here, so these tests fail if the component starts to store its copy
    // under another one.
    std::string Stored() { return LocalStore::Prefs().GetString("CLOUDYKEY", ""); }

    engine::test::Harness h;
    VTCloudDataManager* cloud = nullptr;
    engine::LogCapture log;
};

// Pins both the set and the order of the stored keys. The counters and the sync time are left out
// of the copy, so they come back empty when it is read.
TEST_F(LocalCopy, WritesTheStoredFieldsInOrderWithoutCountersOrSyncTime) {
    VTDBUsers u;
    u.UUID = "player-a";
    u.Last_SyncTime = "now";
    u.DictInt["Token"] = 5;
    u.ListTheme = {"t"};
    u.GraphMetaList = {{"g", 0.5f}};
    u.IsMigrated = true;
    cloud->userData = u;
    cloud->SaveUserDataToStorage();
    auto json = engine::ParseJson(Stored());
    ASSERT_TRUE(json);
    std::vector<std::string> keys;
    for (auto& [k, v] : json->items()) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "_UUID", "_LoginWay", "_LoginPlatform", "_ListTheme",
                        "_ListMonthDailyGetReward", "_ListRemoveLogoWaterMark", "_ListToolGuide",
                        "_AchievementRecordDatas", "_graphMetaList", "_isMigrated"}));
    EXPECT_EQ(Stored().find("Token"), std::string::npos);
    EXPECT_TRUE(log.Contains("SaveUserDataToStorage "));
    // The save is logged, but the player's id must not appear in the log.
    EXPECT_FALSE(log.Contains("player-a"));

    // Drops the record from memory, so that everything checked below must have come from storage.
    cloud->userData.reset();
    ASSERT_TRUE(cloud->GetUserDataFromStorage());
    EXPECT_EQ(cloud->userData->UUID, "player-a");
    EXPECT_TRUE(cloud->userData->DictInt.empty());
    EXPECT_TRUE(cloud->userData->Last_SyncTime.empty());
    EXPECT_TRUE(cloud->userData->IsMigrated);
    EXPECT_FALSE(cloud->Dirty_UserData) << "a clean index is left alone";
}

// Five entries shrink to two: the empty id and the zero percent are dropped, and the two entries
// for a become one that keeps the first position and the higher 0.7.
TEST_F(LocalCopy, ReadingCleansTheIndexAndMarksTheRecordForUpload) {
    LocalStore::Prefs().SetString(
        "CLOUDYKEY",
        R"({"_UUID":"u","_graphMetaList":[{"ID":"a","Percent":0.4},{"ID":"","Percent":1},
        {"ID":"b","Percent":0},{"ID":"a","Percent":0.7},{"ID":"c","Percent":0.1}]})");
    ASSERT_TRUE(cloud->GetUserDataFromStorage());
    auto& list = cloud->userData->GraphMetaList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].ID, "a");
    EXPECT_FLOAT_EQ(list[0].Percent, 0.7f);
    EXPECT_EQ(list[1].ID, "c");
    EXPECT_TRUE(cloud->Dirty_UserData);
    EXPECT_TRUE(log.Contains("从 5 条精简至 2 条"));
    // Reads the stored text again, because the cleaned list must be written back and not just held
    // in memory.
    auto rewritten = VTDBUsers::FromLocalJson(Stored());
    ASSERT_TRUE(rewritten);
    EXPECT_EQ(rewritten->GraphMetaList.size(), 2u);
}

// Three inputs give the same answer, no record: nothing stored, text that does not parse, and
// valid JSON of the wrong shape. The unparsable text is kept in a file beside the data and the key
// is emptied, so a later read does not meet it again.
TEST_F(LocalCopy, AnUnreadableCopyIsSetAsideAndReadsAsNone) {
    EXPECT_FALSE(cloud->GetUserDataFromStorage()) << "no copy";
    LocalStore::Prefs().SetString("CLOUDYKEY", "{not json");
    EXPECT_FALSE(cloud->GetUserDataFromStorage());
    EXPECT_FALSE(cloud->userData.has_value());
    EXPECT_EQ(Stored(), "");
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "CLOUDYKEY.corrupt"));
    LocalStore::Prefs().SetString("CLOUDYKEY", "[1,2]");
    EXPECT_FALSE(cloud->GetUserDataFromStorage()) << "JSON that is not the record";
}

// An upload time that was not set reads as 0, which makes the periodic check due at the first
// chance.
TEST_F(LocalCopy, SignOutClearsTheCopyAndUploadTimeDefaultsToZero) {
    cloud->userData = VTDBUsers{};
    cloud->SaveUserDataToStorage();
    cloud->CleanUserData();
    EXPECT_EQ(Stored(), "");
    EXPECT_FALSE(cloud->userData.has_value());
    EXPECT_EQ(VTCloudDataManager::GetUploadTime(), 0.0f);
    VTCloudDataManager::SetUploadTime(1767225601.0f);
    // A float has 24 significant bits, so the literal with 601 at its end is already rounded to
    // the multiple of 128 before it is stored. The check is that storing and reading change
    // nothing further.
    EXPECT_EQ(VTCloudDataManager::GetUploadTime(), 1767225600.0f) << "float steps of 128 s";
}
