// Sign-in on the real road to the cloud: the sign-in manager with the social provider over the
// local stand-in, the cloud controller making its own table client from the deployment's
// config, and dynalite behind the gateway with the identity stand-in checking the sign-in's
// token on loopback.
#include <gtest/gtest.h>

#include <fstream>

#include "data/DataManager.h"
#include "data/LocalStore.h"
#include "engine/render/ImageConversion.h"
#include "engine/storage/Config.h"
#include "engine/storage/Files.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/MainThreadQueue.h"
#include "sdk/AnalyticsLog.h"
#include "sdk/LocalSignIn.h"
#include "sdk/LoginSdk.h"
#include "services/CWFacebookSign.h"
#include "services/CWSignMananger.h"
#include "services/LocalAnalytics.h"
#include "services/SignEditor.h"
#include "services/TKAnalytics.h"
#include "services/cloud/VTCloudDataManager.h"
#include "tests/services/cloud/CloudFixture.h"

namespace {

using engine::Json;
namespace Attr = cloud::Attr;

constexpr const char* kSecret = "loopback-secret";
constexpr const char* kPlayer = "local-alice";

class SignInCloud : public cloudtest::CloudTest {
  protected:
    void SetUp() override {
        CloudTest::SetUp();
        if (HasFatalFailure()) return;
        // The game makes its own table client from the config.
        engine::Destroy(manager->gameObject());
        manager = nullptr;
        h.Step();
        DataManager::LoadData();
        identities->RequireSignedLogins(kSecret);
        UseConfig(kSecret);
        // What the start-up sequencer does each frame: providers' answers reach game state.
        h.engine().AddFrameHook(engine::FrameStage::Input, [] {
            sdk::LocalSignIn::Get().WaitIdle();
            for (auto& action : MainThreadQueue::TakeAll()) action();
        });

        auto* analyticsObject = engine::GameObject::Create("TKAnalytics");
        auto* analytics = analyticsObject->AddComponent<TKAnalytics>();
        analytics->ListAnalytics = {analyticsObject->AddComponent<LocalAnalytics>()};
        cloud =
            engine::GameObject::Create("VTCloudDataManager")->AddComponent<VTCloudDataManager>();
        cloud->Action_Synchronize = [](bool) {};
        auto* signObject = engine::GameObject::Create("CWSignMananger");
        sign = signObject->AddComponent<CWSignMananger>();
        sign->DefaultHeadIconTexture = engine::Texture2D::Create(200, 200);
        auto* social = engine::GameObject::Create("CWFacebookSign");
        social->SetParent(signObject);
        auto* editor = engine::GameObject::Create("SignEditor");
        editor->SetParent(signObject);
        sign->ListSign = {social->AddComponent<CWFacebookSign>(),
                          editor->AddComponent<SignIn::SignEditor>()};
        sign->OnSignInFailed.push_back([this] { ++failures; });
        sign->OnSynchronized.push_back([this](bool ok) { syncResults.push_back(ok); });
        CWSignMananger::ShowSilentFailedTip = [this] { ++tips; };
        h.Step();
    }
    void TearDown() override {
        CWSignMananger::ShowSilentFailedTip = nullptr;
        CWSignMananger::EditorAllowed = false;
        engine::Config::SetCurrent(engine::Config{});
        CloudTest::TearDown();
    }

    // The deployment's config, with the game's copy of the sign-in secret.
    void UseConfig(const std::string& secret) {
        Json config{
            {"CloudEndpoint", gateway->Url()},    {"CloudIdentityEndpoint", identities->Url()},
            {"IdentityPoolId", cloudtest::kPool}, {"CloudLoginName", "tessera.local"},
            {"LocalSignInAccount", "alice"},      {"LocalSignInSecret", secret}};
        auto file = h.dataDir() / "config.json";
        ASSERT_TRUE(engine::WriteFileAtomic(file, config.dump()));
        engine::Config::SetCurrent(engine::Config::Load(file));
        sdk::LocalSignIn::Get().Configure(engine::Config::Current());
    }
    void Paint(const std::string& id, float percent) {
        GraphDataPtr g = DataManager::CreateGraphData(id);
        g->CompletePercent = percent;
        g->ListBlock = {1, 2, 3};
        DataManager::SaveSinglePainting(g);
        DataManager::SaveGraphData();
    }
    void StoreSign(CWSignProvider provider, const std::string& id,
                   const std::string& imagePath = "") {
        CWSignUserData data;
        data.SignProvider = provider;
        data.ProviderId = data.id = data.UserName = id;
        data.ImagePath = imagePath;
        data.Complete = true;
        prefs().SetString(CWSignMananger::SignKey, data.ToStoredJson());
    }
    engine::Settings& prefs() { return LocalStore::Prefs(); }
    std::string Stored() { return prefs().GetString(CWSignMananger::SignKey, ""); }

