/*
 * Drives the cloud sync component frame by frame against in-memory tables and checks what ends up
 * in those tables, in the local game data and in the stored local copy. A test usually lays out
 * local pictures with Paint and cloud rows with CloudUser and CloudGraph, then signs in and steps
 * frames until the run ends. The merge tests skip the run: they set the user id and record by hand
 * and call the merge method directly. Switches on the tables hold, drop or fail answers, and the
 * harness clock makes time limits exact enough to check from both sides.
 */
#include "services/cloud/VTCloudDataManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "data/LocalFileManager.h"
#include "data/LocalStore.h"
#include "engine/render/ImageConversion.h"
#include "engine/storage/Files.h"
#include "framework/TKHelper.h"
#include "tests/data/DataTestSupport.h"
#include "tests/services/cloud/FakeTables.h"

namespace fs = std::filesystem;
using Velantrine::GraphMetadata;

namespace {

// The harness is declared first, so it is built before the other members and destroyed after them.
// The component pointer is only borrowed from the object made in SetUp.
class CloudRun : public ::testing::Test {
  protected:
    void SetUp() override {
        auto* object = engine::GameObject::Create("Cloud");
        cloud = object->AddComponent<VTCloudDataManager>();
        engine::Log::SetEcho(getenv("CLOUD_TEST_LOG") != nullptr);
        // The lambda reads the fixture's tables each time it is called, so switches a test flips
        // on them later also reach a run that has already begun.
        cloud->AWSObject = [this] { return tables; };
        // Each synchronize signal is kept in order, which lets a test check that the first one was
        // true and the last one false.
        cloud->Action_Synchronize = [this](bool flag) { syncFlags.push_back(flag); };
        h.Step();
    }

    void SignIn(const std::string& uuid = "player-a") { cloud->DebugSignIn(uuid); }
    // The result is false if the run is still going after maxFrames, so wrapping the call in
    // ASSERT_TRUE turns a run that hangs into a failure instead of an endless loop.
    bool RunToEnd(int maxFrames = 600) {
        return h.StepUntil([&] { return !cloud->IsRunning(); }, maxFrames);
    }
    // A second call with the same id changes the existing record instead of adding one. The fill
    // order and the record list are saved by separate calls, and the tests read both back.
    GraphDataPtr Paint(const std::string& id, float percent, std::vector<int> blocks = {1, 2, 3}) {
        GraphDataPtr g = DataManager::LoadGraphData(id, false);
        if (!g) g = DataManager::CreateGraphData(id);
        g->CompletePercent = percent;
        g->ListBlock = std::move(blocks);
        DataManager::SaveSinglePainting(g);
        DataManager::SaveGraphData();
        return g;
    }
    // The row goes straight into the table, not through an upload. The caller gets a copy, so
    // thumbnail bytes or regions it changes afterwards do not reach the table.
    VTDBGraph CloudGraph(const std::string& id, float percent, std::vector<int> blocks,
                         const std::string& uuid = "player-a") {
        VTDBGraph g;
        g.UUID = uuid;
        g.GraphID = id;
        g.CompletePercent = percent;
        g.ListBlock = std::move(blocks);
        tables->graphs[{uuid, id}] = g;
        return g;
    }
    // Returns a reference into the table, so a test can go on filling the row in place. A repeated
    // call keeps the other fields but sets IsMigrated to true again, so a test that needs false
    // must set it after the call.
    VTDBUsers& CloudUser(const std::string& uuid = "player-a") {
        VTDBUsers& u = tables->users[uuid];
        u.UUID = uuid;
        u.IsMigrated = true;
        return u;
    }
    // An absent copy and a cleared one both read as the empty string.
    std::string LocalCopy() {
        return LocalStore::Prefs().GetString(VTCloudDataManager::SaveKey, "");
    }
    // Gives -1 both when there is no user record and when the record has no entry for the id, a
    // value no real progress takes.
    float IndexOf(const std::string& id) {
        if (!cloud->UserData) return -1;
        for (auto& m : cloud->UserData->GraphMetaList)
            if (m.ID == id) return m.Percent;
        return -1;
    }

    DataHarness h;
    std::shared_ptr<FakeTables> tables = std::make_shared<FakeTables>();
    VTCloudDataManager* cloud = nullptr;
    std::vector<bool> syncFlags;
};

}  // namespace

