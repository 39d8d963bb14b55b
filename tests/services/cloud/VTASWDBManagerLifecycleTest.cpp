// The table client component without a cloud: one instance, no contact without an endpoint,
// the thread-action table.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/Config.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"
#include "framework/CWDump.h"
#include "services/cloud/VTASWDBManager.h"

// Drives the table client component on a bare harness with no server behind it, so each result
// comes from the component alone. Tests create it through Make and then step the engine by hand,
// which decides when it initializes, when a duplicate goes away and when the thread-action table
// is polled. The captured log shows why an initialization failed. Values from the config file must
// be in place before Make is called.
class TableClientLifecycle : public ::testing::Test {
  protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    VTASWDBManager* Make() {
        auto* object = engine::GameObject::Create("AWS");
        object->tag = "AWS";
        return object->AddComponent<VTASWDBManager>();
    }
    engine::test::Harness h{0.1};
    engine::LogCapture log;
};

TEST_F(TableClientLifecycle, ASecondObjectDestroysItself) {
    auto* first = Make();
    // The engine reference turns false once the component is destroyed; a plain pointer could not
    // be asked that.
    engine::Ref<VTASWDBManager> second = Make();
    h.Step();
    EXPECT_EQ(VTASWDBManager::ShareInstance.Get(), first);
    EXPECT_FALSE(second);
}

TEST_F(TableClientLifecycle, WithoutAnEndpointNothingIsSentAndLoadsFail) {
    auto* m = Make();
    // The pool is set, so the endpoint is the only thing the failure can be about.
    m->IdentityPoolId = "pool";
    h.Step();
    EXPECT_TRUE(log.Contains("[AWS] Initialization failed: no cloud endpoint is set"));
    std::optional<LoadResult<VTDBUsers>> out;
    m->LoadWithTimeout<VTDBUsers>("u", 10, [&](auto r) { out = std::move(r); });
    // No frame runs between the call and this check: the failure is reported before
    // LoadWithTimeout returns.
    ASSERT_TRUE(out.has_value());
    EXPECT_EQ(out->outcome, LoadOutcome::Failure);
    bool called = false;
    m->UpdateGraph(VTDBGraph{}, [&] { called = true; });
    // The three calls refuse differently: a load reports Failure, a picture save never calls back,
    // and a dump save returns false.
    EXPECT_FALSE(m->UpdateDumpTable(DumpTable{"id", "text"}));
    // Further frames give a late callback or request the chance to show itself.
    h.Step(5);
    EXPECT_FALSE(called);
    EXPECT_EQ(engine::HttpClient::Get().pending(), 0u);
    // A dump file stays for a later run when it cannot go up.
    EXPECT_TRUE(CWDump::Uploader);
    EXPECT_FALSE(CWDump::Uploader("id", "text"));
}

TEST_F(TableClientLifecycle, ThreadActionsRunOnTheMainThreadAtTheFirstPollAfterTheyAreDone) {
    auto* m = Make();
    h.Step();
    std::vector<int> ran;
    int first = m->StartThreadAction([&] { ran.push_back(1); });
    int second = m->StartThreadAction([&] { ran.push_back(2); });
    // The entry is finished from another thread with a replacement action, so 20 is recorded and 2
    // never is. The join makes sure that it is marked before the frames run.
    std::thread([&] { m->GetThreadAction(second, [&] { ran.push_back(20); }); }).join();
    h.StepSeconds(1.05);
    EXPECT_EQ(ran, (std::vector<int>{20})) << "the pending entry waits";
    m->PlayThreadAction(first);
    // The mark came 1.05 s in. At 1.55 s no new poll has happened; the 0.6 s that follow lead past
    // the next one.
    h.StepSeconds(0.5);
    EXPECT_EQ(ran.size(), 1u) << "handled at the next poll, not at once";
    h.StepSeconds(0.6);
    EXPECT_EQ(ran, (std::vector<int>{20, 1}));
    EXPECT_EQ(m->PendingThreadActions(), 0u);
    // The polling ended with the table empty, and starts again with the next entry.
    int third = m->StartThreadAction([&] { ran.push_back(3); });
    m->PlayThreadAction(third);
    h.StepSeconds(1.1);
    EXPECT_EQ(ran.back(), 3);
}

TEST_F(TableClientLifecycle, TheConfigFileSetsWhereTheCloudIs) {
    auto file = h.dataDir() / "config.json";
    ASSERT_TRUE(engine::WriteFileAtomic(
        file, R"({"CloudEndpoint":"http://127.0.0.1:9/","IdentityPoolId":"pool-1",
                  "DynamoRegion":"eu-west-1","CloudIndexPageTimeout":30})"));
    engine::Config::SetCurrent(engine::Config::Load(file));
    auto* m = Make();
    // The config is reset before the checks, so the values must already have been taken over when
    // the component was created. It also keeps them from later tests.
    engine::Config::SetCurrent(engine::Config{});
    EXPECT_EQ(m->Endpoint, "http://127.0.0.1:9/");
    EXPECT_EQ(m->IdentityPoolId, "pool-1");
    EXPECT_EQ(m->DynamoRegion, "eu-west-1");
    EXPECT_EQ(m->CognitoPoolRegion, "us-east-1") << "what the file does not name stays";
    EXPECT_EQ(m->IndexPageTimeout, 30);
}