    // Runs the manager's start-up; the frames it took, or -1 when it never reported.
    int StartUp(int maxFrames = 400) {
        bool reported = false;
        sign->StartRoutine(sign->Initialize([&](bool) { reported = true; }));
        int frames = 0;
        while (!reported && frames < maxFrames) {
            h.Step();
            ++frames;
        }
        return reported ? frames : -1;
    }
    // An interactive sign-in through the prompt, confirmed by the player.
    void SignInByPrompt() {
        sign->SignIn(CWSignProvider::Facebook);
        ASSERT_TRUE(h.StepUntil([] { return sdk::LocalSignIn::Get().PromptOpen(); }, 50));
        sdk::LocalSignIn::Get().Confirm(true);
    }
    bool SyncEnds() {
        return Pump([&] { return !syncResults.empty() && !cloud->IsRunning(); }, 6000);
    }
    bool HasUserItem(const std::string& id) {
        auto got = Direct("GetItem",
                          Json{{"TableName", "VelantrineUsers"}, {"Key", {{"UUID", Attr::S(id)}}}});
        return got.ok() && got.body.contains("Item");
    }
    int PictureItems(const std::string& id) {
        auto got = Direct("Query", Json{{"TableName", "VelantrineGraphs"},
                                        {"KeyConditionExpression", "#u = :u"},
                                        {"ExpressionAttributeNames", {{"#u", "UUID"}}},
                                        {"ExpressionAttributeValues", {{":u", Attr::S(id)}}}});
        return got.ok() ? got.body.value("Count", -1) : -1;
    }
    std::vector<std::string> AnalyticsEvents() {
        sdk::AnalyticsLog::Get().Flush();
        std::ifstream in(sdk::AnalyticsLog::Get().File());
        std::vector<std::string> events;
        for (std::string line; std::getline(in, line);)
            if (auto json = engine::ParseJson(line)) events.push_back(json->value("event", ""));
        return events;
    }
    void ExpectNoTokenOrIdLogged() {
        std::string token = sdk::LocalSignIn::TokenFor(kPlayer, kSecret);
        std::string mac = token.substr(token.find(':') + 1);
        EXPECT_FALSE(log.Contains(mac));
        EXPECT_FALSE(log.Contains(kPlayer));
        EXPECT_EQ(Stored().find(mac), std::string::npos);
    }

    engine::LogCapture log;
    VTCloudDataManager* cloud = nullptr;
    CWSignMananger* sign = nullptr;
    int failures = 0, tips = 0;
    std::vector<bool> syncResults;
};

}  // namespace

TEST_F(SignInCloud, WithoutAStoredSignInStartUpEndsAtOnceSignedOut) {
    int frames = StartUp();
    EXPECT_GE(frames, 0);
    EXPECT_LT(frames, 10);
    EXPECT_FALSE(sign->IsSign());
    EXPECT_FALSE(cloud->IsRunning());
    EXPECT_TRUE(syncResults.empty());
}

TEST_F(SignInCloud, ConfirmedPromptSignsInAndTheFirstSyncPutsThePlayerInTheCloud) {
    Paint("p1", 0.5f);
    ASSERT_GE(StartUp(), 0);
    SignInByPrompt();
    auto* question = sdk::LocalSignIn::Get().PromptObject();
    ASSERT_NE(question, nullptr);
    ASSERT_TRUE(SyncEnds());
    EXPECT_EQ(syncResults, std::vector<bool>{true});
    ASSERT_TRUE(sign->IsSign());
    EXPECT_EQ(sign->Data->id, kPlayer);
    EXPECT_EQ(sign->Data->TextImage, sign->DefaultHeadIconTexture);
    EXPECT_EQ(cloud->UUID, kPlayer);
    EXPECT_TRUE(HasUserItem(kPlayer));
    EXPECT_EQ(PictureItems(kPlayer), 1);
    EXPECT_FALSE(prefs().GetString(CWSignMananger::SynchronizeKey, "").empty());
    auto stored = CWSignUserData::FromStoredJson(Stored());
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->SignProvider, CWSignProvider::Facebook);
    EXPECT_EQ(stored->id, kPlayer);
    ExpectNoTokenOrIdLogged();
}

