// One player on two devices: two data folders, one table server and the identity stand-in on
// loopback. Each device boots its own engine on its own folder, as a restart of the game would.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "data/LocalFileManager.h"
#include "data/LocalStore.h"
#include "engine/render/ImageConversion.h"
#include "engine/storage/Files.h"
#include "services/cloud/VTCloudDataManager.h"
#include "tests/services/cloud/CloudFixture.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPlayer = "player-p";

// A device is nothing but its folder: what has to survive a restart must be in there.
struct Device {
    engine::test::TempDir dir;
};

class TwoDevices : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(getenv("CLOUD_TEST_LOG") != nullptr);
        // A failed start ends SetUp here. TearDown still runs then, with the later members unset.
        ASSERT_NO_THROW(dynalite = std::make_unique<cloudtest::Dynalite>());
        identities = std::make_unique<cloudtest::IdentityFake>(cloudtest::kPool);
        gateway = std::make_unique<cloudtest::Gateway>(*identities, dynalite->port());
        identities->now = wall->UnixNow();
        // The engine has to be up before the tables are made, since MakeTables gives it to its
        // client and pumps its frames.
        Boot(a);
        MakeTables();
    }
    void TearDown() override {
        // A failed assertion can leave a test while the tables are paused, so they are resumed
        // before anything is taken down.
        if (dynalite) dynalite->Resume();
        Shutdown();
        // The gateway was built on the identities and the dynalite port, so it goes before both.
        gateway.reset();
        identities.reset();
        dynalite.reset();
    }

    void Shutdown() {
        // This is a plain pointer to a component the engine's scene holds, so it is cleared along
        // with the engine.
        cloud = nullptr;
        engine_.reset();
    }
    // Starts the game on a device's folder, with the cloud controller in its scene.
    void Boot(Device& device) {
        // The previous engine is destroyed before the next one is built, so two never exist side
        // by side.
        Shutdown();
        engine::EngineOptions options;
        options.paths = engine::Paths::Defaults();
        // Only the data folder differs from device to device; the resources are the same source
        // tree for all.
        options.paths.data = device.dir.path();
        fs::path source = engine::test::SourceDir() / "resources";
        options.paths.resources = source / "Resources";
        options.paths.streamingAssets = source / "StreamingAssets";
        options.frameClock = std::make_unique<engine::ManualClock>(0.1);
        // The clock object is shared by every boot, so time moved forward in a test stays moved
        // after a restart.
        options.wallClock = wall;
        engine_ = std::make_unique<engine::Engine>(std::move(options));
        // Loading follows the engine's construction because the paths set above decide which
        // device's data is read.
        DataManager::LoadData();
        engine::GameObject::Create("TKGameManager")->AddComponent<TKGameManager>();
        auto* object = engine::GameObject::Create("Cloud");
        cloud = object->AddComponent<VTCloudDataManager>();
        // The controller gets a factory, not a finished client. The lambda reads the gateway and
        // identity addresses when it is called, and the requests go through the gateway, not
        // straight to dynalite.
        cloud->AWSObject = [this] {
            auto* aws = engine::GameObject::Create("AWS");
            aws->tag = "AWS";
            auto* m = aws->AddComponent<VTASWDBManager>();
            m->Endpoint = gateway->Url();
            m->IdentityEndpoint = identities->Url();
            m->IdentityPoolId = cloudtest::kPool;
            m->SetLogins({{"tessera.login", kPlayer}});
            return std::make_shared<ASWDBTableClient>(m);
        };
        // One frame runs so that the new components have been through it before a test touches
        // them.
        engine_->RunFrame();
    }
    // The condition is tested before each frame and once more after the last, so a condition that
    // already holds costs no frame. Running out of frames returns false and leaves the judgement
    // to the caller.
    template <class F>
    bool Pump(F&& done, int maxFrames = 3000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            engine_->RunFrame();
            // Answers arrive in real time, so without this wait the frames could be used up before
            // the loopback servers reply.
            engine::HttpClient::Get().WaitForActivity(5);
        }
        return done();
    }
    // True means that the run ended, not that it succeeded: a run against paused tables ends too.
    // Pump looks at IsRunning before its first frame, so the sign-in must have started the run by
    // the time it returns.
    bool Sync() {
        cloud->DebugSignIn(kPlayer);
        return Pump([&] { return !cloud->IsRunning(); });
    }
    void MakeTables() {
        // This client goes to dynalite directly with fixed credentials, so neither the gateway nor
        // an identity is involved in the set-up.
        cloud::DynamoClient direct(*engine_, dynalite->Url(), "us-east-1",
                                   std::make_shared<cloudtest::StaticCredentials>(
                                       cloud::AwsCredentials{"AK", "SK", "", 0}));
        // Users have one item per UUID; pictures are keyed by UUID and GraphID together, so one
        // player can have many.
        for (auto& body : {cloudtest::TableDefinition("VelantrineUsers", "UUID", nullptr),
                           cloudtest::TableDefinition("VelantrineGraphs", "UUID", "GraphID")}) {
            std::optional<cloud::CallResult> result;
            direct.Call("CreateTable", body, 0, [&](const cloud::CallResult& r) { result = r; });
            // Each creation is waited for inside the loop because its callback writes to a local
            // of this iteration.
            ASSERT_TRUE(Pump([&] { return result.has_value(); }));
            ASSERT_TRUE(result->ok()) << result->Describe();
        }
    }

    // Painting an existing picture replaces its percentage and its whole block list; nothing is
    // merged with what was there.
    GraphDataPtr Paint(const std::string& id, float percent, std::vector<int> blocks) {
        GraphDataPtr g = DataManager::LoadGraphData(id, false);
        if (!g) g = DataManager::CreateGraphData(id);
        g->CompletePercent = percent;
        g->ListBlock = std::move(blocks);
        DataManager::SaveSinglePainting(g);
        DataManager::SaveGraphData();
        return g;
    }
    // The file name is the id plus "c.png", so picture P gives Pc.png, the name the first test
    // looks for on the other device.
    void Snapshot(const std::string& id) {
        std::vector<engine::Color32> pixels(64 * 64, engine::Color32{200, 40, 40, 255});
        auto png = engine::ImageConversion::EncodePNG(64, 64, pixels);
        engine::WriteFileAtomic(engine::Paths::Current().data / (id + "c.png"),
                                std::string(png.begin(), png.end()));
    }
    float Percent(const std::string& id) {
        GraphDataPtr g = DataManager::LoadGraphData(id, false);
        // -1 stands for a picture that is not on the device, which keeps it apart from one at 0.
        return g ? g->CompletePercent : -1;
    }
    bool Indexed(const std::string& id) {
        // Without user data there is no index to look in, and that counts as not indexed.
        if (!cloud->UserData) return false;
        for (auto& m : cloud->UserData->GraphMetaList)
            if (m.ID == id) return true;
        return false;
    }
    // Everything a run could change on a device: the stored values and the folder's files.
    std::map<std::string, std::string> State() {
        std::map<std::string, std::string> state;
        auto& prefs = LocalStore::Prefs();
        // A key that is not stored reads as an empty string, so absent and empty compare equal.
        for (const char* key : {"s", "gd", "achievement", "CLOUDYKEY"})
            state[key] = prefs.GetString(key, "");
        state["UploadTime"] = std::to_string(prefs.GetFloat("UploadTime", 0));
        for (auto& entry : fs::directory_iterator(engine::Paths::Current().data)) {
            // Database files are left out of the byte comparison; the values of interest are read
            // through the store above. Subfolders are not entered.
            std::string name = entry.path().filename().string();
            if (name.find(".sqlite") != std::string::npos || name.find(".db") != std::string::npos)
                continue;
            if (entry.is_regular_file()) state[name] = engine::ReadFile(entry.path()).value_or("");
        }
        return state;
    }

    std::shared_ptr<engine::FixedWallClock> wall =
        std::make_shared<engine::FixedWallClock>(1767225600);
    std::unique_ptr<cloudtest::Dynalite> dynalite;
    std::unique_ptr<cloudtest::IdentityFake> identities;
    std::unique_ptr<cloudtest::Gateway> gateway;
    std::unique_ptr<engine::Engine> engine_;
    VTCloudDataManager* cloud = nullptr;
    // The folders are separate, and c plays the "second B" of the first test, so b's earlier sync
    // does not affect it.
    Device a, b, c;
};

}  // namespace

