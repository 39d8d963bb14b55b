// The other tables: each one's success step, their failures, and a client with no server.
#include <gtest/gtest.h>

#include <fstream>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Config.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "framework/TKHelper.h"
#include "tests/content/ContentTestSupport.h"

using Mode = ContentServer::Mode;
using Strings = std::vector<std::string>;

namespace {
// Every local table version, read the way the client reads them.
struct Versions {
    // The order of these fields matters: Local() and the expected values fill them by position.
    int catalogue, recommend, month, theme, topBanner, terms, popup;
    bool operator==(const Versions&) const = default;
};
// A calendar that is not loaded counts as version 0. The terms and popup versions have no table to
// ask here and come from stored key values.
Versions Local() {
    return {DataManager::version,
            DataManager::GetRecommendGraphVersion(),
            DataManager::MDData ? DataManager::MDData->Version : 0,
            DataManager::GetThemeVersion(),
            DataManager::TopBannerVersion,
            DataManager::GetKeyValue<int>("i2Version"),
            DataManager::GetKeyValue<int>("PopUp")};
}
// Lets GoogleTest print the versions as numbers when a comparison fails.
std::ostream& operator<<(std::ostream& o, const Versions& v) {
    return o << v.catalogue << " " << v.recommend << " " << v.month << " " << v.theme << " "
             << v.topBanner << " " << v.terms << " " << v.popup;
}
// The number that ends each path is the version the body brings, so these match the values
// expected from Local(). The text table's 7 is the exception: it is tracked by the fixture's
// lanVersion.
const Strings kBodies = {"/stack/v100003", "/recommend/v9", "/MonthDaily/3", "/Theme/2",
                         "/LanString/7",   "/topbanner/4",  "/i2/5",         "/popup/6"};
}  // namespace

// Adds recording takers for the text table and the terms to the loopback fixture. The hooks
// capture this fixture; the base TearDown clears them before it is destroyed.
class TablesClientTest : public ContentClientTest {
  protected:
    void SetUp() override {
        TKGameManager::GetLanStringVersion = [this] { return lanVersion; };
        // Accepts any text and then reports version 7, so the following start finds the text table
        // current and does not fetch it again.
        TKGameManager::ChangeLanStringManager = [this](const std::string& json) {
            lanBodies.push_back(json);
            lanVersion = 7;
            return true;
        };
        TKGameManager::AddL2LanguageSourceData = [this](const std::string& csv) {
            terms.push_back(csv);
            return true;
        };
    }
    // The recommendation table is fetched on request only. The setting is in time because the
    // client starts with the next frame.
    TKGameManager* MakeAll() {
        Make()->settings.DownloadRecommendGraph = true;
        return manager;
    }
    int lanVersion = 0;
    Strings lanBodies, terms;
};