TEST_F(SignInCloud, TheConfirmButtonOfThePromptSignsIn) {
    sign->SignIn(CWSignProvider::Facebook);
    ASSERT_TRUE(h.StepUntil([] { return sdk::LocalSignIn::Get().PromptOpen(); }, 50));
    auto* prompt = sdk::LocalSignIn::Get().PromptObject();
    auto* text = prompt->GetComponentInChildren<engine::Text>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "Sign in as alice?");
    auto buttons = prompt->GetComponentsInChildren<engine::Button>();
    ASSERT_EQ(buttons.size(), 2u);
    buttons[1]->onClick.Invoke();  // the second one cancels
    ASSERT_TRUE(h.StepUntil([&] { return failures == 1; }, 20));
    EXPECT_FALSE(sign->IsSign());
    sign->SignIn(CWSignProvider::Facebook);
    ASSERT_TRUE(h.StepUntil([] { return sdk::LocalSignIn::Get().PromptOpen(); }, 50));
    buttons[0]->onClick.Invoke();
    EXPECT_TRUE(h.StepUntil([&] { return sign->IsSign(); }, 20));
}

TEST_F(SignInCloud, AStoredSignInIsRestoredSilentlyAndSyncsAtOnce) {
    Paint("p1", 0.5f);
    StoreSign(CWSignProvider::Facebook, kPlayer);
    ASSERT_GE(StartUp(), 0);
    ASSERT_TRUE(sign->IsSign());
    EXPECT_TRUE(sign->Data->Silent);
    ASSERT_TRUE(SyncEnds());
    EXPECT_EQ(syncResults, std::vector<bool>{true});
    EXPECT_TRUE(HasUserItem(kPlayer));
    auto events = AnalyticsEvents();
    EXPECT_EQ(std::count(events.begin(), events.end(), "SignInSilent_Facebook"), 1);
    EXPECT_TRUE(log.Contains("Silent Sign Success"));
    // The account row, when it registers later, still hears the result.
    std::vector<bool> heard;
    sign->SetSignInItem(sign, [&](bool ok) { heard.push_back(ok); });
    EXPECT_EQ(heard, std::vector<bool>{true});
    ExpectNoTokenOrIdLogged();
}

TEST_F(SignInCloud, AnExpiredSignInIsDroppedWithItsTip) {
    StoreSign(CWSignProvider::Facebook, kPlayer);
    sdk::LocalSignIn::Get().expired = true;
    ASSERT_GE(StartUp(), 0);
    EXPECT_FALSE(sign->IsSign());
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(tips, 1);
    auto events = AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "SignInSilentFailed_Facebook_"),
              events.end());
    EXPECT_FALSE(cloud->IsRunning());
}

TEST_F(SignInCloud, AProviderThatNeverAnswersEndsTheWaitAtTenSecondsAndKeepsTheRecord) {
    StoreSign(CWSignProvider::Facebook, kPlayer);
    std::string before = Stored();
    sdk::LocalSignIn::Get().silence = true;
    int frames = StartUp(400);
    ASSERT_GE(frames, 0);
    // 0.1 s frames: the wait ends at 10 s, not before.
    EXPECT_GE(frames, 100);
    EXPECT_LT(frames, 120);
    EXPECT_FALSE(sign->IsSign());
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(tips, 0);
}

