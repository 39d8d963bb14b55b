// The catalogue's version check and delta chain against the loopback host.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "tests/content/ContentTestSupport.h"

using Mode = ContentServer::Mode;
using Strings = std::vector<std::string>;

namespace {
// Checks how the client gets from the built-in catalogue, version 100000, to the one the host
// names in /version. It asks for the delta of that version directly, so 100003 leads to the one
// request /stack/v100003. The tests make a client, let it settle, then compare the paths the host
// recorded with the catalogue and version in DataManager and, in some, the version in the
// preferences. Time between checks is moved by hand on the harness's wall clock. Tests that loop
// over cases destroy the client and step a frame before making the next one.
Strings Ids() {
    Strings ids;
    for (auto& e : DataManager::CData->ListAllData) ids.push_back(e->GraphID);
    return ids;
}
// The ids the server added: the built-in catalogue is there before any delta.
Strings Served(const Strings& builtin) {
    // Keeps the catalogue's order, so the expected lists check the order of the added entries as
    // well.
    Strings ids;
    for (auto& id : Ids())
        if (std::find(builtin.begin(), builtin.end(), id) == builtin.end()) ids.push_back(id);
    return ids;
}
int StoredVersion() {
    // The default of -1 tells "never stored" from any real version.
    return engine::Engine::Get().Prefs().GetInt("version", -1);
}
}  // namespace

TEST_F(ContentClientTest, VersionTextsAndOverrides) {
    struct Case {
        std::string text;
        int debugVersion;
        Strings deltas;
    };
    // White space around the number is accepted, and 100000 equals the built-in version, so no
    // delta is asked for. An override of 100005 takes the place of the unreadable "abc", while one
    // of 100001 does not hold back a served 100002.
    std::vector<Case> cases = {{"abc", 0, {}},
                               {"abc", 100005, {"/stack/v100005"}},
                               {" 100000\r\n", 0, {}},
                               {"100002", 100001, {"/stack/v100002"}}};
    for (auto& c : cases) {
        server.Put("/version", c.text);
        server.ClearRequests();
        engine::LogCapture log;
        Make()->settings.DebugVersion = c.debugVersion;
        Settle();
        EXPECT_EQ(Asked("/stack/"), c.deltas) << c.text;
        EXPECT_EQ(log.Contains("GetVersion intTryparse Error"), c.text == "abc") << c.text;
        // The host has no file for these deltas and answers 404, so the version must not move
        // although a delta was asked for.
        EXPECT_EQ(DataManager::version, 100000) << "nothing served for " << c.text;
        engine::Destroy(manager->gameObject());
        h.Step();
    }
}

TEST_F(ContentClientTest, OneDeltaIsMergedBeforeItsVersionIsStored) {
    int refreshes = 0, notified = 0;
    Torvesk::CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_ReflashAllUI,
        Torvesk::CWOnNotificationDelegate::Anonymous([&](const Torvesk::Notification&) {
            // The merged table is what the screens see when told to refresh.
            EXPECT_EQ(DataManager::version, 100003);
            ++refreshes;
        }));
    TKGameManager::NotifyS3UpdateReceived = [&] { ++notified; };
    engine::LogCapture log;
    const Strings builtin = Ids();
    Make();
    Settle();
    EXPECT_EQ(Asked("/stack/"), Strings{"/stack/v100003"});
    EXPECT_EQ(DataManager::version, 100003);
    EXPECT_EQ(StoredVersion(), 100003);
    EXPECT_EQ(Served(builtin), (Strings{"srv_a", "srv_b"}))
        << "the id with a path in it is dropped";
    EXPECT_EQ(Ids().size(), builtin.size() + 2) << "the built-in entries stay";
    EXPECT_TRUE(log.Contains("../evil"));
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(notified, 1);
    // Compares pointers: the manager and DataManager have to share one catalogue object, or a
    // merge would reach only one of them.
    EXPECT_EQ(manager->mainGraphData, DataManager::CData);
    ASSERT_NE(manager->mainGraphData->Group(GraphCategory::birds), nullptr);
    EXPECT_TRUE(log.Contains("Complete Request Version Json 100003"));
}