// Calls the merge on its own, with no run and no tables. Numbers take the maximum, as with 1 hint
// here and 7 in the cloud giving 7, while InGameRewardID drops from 4 to the cloud's 1. Lists keep
// the local order and append what is new: {b, c} with {a, b, a} gives {b, c, a}.
TEST_F(CloudRun, CountersTakeTheLargerValueAndListsUnite) {
    DataManager::SetToken(300);
    DataManager::SetToolCount(ToolType::Hint, 1);
    DataManager::gameData->InGameRewardID = 4;
    DataManager::gameData->InGameRewardRecordTime = 50;
    DataManager::gameData->ListThemeBuyRecord = {"b", "c"};
    auto local = std::make_shared<AchievementRecordData>();
    local->ID = "ach";
    local->RewardIndex = 3;
    local->ValueData = 1;
    local->ListData = {"q"};
    DataManager::AchievementManager->ListRecordData = {local};

    VTDBUsers c;
    c.DictInt = {{"Token", 120},
                 {"ToolHint", 7},
                 {"InGameRewardID", 1},
                 {"InGameRewardRecordTime", 40},
                 {"PlayGraph", 99}};
    c.ListTheme = {"a", "b", "a"};
    // The shared achievement is ahead locally in RewardIndex (3 against 2) and in the cloud in
    // ValueData (5 against 1). The merged record must therefore be built field by field, not
    // picked whole from one side.
    AchievementRecordData ca;
    ca.ID = "ach";
    ca.RewardIndex = 2;
    ca.ValueData = 5;
    ca.ListData = {"p"};
    AchievementRecordData other;
    other.ID = "new";
    other.ValueData = 2;
    c.AchievementRecordDatas = {ca, other};

    cloud->UserData = c;
    cloud->UUID = "player-a";
    cloud->SynUserDataToLocal();
    EXPECT_EQ(DataManager::GetToken(), 300) << "a smaller cloud balance leaves the local one";
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Hint), 7);
    EXPECT_EQ(DataManager::gameData->InGameRewardID, 1) << "the ladder step is taken as it is";
    EXPECT_EQ(DataManager::gameData->InGameRewardRecordTime, 50);
    EXPECT_EQ(DataManager::gameData->ListThemeBuyRecord, (std::vector<std::string>{"b", "c", "a"}));
    auto& records = DataManager::AchievementManager->ListRecordData;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->RewardIndex, 3);
    EXPECT_EQ(records[0]->ValueData, 5);
    EXPECT_EQ(records[0]->ListData, (std::vector<std::string>{"q", "p"}));
    EXPECT_EQ(records[1]->ID, "new");
    EXPECT_FALSE(cloud->Dirty_UserData) << "the merge's own stores do not mark the record";

    // Spending 220 of 300 leaves 80, below the cloud's 120, so the second merge has something to
    // raise. The mark is cleared in between, so the last check sees the effect of that merge
    // alone.
    DataManager::ChangeToken(-220);
    EXPECT_TRUE(cloud->Dirty_UserData) << "a change in play does";
    cloud->Dirty_UserData = false;
    cloud->SynUserDataToLocal();
    EXPECT_EQ(DataManager::GetToken(), 120);
    EXPECT_FALSE(cloud->Dirty_UserData);
}

// Feeds 0.3, 0.9 and 0.5 for one picture: the first creates the entry, the second raises it and
// the third is ignored. The final size of 1 also shows that no duplicate entry was added.
TEST_F(CloudRun, IndexEntriesOnlyRise) {
    cloud->UUID = "player-a";
    cloud->UserData.emplace();
    cloud->UserData->UUID = "player-a";
    cloud->AddOrUpdateMeta("p", 0.3f);
    EXPECT_NE(LocalCopy().find("\"p\""), std::string::npos) << "a new entry writes the local copy";
    cloud->AddOrUpdateMeta("p", 0.9f);
    EXPECT_FLOAT_EQ(IndexOf("p"), 0.9f) << "an existing entry is raised";
    cloud->AddOrUpdateMeta("p", 0.5f);
    cloud->AddOrUpdateMeta("z", 0);
    EXPECT_FLOAT_EQ(IndexOf("p"), 0.9f);
    EXPECT_EQ(IndexOf("z"), -1) << "no entry for a picture without progress";
    EXPECT_EQ(cloud->UserData->GraphMetaList.size(), 1u);
}

