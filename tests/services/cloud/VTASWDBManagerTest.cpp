// The table client against dynalite behind the signature-checking gateway and the identity
// stand-in, all on loopback.
#include <gtest/gtest.h>

#include "engine/storage/Files.h"
#include "framework/CWDump.h"
#include "services/cloud/AttributeValue.h"
#include "tests/services/cloud/CloudFixture.h"

using namespace cloudtest;
using engine::Json;
namespace Attr = cloud::Attr;

namespace {

// Fills the fields the round-trip test compares with values that differ from empty ones, so a
// field lost on the way up or down shows. The zero and the negative number in DictInt are there
// because such values are easily dropped or mangled.
VTDBUsers FullUser(const std::string& id) {
    VTDBUsers u;
    u.UUID = id;
    u.Last_SyncTime = "2026/1/1 8:00:00";
    u.LoginWay = "Google";
    u.LoginPlatform = "Android";
    u.DictInt = {
        {"Token", 1500}, {"ToolHint", 3}, {"ToolBucket", 0}, {"InGameRewardRecordTime", -7}};
    u.ListTheme = {"t1", "t2"};
    u.ListMonthDailyGetReward = {"202601"};
    u.ListRemoveLogoWaterMark = {"9000002", "9000003"};
    AchievementRecordData a;
    a.ID = "ach1";
    a.ListData = {"x", "y"};
    a.ValueData = 12;
    a.RewardIndex = 2;
    u.AchievementRecordDatas = {a};
    u.ListToolGuide = {"Hint"};
    u.IsMigrated = true;
    u.GraphMetaList = {{"9000002", 0.25f}, {"9000003", 1.0f}};
    return u;
}

// Builds a picture with three blocks and a thumbnail of exactly the given size, which lets the
// size tests aim at a limit. With the default of 0 the thumbnail is empty; JpgByte is left unset.
VTDBGraph Graph(const std::string& user, const std::string& id, float percent,
                size_t thumbnailBytes = 0) {
    VTDBGraph g;
    g.UUID = user;
    g.GraphID = id;
    g.AdsGet = true;
    g.CompletePercent = percent;
    g.ListBlock = {100001, 100002, 200005};
    g.FileByte = std::string(thumbnailBytes, '\x7f');
    return g;
}

}  // namespace

// The helpers turn the client's callbacks into plain return values: each keeps the answer in a
// local optional and pumps frames until it is filled. Tests use player-a for the signed-in
// player's own items, since the gateway refuses those of player-b.
class CloudTables : public CloudTest {
  protected:
    template <class T>
    LoadResult<T> LoadUser(const std::string& id, float timeout = 10) {
        std::optional<LoadResult<T>> out;
        manager->LoadWithTimeout<T>(id, timeout, [&](LoadResult<T> r) { out = std::move(r); });
        EXPECT_TRUE(Pump([&] { return out.has_value(); }));
        // If no answer came, the failure is already recorded above and a default result keeps the
        // caller from reading an empty optional.
        return out.value_or(LoadResult<T>{});
    }
    LoadResult<VTDBGraph> LoadGraph(const std::string& user, const std::string& id) {
        std::optional<LoadResult<VTDBGraph>> out;
        manager->LoadGraphDataWithTimeout<VTDBGraph>(user, id, 15,
                                                     [&](auto r) { out = std::move(r); });
        EXPECT_TRUE(Pump([&] { return out.has_value(); }));
        return out.value_or(LoadResult<VTDBGraph>{});
    }
    bool SaveUser(const VTDBUsers& u) {
        // An optional tells "no answer yet" from an answer of false, which a user save does
        // deliver.
        std::optional<bool> ok;
        manager->UpdateUser(u, [&](bool r) { ok = r; });
        EXPECT_TRUE(Pump([&] { return ok.has_value(); }));
        return ok.value_or(false);
    }
    // True when the save called back; a refused or failed save never does.
    bool SaveGraph(const VTDBGraph& g) {
        bool saved = false;
        manager->UpdateGraph(g, [&] { saved = true; });
        // As a failed save stays silent, an empty transport is the second way to end the wait. A
        // picture refused before sending ends it without any request.
        Pump([&] { return saved || manager->Client()->transport().pending() == 0; });
        return saved;
    }
    std::optional<std::vector<GraphMetadata>> Index(const std::string& user) {
        // The outer optional says whether the query answered, the inner one whether it brought a
        // list. An empty list is a valid answer and differs from none.
        std::optional<std::optional<std::vector<GraphMetadata>>> out;
        manager->QueryOnlyGraphIDs(user, [&](auto list) { out = std::move(list); });
        EXPECT_TRUE(Pump([&] { return out.has_value(); }));
        // The two levels are folded here: no answer and an answer without a list both become
        // nullopt.
        return out.value_or(std::nullopt);
    }
    engine::LogCapture log;
};