TEST_F(SignInCloud, TheAvatarIsReadOnlyFromAPlainFileNameInTheDataFolder) {
    std::vector<engine::Color32> pixels(8 * 8, engine::Color32{200, 10, 10, 255});
    auto jpeg = engine::ImageConversion::EncodeJPG(8, 8, pixels);
    std::string bytes(jpeg.begin(), jpeg.end());
    ASSERT_TRUE(engine::WriteFileAtomic(h.dataDir() / "face.jpg", bytes));
    ASSERT_TRUE(engine::WriteFileAtomic(h.dataDir().parent_path() / "x.jpg", bytes));
    struct Case {
        std::string imagePath;
        bool own;  // its own texture, not the default
    };
    for (const Case& c : {Case{"face.jpg", true}, Case{"../x.jpg", false},
                          Case{h.dataDir().string() + "/face.jpg", false}, Case{"", false}}) {
        SCOPED_TRACE(c.imagePath);
        StoreSign(CWSignProvider::Facebook, kPlayer, c.imagePath);
        sdk::LocalSignIn::Get().silence = true;  // only the record's avatar matters here
        ASSERT_TRUE(sign->CheckSilenceSigin());
        ASSERT_TRUE(sign->Data && sign->Data->TextImage);
        EXPECT_EQ(sign->Data->TextImage != sign->DefaultHeadIconTexture, c.own);
        if (c.own) EXPECT_EQ(sign->Data->TextImage->width(), 8);
    }
    std::filesystem::remove(h.dataDir().parent_path() / "x.jpg");
}

TEST_F(SignInCloud, TheDevelopmentSignInNeedsTheDebugSwitch) {
    sign->SignIn(CWSignProvider::Editor, "abc");
    EXPECT_EQ(failures, 1);
    EXPECT_FALSE(sign->IsSign());
    StoreSign(CWSignProvider::Editor, "abc");
    EXPECT_FALSE(sign->CheckSilenceSigin());
    EXPECT_FALSE(sign->IsSign());
    EXPECT_NE(Stored(), "");

    CWSignMananger::EditorAllowed = true;
    sign->SignIn(CWSignProvider::Editor, "abc");
    ASSERT_TRUE(sign->IsSign());
    EXPECT_EQ(sign->Data->id, "abc");
    EXPECT_EQ(sign->Data->UserName, "Editor:abc");
}

TEST_F(SignInCloud, AForgedTokenGetsNoAccessAndTheSyncFails) {
    Paint("p1", 0.5f);
    UseConfig("another-secret");  // this game's tokens do not check out
    ASSERT_GE(StartUp(), 0);
    SignInByPrompt();
    ASSERT_TRUE(SyncEnds());
    EXPECT_EQ(syncResults, std::vector<bool>{false});
    EXPECT_GT(identities->refusedLogins.load(), 0);
    EXPECT_FALSE(HasUserItem(kPlayer));
    EXPECT_EQ(prefs().GetString(CWSignMananger::SynchronizeKey, ""), "");
}

TEST_F(SignInCloud, AnUnreachableTableServerLeavesTheLastSyncTimeAsItWas) {
    Paint("p1", 0.5f);
    prefs().SetString(CWSignMananger::SynchronizeKey, "earlier");
    StoreSign(CWSignProvider::Facebook, kPlayer);
    dynalite->Pause();
    ASSERT_GE(StartUp(), 0);
    ASSERT_TRUE(SyncEnds());
    EXPECT_EQ(syncResults, std::vector<bool>{false});
    EXPECT_EQ(sign->LastSynchronize, "earlier");
    EXPECT_EQ(prefs().GetString(CWSignMananger::SynchronizeKey, ""), "earlier");
}

TEST_F(SignInCloud, DeletingTheAccountRemovesItsItemsThenSignsOut) {
    Paint("p1", 0.5f);
    Paint("p2", 1.0f);
    ASSERT_GE(StartUp(), 0);
    SignInByPrompt();
    ASSERT_TRUE(SyncEnds());
    ASSERT_TRUE(HasUserItem(kPlayer));
    ASSERT_EQ(PictureItems(kPlayer), 2);
    int signOuts = 0;
    sign->OnSignOut.push_back([&] { ++signOuts; });
    std::optional<bool> deleted;
    cloud->DeleteUser([&](bool ok) { deleted = ok; });
    ASSERT_TRUE(Pump([&] { return deleted.has_value(); }));
    EXPECT_TRUE(*deleted);
    EXPECT_FALSE(HasUserItem(kPlayer));
    EXPECT_EQ(PictureItems(kPlayer), 0);
    EXPECT_EQ(signOuts, 1);
    EXPECT_FALSE(sign->IsSign());
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(prefs().GetString(VTCloudDataManager::SaveKey, ""), "");
}