// Replacement needs strictly more progress: against a local 0.6, cloud values of 0.6 and 0.3 are
// refused and 0.61 is taken. Both refusals must leave the local fill order {1, 2} as it was.
TEST_F(CloudRun, DownloadedPictureReplacesOnlyWhenAhead) {
    cloud->UUID = "player-a";
    cloud->UserData.emplace();
    Paint("p", 0.6f, {1, 2});
    EXPECT_FALSE(cloud->SaveOneGraphToLocal(CloudGraph("p", 0.6f, {9})))
        << "local progress wins ties";
    EXPECT_FALSE(cloud->SaveOneGraphToLocal(CloudGraph("p", 0.3f, {9})));
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("p"), (std::vector<int>{1, 2}));

    VTDBGraph ahead = CloudGraph("p", 0.61f, {5, 6, 5, 7});
    std::vector<std::uint8_t> png = engine::ImageConversion::EncodePNG(
        2, 2, std::vector<engine::Color32>(4, engine::Color32{255, 0, 0, 255}));
    ahead.FileByte.assign(png.begin(), png.end());
    std::vector<int> rendered;
    // The hook is static and captures a local vector by reference, so it has to be reset before
    // the test ends. The call that uses it is checked with EXPECT, not ASSERT, so a failure there
    // still reaches the reset.
    VTCloudDataManager::RenderSnapshot = [&](const std::string& id, const std::vector<int>& f) {
        if (id == "p") rendered = f;
    };
    EXPECT_TRUE(cloud->SaveOneGraphToLocal(ahead));
    VTCloudDataManager::RenderSnapshot = nullptr;
    EXPECT_EQ(rendered, (std::vector<int>{5, 6, 7})) << "the snapshot comes from the fill order";
    int records = 0;
    // Counts the records that carry the id, since replacing a picture must update its record and
    // not add a second one.
    for (auto& g : DataManager::data->ListGraphData) records += g->GraphID == "p";
    EXPECT_EQ(records, 1);
    EXPECT_FLOAT_EQ(DataManager::LoadGraphData("p", false)->CompletePercent, 0.61f);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("p"), (std::vector<int>{5, 6, 7}))
        << "region ids are taken once each";
    EXPECT_FALSE(fs::exists(h.dataDir() / "pc.png")) << "the rendered snapshot stands";
    EXPECT_FLOAT_EQ(IndexOf("p"), 0.61f);

    // Cloud data that would name a file or overfill a picture is refused.
    for (VTDBGraph bad : {CloudGraph("../p", 0.9f, {1}), CloudGraph("q", 0.9f, {-4}),
                          CloudGraph("q", 0.9f, std::vector<int>(100001, 0))}) {
        // Repeated region ids are dropped, so 100001 zeros would shrink to a single region.
        // Numbering them 0 to 100000 keeps the list too long. The other two rows have one region
        // each and stay as built.
        if (bad.ListBlock.size() > 1)
            for (size_t i = 0; i < bad.ListBlock.size(); ++i) bad.ListBlock[i] = int(i);
        EXPECT_FALSE(cloud->SaveOneGraphToLocal(bad)) << bad.GraphID;
    }
    EXPECT_EQ(DataManager::LoadGraphData("q", false), nullptr);
}

// Without a renderer the cloud's thumbnail becomes the picture's snapshot, on disk and in the
// texture cache, so the home cells show the player's colours; bytes that are no image leave
// the snapshot there was.
TEST_F(CloudRun, DownloadedThumbnailBecomesTheSnapshot) {
    // No RenderSnapshot hook is set in this test, which is what sends the merge down the thumbnail
    // path.
    cloud->UUID = "player-a";
    cloud->UserData.emplace();
    auto* content = engine::GameObject::Create("TKGameManager")->AddComponent<TKGameManager>();
    h.Step();
    const std::vector<std::uint8_t> png = engine::ImageConversion::EncodePNG(
        2, 2, std::vector<engine::Color32>(4, engine::Color32{255, 0, 0, 255}));
    VTDBGraph ahead = CloudGraph("p", 0.5f, {1, 2});
    ahead.FileByte.assign(png.begin(), png.end());
    ASSERT_TRUE(cloud->SaveOneGraphToLocal(ahead));
    EXPECT_EQ(engine::ReadFile(h.dataDir() / "pc.png"), std::string(png.begin(), png.end()));
    EXPECT_NE(content->GetTexture2DFromList("p"), nullptr);

    // 0.8 is ahead of the 0.5 just saved, so the row passes the progress check and only its image
    // bytes are bad. The file must still hold the first image byte for byte.
    VTDBGraph broken = CloudGraph("p", 0.8f, {1, 2, 3});
    broken.FileByte = "not a png";
    EXPECT_TRUE(cloud->SaveOneGraphToLocal(broken)) << "the progress still comes down";
    EXPECT_EQ(engine::ReadFile(h.dataDir() / "pc.png"), std::string(png.begin(), png.end()));
}