TEST_F(CloudTables, UserItemRoundTripsWithEveryFieldAndAnUnknownUserIsNoItem) {
    EXPECT_EQ(LoadUser<VTDBUsers>("player-a").outcome, LoadOutcome::NoItem);

    VTDBUsers sent = FullUser("player-a");
    ASSERT_TRUE(SaveUser(sent));
    auto got = LoadUser<VTDBUsers>("player-a");
    // The item is dereferenced next, so any other outcome has to stop the test here.
    ASSERT_EQ(got.outcome, LoadOutcome::Item);
    const VTDBUsers& u = *got.item;
    EXPECT_EQ(u.UUID, sent.UUID);
    EXPECT_EQ(u.Last_SyncTime, sent.Last_SyncTime);
    EXPECT_EQ(u.LoginWay, sent.LoginWay);
    EXPECT_EQ(u.LoginPlatform, sent.LoginPlatform);
    EXPECT_EQ(u.DictInt, sent.DictInt);
    EXPECT_EQ(u.ListTheme, sent.ListTheme);
    EXPECT_EQ(u.ListMonthDailyGetReward, sent.ListMonthDailyGetReward);
    EXPECT_EQ(u.ListRemoveLogoWaterMark, sent.ListRemoveLogoWaterMark);
    // The size is asserted first because the lines below index into the list.
    ASSERT_EQ(u.AchievementRecordDatas.size(), 1u);
    EXPECT_EQ(u.AchievementRecordDatas[0].ID, "ach1");
    EXPECT_EQ(u.AchievementRecordDatas[0].ListData, sent.AchievementRecordDatas[0].ListData);
    EXPECT_EQ(u.AchievementRecordDatas[0].ValueData, 12);
    EXPECT_EQ(u.AchievementRecordDatas[0].RewardIndex, 2);
    EXPECT_EQ(u.ListToolGuide, sent.ListToolGuide);
    EXPECT_TRUE(u.IsMigrated);
    ASSERT_EQ(u.GraphMetaList.size(), 2u);
    EXPECT_EQ(u.GraphMetaList[0].ID, "9000002");
    EXPECT_FLOAT_EQ(u.GraphMetaList[0].Percent, 0.25f);
    EXPECT_TRUE(log.Contains("UpdateUser ok"));
    EXPECT_FALSE(log.Contains("player-a")) << "player ids stay out of the log by default";
}

TEST_F(CloudTables, PictureItemRoundTripsWithEveryField) {
    VTDBGraph sent = Graph("player-a", "9000002", 0.5f, 2000);
    // The length is given explicitly, as the text would otherwise end at its leading zero byte.
    // Zero and 0xff check that binary data comes back unchanged.
    sent.JpgByte = std::string("\x00\x01\xff", 3);
    ASSERT_TRUE(SaveGraph(sent));
    auto got = LoadGraph("player-a", "9000002");
    ASSERT_EQ(got.outcome, LoadOutcome::Item);
    EXPECT_EQ(got.item->UUID, "player-a");
    EXPECT_EQ(got.item->GraphID, "9000002");
    EXPECT_TRUE(got.item->AdsGet);
    EXPECT_FLOAT_EQ(got.item->CompletePercent, 0.5f);
    EXPECT_EQ(got.item->ListBlock, sent.ListBlock);
    EXPECT_EQ(got.item->FileByte, sent.FileByte);
    EXPECT_EQ(got.item->JpgByte, sent.JpgByte);
    // The player exists but the GraphID does not, so both parts of the key count in the lookup.
    EXPECT_EQ(LoadGraph("player-a", "9999999").outcome, LoadOutcome::NoItem);
}