TEST_F(ContentClientTest, AFailedDeltaKeepsTheVersionAndIsAskedForAgain) {
    struct Case {
        std::string what;
        std::string version;
        Mode mode;
    };
    // The first row fails by its content. The others ask for 100003, whose delta is good, so the
    // host's mode alone makes them fail.
    std::vector<Case> cases = {{"unparsable body", "100009", Mode::Serve},
                               {"404 body", "100003", Mode::NotFound},
                               {"AccessDenied body", "100003", Mode::Denied},
                               {"dropped connection", "100003", Mode::Drop},
                               {"time-out", "100003", Mode::Slow}};
    const Strings builtin = Ids();
    for (auto& c : cases) {
        server.Put("/version", c.version);
        server.SetMode("/stack/v" + c.version, c.mode);
        server.ClearRequests();
        Make()->settings.RequestTimeout = 0.5;
        Settle();
        EXPECT_EQ(Asked("/stack/"), Strings{"/stack/v" + c.version}) << c.what;
        EXPECT_EQ(DataManager::version, 100000) << c.what;
        // If the version were stored after a failure, the next start would take the delta as
        // merged and never ask for it.
        EXPECT_EQ(StoredVersion(), -1) << c.what;
        EXPECT_EQ(Ids(), builtin) << c.what;
        // The next check past the refresh interval asks for the same delta again.
        h.wall().Advance(20);
        manager->ServerReflashVersion();
        Settle();
        // The requests were not cleared in between, so 2 means one from the first check and one
        // from the repeat.
        EXPECT_EQ(Asked("/stack/").size(), 2u) << c.what;
        server.SetMode("/stack/v" + c.version, Mode::Serve);
        engine::Destroy(manager->gameObject());
        h.Step();
    }
}

TEST_F(ContentClientTest, VersionFileErrorsAndAccessDenied) {
    // A 404 page reads as version 0 and counts as an answer; an "AccessDenied" page and a
    // time-out are errors, so the next enable asks again.
    struct Case {
        std::string what;
        Mode mode;
        bool answered;
    };
    std::vector<Case> cases = {{"404", Mode::NotFound, true},
                               {"AccessDenied", Mode::Denied, false},
                               {"time-out", Mode::Slow, false},
                               {"dropped", Mode::Drop, false},
                               {"redirected to another host", Mode::Away, false}};
    for (auto& c : cases) {
        server.SetMode("/version", c.mode);
        server.ClearRequests();
        engine::LogCapture log;
        Make()->settings.RequestTimeout = 0.3;
        Settle();
        EXPECT_TRUE(Asked("/stack/").empty()) << c.what;
        // The time of the last check stays 0 unless the host gave a usable answer, and 0 is what
        // leaves the next check free to run at once.
        EXPECT_EQ(manager->TimeRelfashVersion != 0, c.answered) << c.what;
        EXPECT_EQ(log.Contains("/version error:"), !c.answered) << c.what;
        // The "AccessDenied" page comes with status 200, so it is an error found in the body and
        // not a network error. A time-out is a network error.
        if (c.mode == Mode::Denied) {
            EXPECT_TRUE(log.Contains("isNetworkError:False"));
        }
        if (c.mode == Mode::Slow) {
            EXPECT_TRUE(log.Contains("isNetworkError:True"));
        }
        if (c.mode == Mode::Away) {
            EXPECT_TRUE(log.Contains("is not followed"));
        }
        EXPECT_EQ(DataManager::version, 100000);
        engine::Destroy(manager->gameObject());
        h.Step();
    }
}

TEST_F(ContentClientTest, ATenMegabyteVersionTextIsLoggedByItsFirst200BytesOnly) {
    // The size in the expected log text is 6 bytes of "<html>" plus 10 * 1048576, which makes
    // 10485766.
    const std::string body = "<html>" + std::string(10u << 20, 'z');
    server.Put("/version", body);
    server.Put("/topbanner/tbversion", body);
    engine::LogCapture log;
    Make();
    Settle();
    // Two lines, as both version files, the catalogue's and the top banner's, hold the same
    // unreadable text.
    EXPECT_EQ(log.Count("intTryparse Error" + body.substr(0, 200) + "... (10485766 bytes)"), 2);
    size_t logged = 0;
    for (const std::string& line : log.Lines()) {
        EXPECT_LT(line.size(), 400u) << line.substr(0, 400);
        logged += line.size();
    }
    // One body logged in full would be 10 MiB, so a total under 64 KiB shows that no other line
    // carries it either.
    EXPECT_LT(logged, 64u << 10);
    EXPECT_EQ(DataManager::version, 100000);
}