// The table has no row for this player, so the run has to create one. The uploaded record can list
// p1 only if it was written after the picture upload succeeded, so its index shows the order of
// the two steps.
TEST_F(CloudRun, NewPlayerGetsARecordAndTheCheckSendsLocalPictures) {
    Paint("p1", 0.5f);
    Paint("p0", 0);
    SignIn();
    ASSERT_TRUE(RunToEnd());
    // Checked before the row is read, because operator[] on the map would insert an empty row for
    // a missing player.
    ASSERT_TRUE(tables->users.count("player-a"));
    const VTDBUsers& put = tables->users["player-a"];
    EXPECT_TRUE(put.IsMigrated);
    EXPECT_EQ(tables->Count("PutGraph p1"), 1);
    EXPECT_EQ(tables->Count("PutGraph p0"), 0) << "a picture without progress stays";
    ASSERT_EQ(put.GraphMetaList.size(), 1u) << "the record goes up after the pictures";
    EXPECT_EQ(put.GraphMetaList[0].ID, "p1");
    EXPECT_FALSE(cloud->Dirty_UserData);
    // The stored time is a float, so the clock is rounded through float too before the two are
    // compared. Between 2^30 and 2^31 seconds, that rounding can move a time by up to 64 s.
    EXPECT_EQ(int(VTCloudDataManager::GetUploadTime()), int(float(TKHelper::GetDateTime())));
    EXPECT_NE(LocalCopy().find("player-a"), std::string::npos);
    // Stops the test if no signal came, since front and back on an empty vector are undefined.
    ASSERT_FALSE(syncFlags.empty());
    EXPECT_TRUE(syncFlags.front());
    EXPECT_FALSE(syncFlags.back());
}

// Nothing is stored locally, so the balance, the themes and both pictures can come only from the
// cloud row and the graphs its index names.
TEST_F(CloudRun, FreshInstallRestoresFromTheCloud) {
    VTDBUsers& u = CloudUser();
    u.DictInt = {{"Token", 900}};
    u.ListTheme = {"t1"};
    u.GraphMetaList = {{"p", 0.6f}, {"done", 1.0f}};
    CloudGraph("p", 0.6f, {1, 2, 3});
    CloudGraph("done", 1.0f, {4});
    ASSERT_EQ(DataManager::GetGraphDataLength(), 0);
    SignIn();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(DataManager::GetToken(), 900);
    EXPECT_EQ(DataManager::gameData->ListThemeBuyRecord, std::vector<std::string>{"t1"});
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("p"), (std::vector<int>{1, 2, 3}));
    ASSERT_NE(DataManager::LoadGraphData("done", false), nullptr);
    EXPECT_EQ(tables->Count("PutGraph p"), 0) << "what came down does not go up again";
}

TEST_F(CloudRun, LocalCopyStillMergesTheCloudRecord) {
    // This device synced before; another device has since earned more and painted further.
    cloud->UUID = "player-a";
    // The local copy is written through the component and the record then dropped from memory, so
    // the run has to start from storage as it would after a restart.
    cloud->UserData.emplace();
    cloud->UserData->UUID = "player-a";
    cloud->UserData->IsMigrated = true;
    cloud->UserData->GraphMetaList = {{"mine", 0.4f}};
    cloud->SaveUserDataToStorage();
    cloud->UserData.reset();
    Paint("mine", 0.4f);
    Paint("shared", 0.2f);
    DataManager::SetToken(50);
    VTDBUsers& u = CloudUser();
    u.DictInt = {{"Token", 400}};
    u.GraphMetaList = {{"shared", 0.8f}, {"theirs", 0.5f}};
    CloudGraph("shared", 0.8f, {7, 8});
    CloudGraph("theirs", 0.5f, {9});
    // Marks the periodic check as just done, so it is not due in this run and the merge itself has
    // to bring the two devices together.
    VTCloudDataManager::SetUploadTime(float(TKHelper::GetDateTime()));

    SignIn();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(tables->Count("LoadUser"), 1);
    EXPECT_EQ(DataManager::GetToken(), 400);
    EXPECT_FLOAT_EQ(DataManager::LoadGraphData("shared", false)->CompletePercent, 0.8f)
        << "the picture behind the cloud is replaced";
    EXPECT_NE(DataManager::LoadGraphData("theirs", false), nullptr);
    const VTDBUsers& put = tables->users["player-a"];
    EXPECT_EQ(put.DictInt.at("Token"), 400);
    // A set compares the index without regard to order: mine comes from the local copy, theirs
    // from the cloud and shared from both.
    std::set<std::string> ids;
    for (auto& m : put.GraphMetaList) ids.insert(m.ID);
    EXPECT_EQ(ids, (std::set<std::string>{"mine", "shared", "theirs"}))
        << "the put carries both devices' pictures";
}