TEST_F(CloudTables, OldLayoutItemsLoad) {
    // Written by an earlier version: no index, no migration flag, booleans as numbers, lists
    // as sets, the thumbnail in JpgByte only.
    ASSERT_TRUE(Direct("PutItem", Json{{"TableName", "VelantrineUsers"},
                                       {"Item",
                                        {{"UUID", Attr::S("player-a")},
                                         {"LoginWay", Attr::S("Facebook")},
                                         {"DictInt", Attr::IntMap({{"Token", 9}})},
                                         {"ListTheme", {{"SS", {"a", "b"}}}}}}})
                    .ok());
    // Both items are put directly into the tables, because the client's own save would write the
    // present layout.
    ASSERT_TRUE(Direct("PutItem", Json{{"TableName", "VelantrineGraphs"},
                                       {"Item",
                                        {{"UUID", Attr::S("player-a")},
                                         {"GraphID", Attr::S("old")},
                                         {"AdsGet", Attr::N(std::int64_t{1})},
                                         {"CompletePercent", {{"N", "0.75"}}},
                                         {"ListBlock", {{"NS", {"5", "7"}}}},
                                         {"JpgByte", Attr::B("jpeg!")}}}})
                    .ok());
    auto user = LoadUser<VTDBUsers>("player-a");
    ASSERT_EQ(user.outcome, LoadOutcome::Item);
    // A flag that is absent from the item reads as false, and an absent index as an empty list.
    EXPECT_FALSE(user.item->IsMigrated);
    EXPECT_TRUE(user.item->GraphMetaList.empty());
    EXPECT_EQ(user.item->DictInt.at("Token"), 9);
    EXPECT_EQ(user.item->ListTheme, (std::vector<std::string>{"a", "b"}));
    auto graph = LoadGraph("player-a", "old");
    ASSERT_EQ(graph.outcome, LoadOutcome::Item);
    EXPECT_TRUE(graph.item->AdsGet);
    EXPECT_FLOAT_EQ(graph.item->CompletePercent, 0.75f);
    EXPECT_EQ(graph.item->ListBlock.size(), 2u);
    EXPECT_TRUE(graph.item->FileByte.empty());
    // The thumbnail falls back to JpgByte when FileByte is empty, so pictures stored the old way
    // keep theirs.
    EXPECT_EQ(graph.item->Thumbnail(), "jpeg!");
}

TEST_F(CloudTables, StoppedTablesGiveFailureAfterTheTimeLimitNeverNoItem) {
    ASSERT_EQ(LoadUser<VTDBUsers>("player-a").outcome, LoadOutcome::NoItem);  // credentials in
    dynalite->Pause();
    std::optional<LoadResult<VTDBUsers>> out;
    double start = h.engine().Time().realtimeSinceStartup;
    manager->LoadWithTimeout<VTDBUsers>("player-a", 10, [&](auto r) { out = std::move(r); });
    // These waits step the engine's clock instead of pumping for network activity, so 9.5 s is
    // reliably short of the 10 s limit.
    h.StepSeconds(9.5);
    EXPECT_FALSE(out.has_value()) << "nothing ends before the limit";
    ASSERT_TRUE(h.StepUntil([&] { return out.has_value(); }, 20));
    EXPECT_GE(h.engine().Time().realtimeSinceStartup - start, 10.0);
    EXPECT_EQ(out->outcome, LoadOutcome::Failure);
    // The key is masked in the message, in line with player ids staying out of the log.
    EXPECT_TRUE(log.Contains("[AWS] LoadAsync timed out for Key: <id>"));

    // The index query's page limit (15 s by default) ends it as no list.
    std::optional<std::optional<std::vector<GraphMetadata>>> index;
    manager->QueryOnlyGraphIDs("player-a", [&](auto list) { index = std::move(list); });
    h.StepSeconds(14.5);
    EXPECT_FALSE(index.has_value());
    ASSERT_TRUE(h.StepUntil([&] { return index.has_value(); }, 20));
    // The callback did come, but with no list. A caller can thus tell a timeout from a player
    // without pictures.
    EXPECT_FALSE(index->has_value());
    EXPECT_TRUE(log.Contains("Query IDs Failed: timed out"));
}

