#pragma once
// A game engine with the table client component wired to the loopback cloud: dynalite behind
// the gateway, the identity stand-in, the tables made. `Pump` steps frames until a condition
// holds, waiting on the sockets in between (the manual clock moves one dt per frame).
#include <gtest/gtest.h>

#include <memory>

#include "engine/log/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/testing/Harness.h"
#include "services/cloud/VTASWDBManager.h"
#include "tests/services/cloud/CloudServers.h"

namespace cloudtest {

// The CreateTable body of a table keyed by `hash` (and `range`, when given), string keys.
inline engine::Json TableDefinition(const char* name, const char* hash, const char* range) {
    engine::Json attrs = engine::Json::array({{{"AttributeName", hash}, {"AttributeType", "S"}}});
    engine::Json keys = engine::Json::array({{{"AttributeName", hash}, {"KeyType", "HASH"}}});
    if (range) {
        attrs.push_back({{"AttributeName", range}, {"AttributeType", "S"}});
        keys.push_back({{"AttributeName", range}, {"KeyType", "RANGE"}});
    }
    return engine::Json{
        {"TableName", name},
        {"AttributeDefinitions", attrs},
        {"KeySchema", keys},
        {"ProvisionedThroughput", {{"ReadCapacityUnits", 5}, {"WriteCapacityUnits", 5}}}};
}

inline constexpr const char* kPool = "us-east-1:pool-test";

class StaticCredentials : public cloud::CredentialSource {
  public:
    explicit StaticCredentials(cloud::AwsCredentials c) : c_(std::move(c)) {}
    void Get(Done done) override { done(c_, ""); }
    void Invalidate() override {}

  private:
    cloud::AwsCredentials c_;
};

class CloudTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::SetEcho(getenv("CLOUD_TEST_LOG") != nullptr);
        // A server that cannot start fails the test with its reason, never skips it.
        ASSERT_NO_THROW(dynalite = std::make_unique<Dynalite>());
        identities = std::make_unique<IdentityFake>(kPool);
        gateway = std::make_unique<Gateway>(*identities, dynalite->port());
        identities->now = h.wall().UnixNow();
        MakeTables();
        manager = NewManager("player-a");
    }
    void TearDown() override {
        if (dynalite) dynalite->Resume();  // held gateway calls end before it stops
        gateway.reset();
        identities.reset();
        dynalite.reset();
    }

    VTASWDBManager* NewManager(const std::string& player) {
        auto* object = engine::GameObject::Create("AWS");
        object->tag = "AWS";
        auto* m = object->AddComponent<VTASWDBManager>();
        m->Endpoint = gateway->Url();
        m->IdentityEndpoint = identities->Url();
        m->IdentityPoolId = kPool;
        m->SetLogins({{"tessera.login", player}});
        h.Step();
        return m;
    }

    template <class F>
    bool Pump(F&& done, int maxFrames = 3000) {
        return h.StepUntil(
            [&] {
                if (done()) return true;
                engine::HttpClient::Get().WaitForActivity(5);
                return false;
            },
            maxFrames);
    }

    // A call straight to dynalite, past the gateway (tables, items of old layouts).
    cloud::CallResult Direct(const std::string& operation, engine::Json body) {
        if (!direct)
            direct = std::make_unique<cloud::DynamoClient>(
                h.engine(), dynalite->Url(), "us-east-1",
                std::make_shared<StaticCredentials>(cloud::AwsCredentials{"AK", "SK", "", 0}));
        std::optional<cloud::CallResult> result;
        direct->Call(operation, std::move(body), 0,
                     [&](const cloud::CallResult& r) { result = r; });
        EXPECT_TRUE(Pump([&] { return result.has_value(); })) << operation;
        return result.value_or(cloud::CallResult{});
    }

    void MakeTables() {
        for (auto& body : {TableDefinition("VelantrineUsers", "UUID", nullptr),
                           TableDefinition("VelantrineGraphs", "UUID", "GraphID"),
                           TableDefinition("VTDumpTable", "DumpID", nullptr)})
            ASSERT_TRUE(Direct("CreateTable", body).ok());
    }

    engine::test::Harness h{0.1};
    std::unique_ptr<Dynalite> dynalite;
    std::unique_ptr<IdentityFake> identities;
    std::unique_ptr<Gateway> gateway;
    std::unique_ptr<cloud::DynamoClient> direct;
    VTASWDBManager* manager = nullptr;
};

}  // namespace cloudtest