TEST_F(TwoDevices, BothDevicesEndWithTheSameProgress) {
    // A paints P to 60 % and syncs.
    const std::vector<int> fills = {100001, 100002, 100003, 200001, 200002, 200003};
    Paint("P", 0.6f, fills);
    Snapshot("P");
    DataManager::SetToken(300);
    DataManager::gameData->ListThemeBuyRecord = {"t1"};
    DataManager::SaveGameData();
    ASSERT_TRUE(Sync());
    EXPECT_TRUE(Indexed("P"));

    // B without progress of its own signs in as the same player.
    Boot(b);
    // B must start empty, or the checks below could pass on data that did not come from the cloud.
    ASSERT_EQ(DataManager::GetGraphDataLength(), 0);
    ASSERT_TRUE(Sync());
    EXPECT_FLOAT_EQ(Percent("P"), 0.6f);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("P"), fills);
    EXPECT_TRUE(fs::exists(b.dir.path() / "Pc.png")) << "the cloud thumbnail is the snapshot";
    EXPECT_EQ(DataManager::GetToken(), 300);
    EXPECT_EQ(DataManager::gameData->ListThemeBuyRecord, std::vector<std::string>{"t1"});

    // A second B with progress of its own: P behind, Q finished, fewer tokens, another theme.
    Boot(c);
    // P is at 0.2 here against 0.6 in the cloud, so the cloud's copy wins with its block list. Q
    // exists only here and has to go up.
    Paint("P", 0.2f, {100001});
    Paint("Q", 1.0f, {300001, 300002});
    DataManager::SetToken(50);
    DataManager::gameData->ListThemeBuyRecord = {"t2"};
    DataManager::SaveGameData();
    ASSERT_TRUE(Sync());
    EXPECT_FLOAT_EQ(Percent("P"), 0.6f) << "the picture behind the cloud is replaced";
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("P"), fills);
    EXPECT_FLOAT_EQ(Percent("Q"), 1.0f);
    EXPECT_EQ(DataManager::GetToken(), 300) << "counters take the larger value";
    // The local entries come first and the missing cloud entries are appended: t2 and then t1
    // here, but t1 and then t2 on A below.
    EXPECT_EQ(DataManager::gameData->ListThemeBuyRecord, (std::vector<std::string>{"t2", "t1"}));
    EXPECT_TRUE(Indexed("Q"));

    // A's next run brings the picture B finished, and B's theme.
    Boot(a);
    DataManager::ChangeToken(25);  // played on since: 325
    ASSERT_TRUE(Sync());
    EXPECT_FLOAT_EQ(Percent("Q"), 1.0f);
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress("Q"), (std::vector<int>{300001, 300002}));
    EXPECT_TRUE(Indexed("Q"));
    // A's 300 + 25 is larger than the 300 in the cloud, so the local balance stays and goes up.
    EXPECT_EQ(DataManager::GetToken(), 325);
    EXPECT_EQ(DataManager::gameData->ListThemeBuyRecord, (std::vector<std::string>{"t1", "t2"}));

    // And B sees A's later balance on its next run.
    Boot(c);
    ASSERT_TRUE(Sync());
    EXPECT_EQ(DataManager::GetToken(), 325);
}