TEST_F(CloudTables, ThumbnailGoesUpWholeAt390KbAndWithoutItAbove) {
    // The transfer estimate counts 1.33 bytes a thumbnail byte.
    auto bytesFor = [](double kb) { return static_cast<size_t>(kb * 1024 / 1.33); };
    ASSERT_TRUE(SaveGraph(Graph("player-a", "g390", 0.5f, bytesFor(390))));
    ASSERT_TRUE(SaveGraph(Graph("player-a", "g391", 0.5f, bytesFor(391))));
    EXPECT_EQ(LoadGraph("player-a", "g390").item->FileByte.size(), bytesFor(390));
    auto dropped = LoadGraph("player-a", "g391");
    ASSERT_EQ(dropped.outcome, LoadOutcome::Item);
    // Only the thumbnail is left out. The save still succeeds and the blocks are kept, so progress
    // is not lost over a large image.
    EXPECT_TRUE(dropped.item->FileByte.empty());
    EXPECT_EQ(dropped.item->ListBlock.size(), 3u);
    EXPECT_TRUE(log.Contains("[中止上传] g391"));
}

TEST_F(CloudTables, WholeItemSizeDecidesOnThumbnailAndRefusal) {
    // Regions alone near the limit: under the estimate, yet too large with the thumbnail.
    VTDBGraph big = Graph("player-a", "big", 0.9f, 150 * 1024);
    // The thumbnail of 150 * 1024 bytes is about 200 KB by the transfer estimate, well under 390,
    // so that check lets it pass. It is the 45000 blocks on top that make the whole item too
    // large.
    big.ListBlock.assign(45000, 1234567);
    // Items this large take the local tables server a while on a loaded machine; the save's
    // time limit is not what this test is about.
    manager->SaveTimeout = 600;
    // Checks the test's own premise: if the item fitted, the save below would prove nothing about
    // dropping the thumbnail.
    ASSERT_GT(cloud::ItemSize(big.ToItem()), cloud::kMaxItemBytes);
    ASSERT_TRUE(SaveGraph(big));
    auto got = LoadGraph("player-a", "big");
    ASSERT_EQ(got.outcome, LoadOutcome::Item);
    EXPECT_TRUE(got.item->FileByte.empty());
    EXPECT_EQ(got.item->ListBlock.size(), 45000u);

    VTDBGraph huge = Graph("player-a", "huge", 1.0f);
    // Twice the blocks and no thumbnail: there is nothing left to drop, so the save has to be
    // refused as a whole.
    huge.ListBlock.assign(90000, 1234567);
    EXPECT_FALSE(SaveGraph(huge));
    EXPECT_TRUE(log.Contains("[AWS] Graph huge is refused"));
    // The refusal comes before anything is written, so no partial picture is left in the table.
    EXPECT_EQ(LoadGraph("player-a", "huge").outcome, LoadOutcome::NoItem);
}

TEST_F(CloudTables, IndexQuerySkipsUnstartedPicturesAndReadsEveryPage) {
    auto empty = Index("player-a");
    ASSERT_TRUE(empty.has_value()) << "a user without pictures has an empty index, not none";
    EXPECT_TRUE(empty->empty());
    // Large items, so that the service answers in more than one page.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(SaveGraph(Graph("player-a", "p" + std::to_string(i), 0.2f * i, 290 * 1024)));
    // Each thumbnail counts 290 * 1.33, about 386 KB, and so stays under the 390 limit. Five of
    // them make 1450 KB, more than the 1 MB DynamoDB returns in one query page, so the client has
    // to follow the page key.
    auto index = Index("player-a");
    ASSERT_TRUE(index.has_value());
    // Five pictures were saved, but p0 has 0.2 * 0 = 0 percent and counts as not started. p1 to p4
    // remain, in the order of their GraphID, which is the table's sort key.
    ASSERT_EQ(index->size(), 4u);
    EXPECT_EQ((*index)[0].ID, "p1");
    EXPECT_FLOAT_EQ((*index)[0].Percent, 0.2f);
    EXPECT_EQ((*index)[3].ID, "p4");
}