TEST_F(TablesClientTest, EveryTableTakesItsNewerBody) {
    int bannerEvents = 0;
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::MsgReflashTopBanner, Torvesk::CWOnNotificationDelegate::Anonymous(
                                           [&](const Torvesk::Notification&) { ++bannerEvents; }));
    MakeAll();
    Settle();
    // Settle returns once no request is pending, so the bodies have been asked for and applied by
    // now.
    for (auto& body : kBodies) EXPECT_TRUE(server.WasAsked(body)) << body;
    EXPECT_EQ(Local(), (Versions{100003, 9, 3, 2, 4, 5, 6}));

    auto& rec = DataManager::recommendGraphData->ListGraph;
    ASSERT_EQ(rec.size(), 1u);
    ASSERT_EQ(rec[0]->ListGraph.size(), 1u) << "the id with a blank is dropped";
    EXPECT_EQ(rec[0]->ListGraph[0]->GraphID, "rec_1");
    EXPECT_EQ(DataManager::GetRecommendRecordTime(), TKHelper::GetDateTime());

    auto month = DataManager::MDData->GetMonthDaily(2026, 1);
    ASSERT_TRUE(month);
    ASSERT_EQ(month->ListGraph.size(), 2u);
    EXPECT_EQ(month->ListGraph[1]->GraphID, "day_2");

    ASSERT_EQ(DataManager::ThemeManager->ListTheme.size(), 1u);
    auto theme = DataManager::GetThemeData("theme_sea");
    ASSERT_TRUE(theme);
    ASSERT_EQ(theme->ListGraph.size(), 1u);
    EXPECT_EQ(theme->ListGraph[0].GraphData->GraphID, "sea_1");

    EXPECT_EQ(lanBodies, Strings{"{\"Version\":7,\"ListString\":[]}"});
    EXPECT_EQ(terms, Strings{"Key,Type,Desc,English\r\nhello,Text,,Hello\r\n"});

    ASSERT_EQ(DataManager::TData->ListTopBanner.size(), 1u);
    EXPECT_EQ(DataManager::TData->ListTopBanner[0].ImageUrl, "banner_1");
    // The banner table announces its change once, although several tables arrive in the same
    // start.
    EXPECT_EQ(bannerEvents, 1);
    EXPECT_EQ(manager->TopBannerServerVersion, 4);
    EXPECT_EQ(manager->ServerVersion, 100003) << "each parser keeps its own server version";

    ASSERT_TRUE(DataManager::PopupManager);
    EXPECT_EQ(DataManager::PopupManager->Version, 6);

    // The next start asks for the versions only: nothing is downloaded again.
    h.RestartGame();
    // Forgets the first start's requests, so the checks below see the second start alone.
    server.ClearRequests();
    MakeAll();
    Settle();
    EXPECT_EQ(Local(), (Versions{100003, 9, 3, 2, 4, 5, 6}));
    for (auto& body : kBodies) EXPECT_FALSE(server.WasAsked(body)) << body;
    // One version query for each of the eight tables, and no body.
    EXPECT_EQ(server.Requests().size(), 8u);
}

TEST_F(TablesClientTest, FailedBodiesKeepEveryLocalVersionAndTable) {
    for (Mode mode : {Mode::Drop, Mode::NotFound, Mode::Denied, Mode::Slow}) {
        // Each mode gets a freshly started game whose tables have not been touched by a client.
        h.RestartGame();
        for (auto& body : kBodies) server.SetMode(body, mode);
        server.ClearRequests();
        const Versions before = Local();
        // Kept to compare identity: a table replaced by another with equal content would still be
        // noticed.
        auto theme = DataManager::ThemeManager;
        auto banner = DataManager::TData;
        // Copies the ids, since comparing the container with itself later would not reveal entries
        // added, dropped or reordered in place.
        auto catalogue = [] {
            std::vector<std::string> ids;
            for (auto& e : DataManager::CData->ListAllData) ids.push_back(e->GraphID);
            return ids;
        };
        const auto entries = catalogue();
        // The host's listen queue is short: a connection beyond it is tried again after a
        // second, so only the late answers get a time limit that short.
        MakeAll()->settings.RequestTimeout = mode == Mode::Slow ? 1.0 : 5.0;
        Settle();
        // Late answers hold their connections, so with all of them late some later requests
        // may time out before they reach the host; that keeps their versions too. They go
        // last, as the host's threads stay busy with them a while.
        if (mode != Mode::Slow) {
            for (auto& body : kBodies)
                EXPECT_TRUE(server.WasAsked(body)) << body << " " << static_cast<int>(mode);
        }
        EXPECT_EQ(Local(), before) << static_cast<int>(mode);
        EXPECT_EQ(DataManager::ThemeManager, theme);
        EXPECT_EQ(DataManager::TData, banner);
        EXPECT_EQ(catalogue(), entries) << "the built-in catalogue stays as it was";
        EXPECT_TRUE(lanBodies.empty());
        EXPECT_TRUE(terms.empty());
        // The -1 is the default for an absent key, so it shows that no catalogue version was
        // stored after a failure.
        EXPECT_EQ(engine::Engine::Get().Prefs().GetInt("version", -1), -1);
    }
}