// The copy is first written as player-b and then read as player-a. The read must refuse it and
// empty the storage, so that b-only cannot slip into the index player-a gets in the run that
// follows.
TEST_F(CloudRun, AnotherPlayersLocalCopyIsIgnoredAndCleared) {
    cloud->UUID = "player-b";
    cloud->UserData.emplace();
    cloud->UserData->UUID = "player-b";
    cloud->UserData->GraphMetaList = {{"b-only", 1}};
    cloud->SaveUserDataToStorage();
    cloud->UserData.reset();
    cloud->UUID = "player-a";
    EXPECT_FALSE(cloud->GetUserDataFromStorage());
    EXPECT_EQ(LocalCopy(), "");
    SignIn("player-a");
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(IndexOf("b-only"), -1);
}

// Covers two ways of not reaching the cloud: an answer that does not come, and a load that fails
// at once. Neither may be read as a player without a row, because that would create a record in
// the table.
TEST_F(CloudRun, UnreachableCloudEndsTheRunAtItsTimeLimit) {
    Paint("p", 0.5f);
    tables->hold = true;
    SignIn();
    h.StepSeconds(9.5);
    EXPECT_TRUE(cloud->IsRunning()) << "the user load has 10 s";
    EXPECT_TRUE(cloud->IsSynchronize);
    // 9.5 s plus 0.6 s gives 10.1 s, just past the 10 s limit of the user load.
    h.StepSeconds(0.6);
    EXPECT_FALSE(cloud->IsRunning());
    EXPECT_FALSE(cloud->IsSynchronize);
    EXPECT_FALSE(cloud->UserData);
    EXPECT_EQ(LocalCopy(), "") << "no local copy from a run that could not read the cloud";
    tables->hold = false;
    tables->Release();  // the late answer changes nothing
    h.Step(3);
    EXPECT_FALSE(cloud->UserData);
    EXPECT_TRUE(tables->users.empty());

    tables->offline = true;
    SignIn();
    // An offline load fails without waiting, so five frames are enough and the 10 s limit plays no
    // part.
    ASSERT_TRUE(RunToEnd(5));
    EXPECT_FALSE(cloud->UserData) << "a failed load is never taken for a new player";
    EXPECT_EQ(tables->Count("PutUser"), 0);
}

// The first run sends a and fails on b, so b stays out of the index and is tried again by the
// second run. A failed attempt is counted too, which is why PutGraph b already stands at 1 when
// that run begins.
TEST_F(CloudRun, UploadsWaitTwentySecondsEachAndAFailureKeepsTheCheckDue) {
    Paint("a", 0.5f);
    Paint("b", 0.7f);
    CloudUser();
    tables->failGraphs = {"b"};
    SignIn();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(VTCloudDataManager::GetUploadTime(), 0) << "a failed picture keeps the check due";
    EXPECT_FLOAT_EQ(IndexOf("a"), 0.5f);
    EXPECT_EQ(IndexOf("b"), -1) << "only a picture that went up enters the index";

    // Held answers: each picture waits its 20 s, then 0.5 s to the next.
    tables->failGraphs.clear();
    Paint("c", 0.6f);  // newest first: c, then b
    tables->hold = true;
    SignIn();
    h.Step(2);
    tables->Release();  // the user load
    h.Step(2);
    ASSERT_EQ(tables->Count("PutGraph c"), 1);
    // Dropping the held answer, instead of releasing it, leaves the upload of c to run into its
    // time limit.
    tables->held.clear();  // its answer never comes
    h.StepSeconds(19.8);
    EXPECT_EQ(tables->Count("PutGraph b"), 1) << "the next picture waits for the time limit";
    // 19.8 s and 0.8 s make 20.6 s, past the 20 s limit plus the 0.5 s pause, so the upload of b
    // has begun. Its answer is then released and b enters the index, but the lost c still keeps
    // the upload time at 0.
    h.StepSeconds(0.8);
    EXPECT_EQ(tables->Count("PutGraph b"), 2);
    tables->hold = false;
    tables->Release();
    ASSERT_TRUE(RunToEnd(3000));
    EXPECT_EQ(VTCloudDataManager::GetUploadTime(), 0);
    EXPECT_FLOAT_EQ(IndexOf("b"), 0.7f);
}