TEST_F(CloudTables, GatewayRefusesAnotherPlayersItemsAndBadSignatures) {
    // The item is written past the gateway so that it really exists. A load that then fails shows
    // a refusal, not a missing item.
    ASSERT_TRUE(Direct("PutItem", Json{{"TableName", "VelantrineUsers"},
                                       {"Item", FullUser("player-b").ToItem()}})
                    .ok());
    EXPECT_EQ(LoadUser<VTDBUsers>("player-b").outcome, LoadOutcome::Failure);
    EXPECT_TRUE(log.Contains("AccessDeniedException"));
    EXPECT_FALSE(SaveUser(FullUser("player-b")));
    EXPECT_TRUE(log.Contains("[AWS] UpdateUser failed: AccessDeniedException"));
    EXPECT_FALSE(SaveGraph(Graph("player-b", "9000002", 0.5f)));
    // A refused query gives no list, so it cannot be mistaken for a player without pictures.
    EXPECT_FALSE(Index("player-b").has_value());

    // The same identity's credentials with a wrong secret.
    class WrongSecret : public cloud::CredentialSource {
      public:
        // Only a reference is kept, so the manager's credential source has to outlive this wrapper
        // and the client using it.
        explicit WrongSecret(cloud::CredentialSource& real) : real_(real) {}
        void Get(Done done) override {
            real_.Get([done](std::optional<cloud::AwsCredentials> c, const std::string& e) {
                // The callback owns its copy, so the real source keeps the right secret. The other
                // credential fields stay as they are, and only the signature computed with the
                // secret is wrong.
                if (c) c->secretKey += "x";
                done(c, e);
            });
        }
        // Nothing is passed on, so the forged client cannot make the manager's source drop its
        // credentials.
        void Invalidate() override {}

      private:
        cloud::CredentialSource& real_;
    };
    cloud::DynamoClient forged(h.engine(), gateway->Url(), "us-east-1",
                               std::make_shared<WrongSecret>(*manager->Credentials()));
    std::optional<cloud::CallResult> result;
    // The item asked for is the player's own, so the refusal cannot come from the ownership check
    // tested above.
    forged.GetItem("VelantrineUsers", Json{{"UUID", Attr::S("player-a")}}, 10,
                   [&](const cloud::CallResult& r, auto) { result = r; });
    ASSERT_TRUE(Pump([&] { return result.has_value(); }));
    EXPECT_EQ(result->errorType, "InvalidSignatureException");
    EXPECT_EQ(result->httpStatus, 403);
}

TEST_F(CloudTables, CredentialsAreRefreshedBeforeExpiryAndRetriedOnceWhenExpired) {
    // The lifetime must be set before the first save, because that is what fetches the first
    // credentials.
    identities->lifetime = 900;
    ASSERT_TRUE(SaveUser(FullUser("player-a")));
    // The save needed one fetch; the counts below build on this one.
    EXPECT_EQ(identities->credentialCalls, 1);
    // Within the refresh margin of their expiry: new ones before the next request.
    h.wall().Advance(700);
    identities->now = h.wall().UnixNow();
    ASSERT_EQ(LoadUser<VTDBUsers>("player-a").outcome, LoadOutcome::Item);
    EXPECT_EQ(identities->credentialCalls, 2);
    // Called expired by the service: fetched again and the request sent once more.
    identities->ExpireAll();
    ASSERT_EQ(LoadUser<VTDBUsers>("player-a").outcome, LoadOutcome::Item);
    // One fetch at the start, one for the margin and one after the expiry make 3. A second retry
    // with new credentials would raise the count.
    EXPECT_EQ(identities->credentialCalls, 3);
    EXPECT_FALSE(log.Contains("token-")) << "credentials never reach the log";
    EXPECT_FALSE(log.Contains("secret-"));
}

