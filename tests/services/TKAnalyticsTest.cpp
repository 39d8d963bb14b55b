/*
 * Sends events through TKAnalytics and checks what its clients write to the shared analytics log,
 * read back as one JSON object per line. Most tests use the local client, which records merged
 * name, base name and parameters. The last one swaps in the SDK's client, which drops events until
 * its set-up has reported. The log grows through a test, so line counts and indexes include what
 * was sent earlier in it.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ServicesFixture.h"
#include "data/GConfigure.h"
#include "engine/serialization/Json.h"
#include "sdk/AnalyticsLog.h"
#include "sdk/FirebaseApp.h"
#include "services/CWFirebase.h"
#include "services/FireBaseAnalytics.h"
#include "services/LocalAnalytics.h"
#include "services/TKAnalytics.h"

namespace {

class Analytics : public ServicesTest {
  protected:
    // One client in the list means one log line per event sent; a second client would break the
    // counts below. The achievement manager is needed because sharing a picture also raises an
    // achievement record.
    Analytics() {
        auto* object = engine::GameObject::Create("TKAnalytics");
        analytics = object->AddComponent<TKAnalytics>();
        analytics->ListAnalytics = {object->AddComponent<LocalAnalytics>()};
        DataManager::AchievementManager = std::make_shared<AchievementRecordManager>();
    }
    // The manager is a static of the data layer and would otherwise outlive this test. This body
    // runs before the base destructor, which drops the player record.
    ~Analytics() override { DataManager::AchievementManager = nullptr; }

    // Every line of the analytics log so far.
    std::vector<engine::Json> Lines() {
        // Flushing first puts buffered events into the file before it is opened for reading.
        sdk::AnalyticsLog::Get().Flush();
        std::ifstream in(sdk::AnalyticsLog::Get().File());
        std::vector<engine::Json> lines;
        // The parse result is dereferenced unchecked, so each line has to be complete JSON.
        for (std::string line; std::getline(in, line);) lines.push_back(*engine::ParseJson(line));
        return lines;
    }
    // A missing record counts as zero shares, so the helper also works before the first share.
    static int Shares() {
        auto record = DataManager::GetRecordData(AchievementRecordManager::achievement__graphShare);
        return record ? record->GetValue() : 0;
    }

    TKAnalytics* analytics = nullptr;
};

}  // namespace

TEST_F(Analytics, EachEventSendsItsMergedNameBaseNameAndParametersInOrder) {
    struct Case {
        std::function<void(TKAnalytics&)> send;
        const char* line;  // the expected JSON line
    };
    const std::string today = TKAnalytics::DateText();
    // The merged name is not put together the same way for each event. With a category,
    // EventDownLoadFailed names the category in place of the ID, while EventDownLoad carries both.
    // A base name that ends in an underscore gives a double one, as in UseToolColorFill__G7.
    // Progress is cut to whole percent, not rounded: 0.259 becomes 25. The two on/off events and
    // the free-form Event have no base name at all.
    const std::vector<Case> cases = {
        {[](auto& a) { a.EventClickGraph("abc", ""); },
         R"({"event":"ClickGraph_abc","base":"ClickGraph_","params":{"ID":"abc","Category":""}})"},
        {[](auto& a) { a.EventClickGraph("abc", "Daily_202401"); },
         R"({"event":"ClickGraph_Daily_202401_abc","base":"ClickGraph_","params":{"ID":"abc","Category":"Daily_202401"}})"},
        {[](auto& a) { a.EventCompleteGraphCount(""); },
         R"({"event":"Total_Complete","base":"Total_Complete","params":{"Category":""}})"},
        {[](auto& a) { a.EventCompleteGraphCount("Theme"); },
         R"({"event":"Total_Complete_Theme","base":"Total_Complete","params":{"Category":"Theme"}})"},
        {[](auto& a) { a.EventDownLoadFailed("abc", ""); },
         R"({"event":"DownLoadGraphFailed_abc","base":"DownLoadGraphFailed","params":{"ID":"abc","Category":""}})"},
        {[](auto& a) { a.EventDownLoadFailed("abc", "Theme"); },
         R"({"event":"DownLoadGraphFailed_Theme","base":"DownLoadGraphFailed","params":{"ID":"abc","Category":"Theme"}})"},
        {[](auto& a) { a.EventDownLoad("abc", "animals"); },
         R"({"event":"DownLoadGraph_animals_abc","base":"DownLoadGraph","params":{"ID":"abc","Category":"animals"}})"},
        {[](auto& a) { a.EventShareGraphCount("all"); },
         R"({"event":"Total_Share_all","base":"Total_Share","params":{"Category":"all"}})"},
        {[](auto& a) { a.EventClickTopBanner(TopBannerType::MonthDaily); },
         R"({"event":"ClickTopBanner_MonthDaily","base":"ClickTopBanner","params":{"ClickTopBanner":"MonthDaily"}})"},
        {[](auto& a) { a.EventToolUse(ToolType::Bucket); },
         R"({"event":"ToolUse_Bucket","base":"ToolUse","params":{"tool":"Bucket"}})"},
        {[](auto& a) { a.EventToolBuy(ToolType::Bucket, 5); },
         R"({"event":"ToolBuy_Bucket_5","base":"ToolBuy","params":{"tool":"Bucket","value":5}})"},
        {[](auto& a) { a.EventHint("G7"); },
         R"({"event":"UseToolHint_G7","base":"UseToolHint","params":{"Id":"G7"}})"},
        {[](auto& a) { a.EventToolColorFill("G7"); },
         R"({"event":"UseToolColorFill__G7","base":"UseToolColorFill_","params":{"Id":"G7"}})"},
        {[](auto& a) { a.EventHintAdsOne(); },
         R"({"event":"HintAdsOne","base":"HintAdsOne","params":{}})"},
        {[](auto& a) { a.EventChooseMsk(4); },
         R"({"event":"Msk_4","base":"Msk","params":{"id":4}})"},
        {[](auto& a) { a.EventBuyTheme("t9"); },
         R"({"event":"BuyTheme_t9","base":"BuyTheme","params":{"ThemeId":"t9"}})"},
        {[](auto& a) { a.EventVibrate(false); }, R"({"event":"Vibrate_Off","params":{}})"},
        {[](auto& a) { a.EventSound(true); }, R"({"event":"Sound_On","params":{}})"},
        {[](auto& a) { a.EventGuide("Start"); },
         R"({"event":"Guide__Start","base":"Guide_","params":{"GuideContext":"Start"}})"},
        {[](auto& a) { a.EventGuideProgess("g1", 0.259f); },
         R"({"event":"GuideProgess_g1_25","base":"GuideProgess","params":{}})"},
        {[](auto& a) { a.EventAdRewardEnd("Shop"); },
         R"({"event":"AdRewardEndShop_Shop","base":"AdRewardEndShop","params":{"Scenename":"Shop"}})"},
        {[](auto& a) { a.EventInterstitialEnd("PlayGraph"); },
         R"({"event":"Interstitial_AD_End_PlayGraph","base":"Interstitial_AD_End","params":{"Scenename":"PlayGraph"}})"},
        {[](auto& a) { a.EventAchievement("achievement__birds", 2); },
         R"({"event":"Achievement_achievement__birds_2","base":"Achievement","params":{"Achievement":"achievement__birds","Index":2}})"},
        {[](auto& a) { a.EventGameRewardAdsWatchWtihIndex(3); },
         R"({"event":"GameRewardAdsWatchIndex_3","base":"GameRewardAdsWatchIndex","params":{}})"},
        {[](auto& a) { a.EventDailyGetOrdinary(2); },
         R"({"event":"DailyOrdinay_2","base":"DailyOrdinay","params":{}})"},
        {[](auto& a) { a.EventShowSign(); },
         R"({"event":"ShowSignInPannel","base":"ShowSignInPannel","params":{}})"},
        {[](auto& a) { a.EventSignInSilentFailed("Facebook", "timeout"); },
         R"({"event":"SignInSilentFailed_Facebook_timeout","base":"SignInSilentFailed","params":{}})"},
        {[](auto& a) { a.EventFixUploadGraph(7); },
         R"({"event":"FixUploadGraph_7","base":"FixUploadGraph","params":{}})"},
        {[](auto& a) { a.Event("Christmas_Open"); }, R"({"event":"Christmas_Open","params":{}})"},
    };
    for (auto& c : cases) c.send(*analytics);
    auto lines = Lines();
    // The size check must be the fatal kind, since the loop below indexes the lines by case
    // number.
    ASSERT_EQ(lines.size(), cases.size());
    // Comparing the dumped text also pins the key order and the value types: 5 and "5" would
    // differ.
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(lines[i].dump(), cases[i].line);

    // Counting events are followed by the day's event.
    analytics->EventClickGraphCount("all");
    analytics->EventCompleteGraph("abc", "");
    lines = Lines();
    // Each of the two calls adds two lines, its own event and then the day's, hence four more.
    ASSERT_EQ(lines.size(), cases.size() + 4);
    EXPECT_EQ(lines[cases.size()]["event"], "Total_Click_all");
    EXPECT_EQ(lines[cases.size() + 1]["event"], "ClickGraphToday_" + today);
    EXPECT_EQ(lines[cases.size() + 2]["event"], "CompleteGraph_abc");
    EXPECT_EQ(lines[cases.size() + 3]["event"], "CompleteGraphToday_" + today);
}

TEST_F(Analytics, TheSwitchSilencesEveryEventButTheShareStillCounts) {
    auto* config = engine::GameObject::Create("GConfigure")->AddComponent<GConfigure>();
    // The switch is read when an event is sent, so it can be flipped in mid-test without
    // rebuilding the service.
    config->HideAnalytics = true;
    analytics->EventClickGraph("abc", "");
    analytics->EventVibrate(true);
    analytics->EventShowSign();
    analytics->Event("Christmas_Open");
    // With analytics hidden this call still has to reach the achievement record, so the switch may
    // suppress the sending but not the whole method.
    analytics->EventShareGraph("abc", "Theme");
    EXPECT_TRUE(Lines().empty());
    EXPECT_EQ(Shares(), 1) << "the share achievement is a game rule, not analytics";

    config->HideAnalytics = false;
    analytics->EventShareGraph("abd", "Theme");
    auto lines = Lines();
    // One line shows that the five events sent while hidden were dropped, not kept back for later.
    // It also shows that a share has no event of the day after it.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["event"], "ShareGraph_Theme_abd");
    EXPECT_EQ(Shares(), 2);
}

TEST_F(Analytics, TheDataLayersSwitchesMaskAndToolUseAreSent) {
    // Nothing here calls the service: the data layer reports through hooks that the service has
    // installed. The stored keys differ from the event names in places: Music is sent as Sound,
    // and AutoColor as AutoJumpColor.
    DataManager::SetGameData("Vibrate", false);
    DataManager::SetGameData("Music", true);
    DataManager::SetGameData("AutoColor", false);
    DataManager::SetGameData("LayerColor", true);
    DataManager::SetMskID(2);
    DataManager::ToolUseEvent(ToolType::Hint);
    // The service is destroyed before the log is read; events already written stay there. The step
    // gives the destruction a frame to run, after which the data layer must hold no hook into the
    // dead component.
    engine::Destroy(analytics->gameObject());
    h.Step();
    EXPECT_FALSE(DataManager::SwitchEvent) << "the hooks go with the service";

    std::vector<std::string> names;
    for (auto& line : Lines()) names.push_back(line["event"]);
    // The list is compared as a whole, so order counts and a doubled event would fail too.
    EXPECT_EQ(names, (std::vector<std::string>{"Vibrate_Off", "Sound_On", "AutoJumpColor_Off",
                                               "LayerColor_On", "Msk_2", "ToolUse_Hint"}));
}

TEST_F(Analytics, TheDebugLineNamesTheEvent) {
    analytics->DebugLog = true;
    analytics->EventShowShopPanel();
    EXPECT_TRUE(log.Contains("<color=green>ShowShopPanel</color>"));
    // The capture keeps earlier lines, so it is emptied before each check that a name is absent.
    log.Clear();
    // With this flag off, the debug line no longer shows the merged name LayerColor_On, though
    // DebugLog is still on.
    analytics->DirectInEventName = false;
    analytics->EventLayerColor(true);
    EXPECT_FALSE(log.Contains("LayerColor_On"));
    analytics->DebugLog = false;
    log.Clear();
    analytics->EventShowShopPanel();
    EXPECT_FALSE(log.Contains("ShowShopPanel"));
}

// The analytics SDK's client: events reach the backend only once its set-up has passed.
TEST_F(Analytics, TheSdkClientSendsMergedNamesOrBaseNamesWithParametersOnceSetUp) {
    auto* object = engine::GameObject::Create("Firebase");
    auto* firebase = object->AddComponent<CWFirebase>();
    auto* client = object->AddComponent<FireBaseAnalytics>();
    // Replacing the list removes the local client, so the lines below come from the SDK's client
    // alone.
    analytics->ListAnalytics = {client};
    // Holding the check keeps the set-up unfinished for as long as the test wants, so the early
    // event surely comes before it.
    sdk::FirebaseApp::Get().holdDependencyCheck = true;
    bool reported = false, ready = false;
    // Two flags tell a callback that never came from one that came with false.
    firebase->StartRoutine(firebase->Initialize([&](bool ok) { reported = true, ready = ok; }));

    analytics->EventClickGraph("early", "Theme");
    sdk::FirebaseApp::Get().ReleaseDependencyCheck();
    sdk::FirebaseApp::Get().WaitIdle();
    // The SDK's answer has to get back to the main thread, whose queue is drained during a frame;
    // without the step the callback would not have run.
    h.Step();
    ASSERT_TRUE(reported);
    EXPECT_TRUE(ready);
    EXPECT_TRUE(CWFirebase::IsFireBaseInit());

    analytics->EventClickGraph("abc", "Theme");
    // From here on the client sends base names with parameters; until now it sent merged names
    // with an empty parameter object. One identical call on each side of the switch shows the
    // difference.
    client->ParemetesWithDictionary = true;
    analytics->EventClickGraph("abc", "Theme");
    analytics->EventToolBuy(ToolType::Brush, 3);
    analytics->EventHintAdsOne();
    auto lines = Lines();
    ASSERT_EQ(lines.size(), 4u) << "the event sent before the set-up is lost";
    EXPECT_EQ(lines[0].dump(), R"({"event":"ClickGraph_Theme_abc","params":{}})");
    EXPECT_EQ(lines[1].dump(),
              R"({"event":"ClickGraph_","params":{"ID":"abc","Category":"Theme"}})");
    // This client passes the number on as text, "3", where the local client writes a bare number.
    EXPECT_EQ(lines[2].dump(), R"({"event":"ToolBuy","params":{"tool":"Brush","value":"3"}})");
    EXPECT_EQ(lines[3].dump(), R"({"event":"HintAdsOne","params":{}})");
}