TEST_F(CloudRun, CheckRunsOnlyAfterSevenDays) {
    Paint("p", 0.5f);
    CloudUser();
    const int now = TKHelper::GetDateTime();
    // The stored time is a float: pick one it holds exactly.
    const float last = float(now - 604800) - 256;
    // Float rounding moves a time by at most 64 s here, so taking off 256 surely puts the stored
    // time more than seven days back. The clock is then set back by that excess, which makes the
    // gap exactly 604800 s, or 7 times 86400.
    h.wall().SetUnix(h.wall().UnixNow() - (now - int(last) - 604800));
    VTCloudDataManager::SetUploadTime(last);
    ASSERT_EQ(TKHelper::GetDateTime() - (long long)last, 604800);
    SignIn();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(tables->Count("PutGraph p"), 0) << "exactly seven days: not yet";
    // One more second makes the check due, so the limit is a strict greater-than.
    h.wall().SetUnix(h.wall().UnixNow() + 1);
    SignIn();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(tables->Count("PutGraph p"), 1);
}

TEST_F(CloudRun, OversizedPictureIsSkippedAtTheByteLimit) {
    VTDBGraph g;
    g.UUID = "player-a";
    g.GraphID = "big";
    // Six-digit ids take 7 bytes each with their comma; the last one's digits make up the rest.
    const size_t limit = VTCloudDataManager::kMaxGraphJsonBytes;
    size_t bytes = VTCloudDataManager::GraphJsonBytes(g) - 1;  // without a first comma
    // The loop stops with 8 to 14 bytes left. One more six-digit id takes 7 of them, and the last
    // id fills the rest with its comma and digits: if 12 are left, 5 remain, which is a comma and
    // 1111.
    while (limit - bytes > 14) {
        g.ListBlock.push_back(100000 + int(g.ListBlock.size()));
        bytes += 7;
    }
    g.ListBlock.push_back(100000 + int(g.ListBlock.size()));
    bytes += 7;
    g.ListBlock.push_back(std::stoi(std::string(limit - bytes - 1, '1')));
    // Confirms the byte arithmetic against the component's own count before the upload result is
    // allowed to depend on it.
    ASSERT_EQ(VTCloudDataManager::GraphJsonBytes(g), limit);
    auto exact = g.ListBlock;
    Paint("big", 0.5f, exact);
    // Multiplying the last id by ten adds one digit, so this list is one byte longer than the
    // exact one.
    Paint("bigger", 0.5f, [&] {
        auto b = exact;
        b.back() *= 10;
        return b;
    }());
    CloudUser();
    SignIn();
    ASSERT_TRUE(RunToEnd(3000));
    EXPECT_EQ(tables->Count("PutGraph big"), 1);
    EXPECT_EQ(tables->Count("PutGraph bigger"), 0);
}

TEST_F(CloudRun, DirtyMarkClearsOnlyOnASeenSuccess) {
    CloudUser();
    SignIn();
    ASSERT_TRUE(RunToEnd());
    // ChangeToken takes a difference, so this lands on exactly 777 whatever the balance was. The
    // table can then be checked for that number after the failed put and again after the good one.
    DataManager::ChangeToken(777 - DataManager::GetToken());
    EXPECT_TRUE(cloud->Dirty_UserData);
    tables->failUserPut = true;
    SignIn();
    ASSERT_TRUE(RunToEnd());
    EXPECT_TRUE(cloud->Dirty_UserData);
    EXPECT_NE(tables->users["player-a"].DictInt["Token"], 777);
    tables->failUserPut = false;
    SignIn();
    ASSERT_TRUE(RunToEnd());
    EXPECT_FALSE(cloud->Dirty_UserData);
    EXPECT_EQ(tables->users["player-a"].DictInt["Token"], 777);
}

