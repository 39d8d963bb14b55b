// The cloud client's own limits: a call's time limit and what of a service's answer reaches a
// log line.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "engine/net/HttpRequest.h"
#include "engine/net/TimeLimit.h"
#include "engine/testing/Harness.h"
#include "services/cloud/AwsJsonClient.h"

using namespace cloud;

// A limit of 1e300 s must come down to the engine's maximum of 600 s, or the call would wait
// practically for ever.
TEST(AwsJsonClient, AHugeTimeLimitIsClampedAndTheCallStillEnds) {
    // A host that takes the call and never answers.
    httplib::Server server;
    // The handler loops until this flag is set; otherwise joining the server thread would hang.
    std::atomic<bool> stopping{false};
    server.Post("/", [&](const httplib::Request&, httplib::Response&) {
        while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    });
    int port = server.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    std::thread thread([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    {
        // The inner scope destroys the client and the engine before the server is shut down.
        engine::test::Harness h(1.0);  // one second a frame
        AwsJsonClient client(h.engine(),
                             {"http://127.0.0.1:" + std::to_string(port) + "/", "us-east-1",
                              "dynamodb", "DynamoDB_20120810", "application/x-amz-json-1.0"},
                             nullptr);
        std::optional<CallResult> got;
        client.Call("GetItem", engine::Json::object(), 1e300,
                    [&](const CallResult& r) { got = r; });
        // At one second a frame this is 595 s, just short of the limit, so the call must still be
        // open. The next ten frames carry it past 600 s.
        h.Step(static_cast<int>(engine::kMaxTimeLimitSeconds) - 5);
        EXPECT_FALSE(got.has_value());
        ASSERT_TRUE(h.StepUntil([&] { return got.has_value(); }, 10));
        EXPECT_EQ(got->status, CallStatus::Timeout);
        EXPECT_EQ(got->Describe(), "timed out: no answer within 600 s");
    }
    // The flag goes first: the handler has to return before the server's thread can be joined.
    stopping = true;
    server.stop();
    thread.join();
}

TEST(AwsJsonClient, AServiceErrorIsDescribedByItsFirst200Bytes) {
    engine::HttpResponse response;
    response.result = engine::HttpResult::HttpError;
    response.status = 400;
    // The message is 10 × 1048576 = 10485760 bytes, the figure the shortened text must report.
    const std::string message(10u << 20, 'm'), type(300, 't');
    response.body = engine::Json{{"__type", "com.example#" + type}, {"message", message}}.dump();
    CallResult r = ResultOf(response);
    // Only the part after '#' is kept as the type, at its full 300 bytes; the cut to 200 belongs
    // to Describe.
    EXPECT_EQ(r.errorType, type) << "kept whole for the code that reads it";
    EXPECT_EQ(r.Describe(), type.substr(0, 200) + "... (300 bytes): " + message.substr(0, 200) +
                                "... (10485760 bytes)");
}