TEST_F(CloudTables, DeleteUserDeletesThePictureItemsToo) {
    ASSERT_TRUE(SaveUser(FullUser("player-a")));
    ASSERT_TRUE(SaveGraph(Graph("player-a", "a1", 0.5f)));
    ASSERT_TRUE(SaveGraph(Graph("player-a", "a2", 1.0f)));
    std::optional<bool> ok;
    // The pictures are separate items in another table, so the client has to find and delete them
    // in addition to the user item.
    manager->DeleteUser(FullUser("player-a"), [&](bool r) { ok = r; });
    ASSERT_TRUE(Pump([&] { return ok.has_value(); }));
    EXPECT_TRUE(*ok);
    EXPECT_EQ(LoadUser<VTDBUsers>("player-a").outcome, LoadOutcome::NoItem);
    // The list is present and empty: the query worked and found nothing, which a failed query
    // would not show.
    EXPECT_TRUE(Index("player-a")->empty());
    EXPECT_TRUE(log.Contains("DeleteUser <id> done"));
}

TEST_F(CloudTables, DumpItemsAndTheBatchUploadReachTheTables) {
    ASSERT_TRUE(manager->UpdateDumpTable(DumpTable{"device 2026-01-01", "line 1\nline 2"}));
    // The true above only says that the dump was accepted for sending. The direct read has to wait
    // until the transport has nothing pending.
    Pump([&] { return manager->Client()->transport().pending() == 0; });
    auto got = Direct("GetItem", Json{{"TableName", "VTDumpTable"},
                                      {"Key", {{"DumpID", Attr::S("device 2026-01-01")}}}});
    EXPECT_EQ(Attr::String(got.body["Item"], "Context"), "line 1\nline 2");

    bool called = false;
    // The batch gives one callback for the whole list, and the index check below relies on both
    // pictures being stored by then.
    manager->BatchUploadGraphAsync({Graph("player-a", "b1", 0.3f), Graph("player-a", "b2", 0.6f)},
                                   [&] { called = true; });
    ASSERT_TRUE(Pump([&] { return called; }));
    // No thread-action entry may be left over, since a leftover would keep the polling going.
    EXPECT_EQ(manager->PendingThreadActions(), 0u);
    EXPECT_EQ(Index("player-a")->size(), 2u);
}

TEST_F(CloudTables, PictureRecordsInTheLogShowThePlayerIdOnlyWhenAsked) {
    bool called = false;
    manager->BatchUploadGraphAsync({Graph("player-a", "b1", 0.3f)}, [&] { called = true; });
    ASSERT_TRUE(Pump([&] { return called; }));
    std::optional<std::vector<VTDBGraph>> listed;
    manager->QueryGraphData("player-a", [&](auto list) { listed = std::move(list); });
    ASSERT_TRUE(Pump([&] { return listed.has_value(); }));
    ASSERT_EQ(listed->size(), 1u);
    // The record itself is logged with its GraphID, so the missing player id below is due to
    // masking and not to a missing record.
    EXPECT_TRUE(log.Contains("\"GraphID\":\"b1\""));
    EXPECT_FALSE(log.Contains("player-a"));

    manager->flag_LogIds = true;
    // Without the reset the wait below would be satisfied by the first answer and end before the
    // second query is done.
    listed.reset();
    manager->QueryGraphData("player-a", [&](auto list) { listed = std::move(list); });
    ASSERT_TRUE(Pump([&] { return listed.has_value(); }));
    EXPECT_TRUE(log.Contains("\"UUID\":\"player-a\""));
}

TEST_F(CloudTables, DumpFilesOfEarlierRunsGoUpAsDumpItems) {
    auto old = h.dataDir() / "17Dump.dump";
    ASSERT_TRUE(engine::WriteFileAtomic(old, "an earlier start"));
    // The flags are static and would carry over into other tests, so they are on only around the
    // one call.
    CWDump::Flag_Enable = CWDump::Flag_UpdateDumpFile = true;
    CWDump::UpdateDumpFile();
    CWDump::Flag_Enable = CWDump::Flag_UpdateDumpFile = false;
    // The file is gone as soon as the call returns, while the request may still be on its way. A
    // file whose upload is turned down stays, as the lifecycle test describes.
    EXPECT_FALSE(std::filesystem::exists(old));
    Pump([&] { return manager->Client()->transport().pending() == 0; });
    auto scan = Direct("Scan", Json{{"TableName", "VTDumpTable"}});
    // The scan needs no DumpID, so the test does not depend on how the id is formed from the file.
    ASSERT_EQ(scan.body["Items"].size(), 1u);
    EXPECT_EQ(Attr::String(scan.body["Items"][0], "Context"), "an earlier start");
}
