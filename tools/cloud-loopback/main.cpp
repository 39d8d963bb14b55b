// The cloud save on loopback for trying the game and for window tests: dynalite, the identity
// stand-in (checking sign-in tokens by their secret) and the gateway, each on a free port of
// 127.0.0.1, with the game's tables made. Prints one line, the config JSON that points the
// game at them, then answers commands on standard input, one JSON line each:
//   items          every item of the user and picture tables
//   quit           stops the servers (so does the end of the input)
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include "engine/serialization/Json.h"
#include "tests/services/cloud/CloudServers.h"

namespace {

constexpr const char* kPool = "us-east-1:pool-loopback";
constexpr const char* kLoginName = "tessera.local";

// A call straight to dynalite, which wants the headers of a signed call but checks no signature.
std::optional<engine::Json> Direct(int port, const std::string& operation,
                                   const engine::Json& body) {
    httplib::Client client("127.0.0.1", port);
    client.set_read_timeout(30, 0);
    httplib::Headers headers{
        {"X-Amz-Target", "DynamoDB_20120810." + operation},
        {"X-Amz-Date", "20260101T000000Z"},
        {"Authorization",
         "AWS4-HMAC-SHA256 Credential=AK/20260101/us-east-1/dynamodb/aws4_request, "
         "SignedHeaders=host;x-amz-date, Signature=0"}};
    auto answer = client.Post("/", headers, body.dump(), "application/x-amz-json-1.0");
    if (!answer) return std::nullopt;
    auto json = engine::ParseJson(answer->body);
    if (!json || answer->status != 200) {
        std::fprintf(stderr, "cloud-loopback: %s: %s\n", operation.c_str(), answer->body.c_str());
        return std::nullopt;
    }
    return json;
}

engine::Json Table(const char* name, const char* hash, const char* range) {
    engine::Json attrs = engine::Json::array({{{"AttributeName", hash}, {"AttributeType", "S"}}});
    engine::Json keys = engine::Json::array({{{"AttributeName", hash}, {"KeyType", "HASH"}}});
    if (range) {
        attrs.push_back({{"AttributeName", range}, {"AttributeType", "S"}});
        keys.push_back({{"AttributeName", range}, {"KeyType", "RANGE"}});
    }
    return {{"TableName", name},
            {"AttributeDefinitions", attrs},
            {"KeySchema", keys},
            {"ProvisionedThroughput", {{"ReadCapacityUnits", 5}, {"WriteCapacityUnits", 5}}}};
}

int Usage() {
    std::fprintf(stderr, "usage: cloud-loopback [--secret S] [--account NAME]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::string secret = "loopback-secret", account;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "--secret" || arg == "--account") && i + 1 < argc)
            (arg == "--secret" ? secret : account) = argv[++i];
        else
            return Usage();
    }
    if (secret.empty()) return Usage();
    // dynalite lives in the source tree's tests/servers unless TESSERA_SOURCE_DIR says otherwise.
    setenv("TESSERA_SOURCE_DIR", TESSERA_SOURCE_TREE, 0);
    // A broken pipe to a reader that left ends the program normally.
    signal(SIGPIPE, SIG_IGN);
    try {
        cloudtest::Dynalite dynalite;
        cloudtest::IdentityFake identities(kPool);
        identities.now = static_cast<std::int64_t>(std::time(nullptr));
        identities.RequireSignedLogins(secret);
        cloudtest::Gateway gateway(identities, dynalite.port());
        for (auto& table : {Table("VelantrineUsers", "UUID", nullptr),
                            Table("VelantrineGraphs", "UUID", "GraphID"),
                            Table("VTDumpTable", "DumpID", nullptr)})
            if (!Direct(dynalite.port(), "CreateTable", table)) {
                std::fprintf(stderr, "cloud-loopback: the tables could not be made\n");
                return 1;
            }
        engine::Json config{{"CloudEndpoint", gateway.Url()},
                            {"CloudIdentityEndpoint", identities.Url()},
                            {"IdentityPoolId", kPool},
                            {"CloudLoginName", kLoginName},
                            {"LocalSignInSecret", secret}};
        if (!account.empty()) config["LocalSignInAccount"] = account;
        std::cout << config.dump() << std::endl;
        for (std::string line; std::getline(std::cin, line);) {
            if (line == "quit") break;
            if (line != "items") {
                std::cout << engine::Json{{"error", "unknown command"}}.dump() << std::endl;
                continue;
            }
            engine::Json items = engine::Json::object();
            for (const char* table : {"VelantrineUsers", "VelantrineGraphs"}) {
                auto answer = Direct(dynalite.port(), "Scan", {{"TableName", table}});
                items[table] =
                    answer ? answer->value("Items", engine::Json::array()) : engine::Json();
            }
            std::cout << items.dump() << std::endl;
        }
        // Held calls end before the servers stop.
        dynalite.Resume();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "cloud-loopback: %s\n", e.what());
        return 1;
    }
    return 0;
}