TEST_F(ContentClientTest, ALaterCheckRaisesTheDeltaChain) {
    server.SetMode("/stack/v100003", Mode::Hold);
    const Strings builtin = Ids();
    Make();
    ASSERT_TRUE(StepUntil([&] { return server.WasAsked("/stack/v100003"); }));
    // The server moves on while the first delta is still on its way.
    server.Put("/version", "100004");
    // Without these 20 seconds the second check would fall inside the refresh interval and not
    // reach the host.
    h.wall().Advance(20);
    manager->ServerReflashVersion();
    // The new target has to be known while the first delta is still held. Released earlier, the
    // two updates would simply run one after the other.
    ASSERT_TRUE(StepUntil([&] { return manager->ServerVersion == 100004; }));
    server.Release();
    Settle();
    EXPECT_EQ(Asked("/stack/"), (Strings{"/stack/v100003", "/stack/v100004"}));
    EXPECT_EQ(Asked("/version"), (Strings{"/version", "/version"}));
    EXPECT_EQ(DataManager::version, 100004);
    // srv_a comes from the first delta and srv_c from the second, so this list also shows that
    // both were merged. Two added, one more added and one deleted leaves the built-in count plus
    // 2.
    EXPECT_EQ(Served(builtin), (Strings{"srv_a", "srv_c"})) << "the second delta deletes srv_b";
    EXPECT_EQ(Ids().size(), builtin.size() + 2) << "the built-in entries stay";
}

TEST_F(ContentClientTest, TheCatalogueIsCheckedAtMostEveryTwentySeconds) {
    server.Put("/version", "100000");
    Make();
    Settle();
    ASSERT_EQ(Asked("/version").size(), 1u);
    const auto first = manager->TimeRelfashVersion;
    // The steps add up to 0, 10 and 19 seconds since the first check, all short of the limit. One
    // second more makes exactly 20, which is enough.
    for (int step : {0, 10, 9}) {
        h.wall().Advance(step);
        h.StepSeconds(step);
        manager->ServerReflashVersion();
        Settle();
        EXPECT_EQ(Asked("/version").size(), 1u) << "after " << step << " s more";
    }
    // Only the wall clock moves here, with no frame time stepped, so the limit is measured on the
    // wall clock.
    h.wall().Advance(1);
    manager->ServerReflashVersion();
    Settle();
    EXPECT_EQ(Asked("/version").size(), 2u);
    EXPECT_EQ(manager->TimeRelfashVersion, first + 20);
}

TEST_F(ContentClientTest, AForcedUpdateAsksOnlyForTheUnskippedTables) {
    DataManager::AppVersion = "1.0";
    DataManager::SetVersionController({3.0f, "", false, 2.0f});
    // The rest has meaning only under a forced update, so the state is asserted before the client
    // is made.
    ASSERT_EQ(DataManager::CheckVersionController(), VersionResult::ForceUpdate);
    TKGameManager::GetLanStringVersion = [] { return 0; };
    TKGameManager::ChangeLanStringManager = [](const std::string&) { return true; };
    Make()->settings.DownloadRecommendGraph = true;
    Settle();
    // Two version files and the two tables they name. The exact count shows that neither /version
    // nor the top banner was asked for.
    EXPECT_EQ(server.Requests().size(), 4u);
    EXPECT_TRUE(server.WasAsked("/recommend/recommendversion"));
    EXPECT_TRUE(server.WasAsked("/recommend/v9"));
    EXPECT_TRUE(server.WasAsked("/LanString/LanVersion"));
    EXPECT_TRUE(server.WasAsked("/LanString/7"));
    manager->ServerReflashVersion();
    Settle();
    EXPECT_EQ(server.Requests().size(), 4u);
    // Both values are global, and a later test would otherwise still be under the forced update.
    DataManager::gameData->vc.reset();
    DataManager::AppVersion.clear();
}