TEST_F(TablesClientTest, UnappliedBodiesKeepTheirVersions) {
    // Bodies that arrive but do not parse, or that the taker refuses.
    for (auto& body : kBodies) server.Put(body, "not json");
    // The fixture's taker accepts any string, "not json" included. Without a taker the terms
    // cannot be applied, and their version has to stay 0.
    TKGameManager::AddL2LanguageSourceData = nullptr;  // no localisation package yet
    const auto builtinThemes = DataManager::ThemeManager;
    const auto themeCount = builtinThemes->ListTheme.size();
    MakeAll();
    Settle();
    // The built-in catalogue starts at version 100000 and the other tables at 0.
    EXPECT_EQ(Local(), (Versions{100000, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(DataManager::ThemeManager, builtinThemes) << "the built-in themes stay";
    EXPECT_EQ(DataManager::ThemeManager->ListTheme.size(), themeCount);
}

TEST_F(TablesClientTest, NoBasePathSendsNothingAndTheConfigSetsThePaths) {
    engine::test::TempDir dir;
    // Has to run before a client is created, because the component takes its settings from the
    // current config when it is added. The temporary stream closes at the end of its statement, so
    // Load reads the complete text.
    auto write = [&](const std::string& text) {
        std::ofstream(dir.path() / "config.json") << text;
        engine::Config::SetCurrent(engine::Config::Load(dir.path() / "config.json"));
    };
    write("{}");
    auto* bare = engine::GameObject::Create("TKGameManager")->AddComponent<TKGameManager>();
    bare->settings.DownloadRecommendGraph = true;
    h.Step(3);
    // Explicit calls must stay silent too, not just the automatic start.
    bare->ServerReflashVersion();
    bare->RequestCompensata();
    h.Step(3);
    EXPECT_FALSE(bare->HasServer());
    EXPECT_EQ(client().pending(), 0u);
    EXPECT_TRUE(server.Requests().empty());

    // WLan selects the paths with the W prefix; the plain ServerVersionPath is given as well to
    // show that it is passed over.
    write("{\"WLan\":true,\"WServerPath\":\"" + server.Base() + "/b/\",\"WServerVersionPath\":\"" +
          server.Base() + "/version\",\"WServerVersionJsonPath\":\"" + server.Base() +
          "\",\"ServerVersionPath\":\"http://unused\",\"DebugVersion\":100004,"
          "\"RequestTimeout\":3}");
    auto* configured = engine::GameObject::Create("TKGameManager")->AddComponent<TKGameManager>();
    // The platform folder is appended to the configured base, and this happens before the first
    // frame.
    EXPECT_EQ(configured->settings.ServerPath, server.Base() + "/b/Android/");
    EXPECT_EQ(configured->settings.RequestTimeout, 3);
    Settle();
    // DebugVersion takes the place of the version announced by the host: the body asked for is
    // v100004, not v100003.
    EXPECT_TRUE(server.WasAsked("/stack/v100004"));
    // The current config is static and would otherwise carry these paths into later tests.
    engine::Config::SetCurrent(engine::Config());
}

TEST_F(TablesClientTest, ACompensationIsGrantedOnce) {
    // The host's answer below names this app version and this player's own guid.
    DataManager::AppVersion = "1.0";
    std::string guid = DataManager::GetGuid();
    server.Put("/Compensata/" + guid, "{\"ID\":3,\"version\":\"1.0\",\"UUID\":\"" + guid +
                                          "\",\"RewardValue\":40,\"Enable\":true}");
    std::vector<int> tips;
    TKGameManager::ShowCompensataTip = [&](int reward) { tips.push_back(reward); };
    Make();
    Settle();
    // The host gives the same answer both times. ID 3 is recorded with the first grant, so the
    // second pass shows no tip.
    for (int i = 0; i < 2; ++i) {
        manager->RequestCompensata();
        Settle();
    }
    EXPECT_EQ(tips, std::vector<int>{40});
    EXPECT_TRUE(DataManager::HasCompensata(3));
    // AppVersion is static and must not leak into the next test.
    DataManager::AppVersion.clear();
}