TEST_F(TwoDevices, StoppedTablesLeaveTheFoldersAndTheNextRunCompletes) {
    Paint("P", 0.6f, {1, 2, 3});
    ASSERT_TRUE(Sync());
    Paint("R", 0.4f, {7, 8});
    DataManager::ChangeToken(40);
    // The value already includes the 40 added offline, so the cloud still holds tokenA - 40.
    const int tokenA = DataManager::GetToken();
    auto before = State();

    dynalite->Pause();
    cloud->DebugSignIn(kPlayer);
    // With the tables paused the run has to end by itself, and the lower frame limit makes a run
    // that hangs fail sooner.
    ASSERT_TRUE(Pump([&] { return !cloud->IsRunning(); }, 400));
    EXPECT_EQ(State(), before) << "a run that cannot reach the tables changes nothing";
    dynalite->Resume();
    Boot(b);
    dynalite->Pause();
    // The state is taken after the boot, so files written by the start itself do not count as
    // changes made by the run.
    auto fresh = State();
    cloud->DebugSignIn(kPlayer);
    ASSERT_TRUE(Pump([&] { return !cloud->IsRunning(); }, 400));
    EXPECT_EQ(State(), fresh);
    EXPECT_FALSE(cloud->UserData) << "an unreachable cloud is never taken for a new player";

    dynalite->Resume();
    ASSERT_TRUE(Sync());
    EXPECT_FLOAT_EQ(Percent("P"), 0.6f);
    EXPECT_EQ(DataManager::GetToken(), tokenA - 40) << "A's offline change is not up yet";
    // A week later A runs again: its offline change and its new picture go up.
    wall->SetUnix(wall->UnixNow() + 8 * 86400);
    identities->now = wall->UnixNow();
    Boot(a);
    ASSERT_TRUE(Sync());
    // B has to sync after A, since R and the 40 tokens reach the tables only with A's run.
    Boot(b);
    ASSERT_TRUE(Sync());
    EXPECT_FLOAT_EQ(Percent("R"), 0.4f) << "A's next run sent what it had painted offline";
    EXPECT_EQ(DataManager::GetToken(), tokenA);
}