TEST_F(CloudRun, NewerRunOrSignOutEndsTheOlderRun) {
    CloudUser().DictInt = {{"Token", 500}};
    tables->hold = true;
    SignIn();
    h.Step(2);
    // The pending answer is moved out so that it can be delivered after the second run is over. A
    // moved-from vector has no guaranteed content, hence the clear that follows.
    auto firstLoad = std::move(tables->held);
    tables->held.clear();
    tables->hold = false;
    CloudUser().DictInt = {{"Token", 600}};
    SignIn();  // the second run answers at once
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(DataManager::GetToken(), 600);
    // The merge keeps the larger balance, so a late merge of a smaller amount would go unseen
    // behind 600. 9000 is high enough to show.
    CloudUser().DictInt = {{"Token", 9000}};
    for (auto& a : firstLoad) a();  // the first run's answer comes late
    h.Step(5);
    EXPECT_EQ(DataManager::GetToken(), 600) << "the older run ended at its next step";

    tables->hold = true;
    SignIn();
    // Lets the run get as far as its user load, so that the sign-out falls while an answer is
    // still pending.
    h.Step(2);
    cloud->CleanUserData();
    EXPECT_FALSE(cloud->IsSynchronize);
    tables->hold = false;
    tables->Release();
    h.Step(5);
    EXPECT_FALSE(cloud->UserData);
    EXPECT_EQ(LocalCopy(), "") << "a sign-out in the middle leaves nothing behind";
}

// The table row, its index and the local picture all agree on 0.3, so the sign-in run has no
// reason to send p. The later count of 1 therefore comes from the play-time upload alone, which is
// seen between 2.9 s and 3.1 s.
TEST_F(CloudRun, PlayTimeUploadGoesUpThreeSecondsAfterTheSave) {
    CloudUser().GraphMetaList = {{"p", 0.3f}};
    CloudGraph("p", 0.3f, {1});
    Paint("p", 0.3f, {1});
    SignIn();
    ASSERT_TRUE(RunToEnd());
    Paint("p", 0.9f, {1, 2, 3});
    DataManager::UploadGraphData("p");
    h.StepSeconds(2.9);
    EXPECT_EQ(tables->Count("PutGraph p"), 0);
    h.StepSeconds(0.2);
    EXPECT_EQ(tables->Count("PutGraph p"), 1);
    EXPECT_FLOAT_EQ(IndexOf("p"), 0.9f) << "the existing entry is raised";
    EXPECT_FALSE(cloud->IsSynchronize);

    tables->failGraphs = {"q"};
    Paint("q", 0.4f);
    DataManager::UploadGraphData("q");
    h.StepSeconds(3.1);
    EXPECT_EQ(tables->Count("PutGraph q"), 1);
    EXPECT_EQ(IndexOf("q"), -1) << "a failed upload leaves the index";
    EXPECT_FALSE(cloud->IsSynchronize) << "and the sync mark goes off all the same";
}

// The row old is missing from the user's index, so only the id query can find it. After the first
// run the stored flag is true, and the second sign-in must not query again.
TEST_F(CloudRun, OldUserIsMigratedOnce) {
    VTDBUsers& u = CloudUser();
    u.IsMigrated = false;
    CloudGraph("old", 0.7f, {3, 4});
    Paint("mine", 0.5f);
    SignIn();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(tables->Count("QueryIDs"), 1);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("old"), (std::vector<int>{3, 4}));
    EXPECT_TRUE(tables->users["player-a"].IsMigrated);
    SignIn();
    ASSERT_TRUE(RunToEnd());
    EXPECT_EQ(tables->Count("QueryIDs"), 1);
}

// No frames are stepped after DeleteUser, as the tables answer at once. The failing call comes
// first, because a successful one removes the record it needs.
TEST_F(CloudRun, DeleteUserSignsOutOnlyAfterASuccess) {
    CloudUser();
    SignIn();
    ASSERT_TRUE(RunToEnd());
    tables->offline = true;
    cloud->DeleteUser();
    EXPECT_TRUE(cloud->UserData) << "a failed delete keeps the player signed in";
    tables->offline = false;
    cloud->DeleteUser();
    EXPECT_FALSE(cloud->UserData);
    EXPECT_EQ(LocalCopy(), "");
    EXPECT_FALSE(tables->users.count("player-a"));
}
