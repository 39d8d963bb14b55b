// The HTTP client against a real HTTP host on loopback.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <fstream>
#include <limits>
#include <optional>
#include <thread>

#include "engine/net/HttpClient.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

// Sets just the address and leaves the rest of HttpRequest at its defaults, so each test changes
// only the fields it is about.
HttpRequest Req(std::string url) {
    HttpRequest r;
    r.url = std::move(url);
    return r;
}

// Another host on loopback that counts what it is asked.
struct Peer {
    httplib::Server server;
    std::thread thread;
    // Atomic because the handler adds to it on a server thread while the test reads it on its own.
    std::atomic<int> asked{0};
    int port = 0;
    explicit Peer(const char* address) {
        server.Get("/hello", [this](const httplib::Request&, httplib::Response& res) {
            ++asked;
            res.set_content("peer", "text/plain");
        });
        // One request per connection, so the join in the destructor is not held up by a client
        // that keeps an idle connection open.
        server.set_keep_alive_max_count(1);
        // Binding before the thread starts makes the chosen port known by the time the constructor
        // returns.
        port = server.bind_to_any_port(address);
        // The wait that follows keeps a test from asking, and the destructor from stopping, a
        // server that does not run yet.
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Stopping ends listen_after_bind, which lets the join return. Destroying a thread that is
    // still joinable would end the whole program.
    ~Peer() {
        server.stop();
        thread.join();
    }
};

// Pairs a server on a thread of its own with a harness whose frames the test steps. Responses
// arrive while frames are stepped, so a test sends first and then calls Run for each response it
// wants to look at.
class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        server.Get("/hello", [](const httplib::Request&, httplib::Response& res) {
            res.set_header("X-Greeting", "yes");
            res.set_content("hi there", "text/plain");
        });
        server.Get("/missing", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("no such thing", "text/plain");
        });
        server.Get("/big", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(std::string(200000, 'x'), "application/octet-stream");
        });
        // Answers after about a second (100 waits of 10 ms), long enough to outlast the short time
        // limits and to be cancelled on the way. It gives up waiting as soon as `stopping` is set.
        server.Get("/slow", [this](const httplib::Request&, httplib::Response& res) {
            for (int i = 0; i < 100 && !stopping; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            res.set_content("late", "text/plain");
        });
        server.Get("/moved", [](const httplib::Request&, httplib::Response& res) {
            res.set_redirect("/hello");
        });
        // Redirects to whatever the `url` parameter holds, so a test picks the target for itself.
        server.Get("/to", [](const httplib::Request& req, httplib::Response& res) {
            res.set_redirect(req.get_param_value("url"));
        });
        server.Post("/echo", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(req.get_header_value("X-Token") + ":" + req.body, "text/plain");
        });
        server.set_keep_alive_max_count(1);  // so that stopping does not wait on idle clients
        port = server.bind_to_any_port("127.0.0.1");
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    void TearDown() override {
        // Set before the server stops: the join waits for handlers that are still running, and
        // /slow would otherwise hold it for the rest of its second.
        stopping = true;
        server.stop();
        thread.join();
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(port) + path;
    }
    // Steps frames (waiting on the sockets in between) until `response` is set.
    bool Run(std::optional<HttpResponse>& response, int maxFrames = 2000) {
        // False means that the frames ran out first. Callers assert on the result, because reading
        // an empty optional through `->` is undefined.
        return harness.StepUntil(
            [&] {
                // Waiting inside the condition gives the server time to answer; without it the
                // frames could be used up before a response arrives.
                client().WaitForActivity(5);
                return response.has_value();
            },
            maxFrames);
    }
    HttpClient& client() { return harness.engine().Service<HttpClient>(); }

    test::Harness harness;
    httplib::Server server;
    std::thread thread;
    std::atomic<bool> stopping{false};
    int port = 0;
};

}  // namespace

TEST_F(HttpClientTest, GetsIntoMemoryAndCallsBackOnTheMainThreadInAFrame) {
    std::optional<HttpResponse> got;
    auto main = std::this_thread::get_id();
    bool onMain = false;
    client().Get(Url("/hello"), [&](const HttpResponse& r) {
        onMain = std::this_thread::get_id() == main;
        got = r;
    });
    // No frame has been stepped since the call, so the callback must not have run yet.
    EXPECT_FALSE(got) << "never inside Send";
    ASSERT_TRUE(Run(got));
    EXPECT_TRUE(onMain);
    EXPECT_TRUE(got->ok());
    EXPECT_EQ(got->status, 200);
    EXPECT_EQ(got->body, "hi there");
    // The server sent "X-Greeting"; the lookup ignores case, as HTTP header names do.
    EXPECT_EQ(got->Header("x-greeting"), "yes");
    EXPECT_EQ(client().pending(), 0u);
}

TEST_F(HttpClientTest, ReportsEachWayOfFailingApart) {
    struct Case {
        std::string what;
        HttpRequest request;
        HttpResult result;
        // 0 stands for no HTTP answer at all. For TooLarge the value is not compared; that case
        // checks for an empty body instead.
        long status;
    };
    HttpRequest missing = Req(Url("/missing"));
    // Nothing is expected to listen on port 1, so the connection is refused at once instead of
    // timing out.
    HttpRequest refused = Req("http://127.0.0.1:1/nothing");
    HttpRequest big = Req(Url("/big"));
    // /big sends 200,000 bytes, far over this cap.
    big.maxBodyBytes = 1000;
    HttpRequest slow = Req(Url("/slow"));
    // A fifth of the second that /slow takes, so the limit passes before any status arrives.
    slow.timeoutSeconds = 0.2;
    HttpRequest local = Req("file:///etc/hostname");
    // The path exists for GET, so the method alone is what fails here. Status 0 tells it apart
    // from an error status sent by the server.
    HttpRequest put = Req(Url("/hello"));
    put.method = "PUT";
    std::vector<Case> cases = {{"404", missing, HttpResult::HttpError, 404},
                               {"refused", refused, HttpResult::NetworkError, 0},
                               {"cap", big, HttpResult::TooLarge, 200},
                               {"time-out", slow, HttpResult::Timeout, 0},
                               {"not the web", local, HttpResult::NetworkError, 0},
                               {"method", put, HttpResult::NetworkError, 0}};
    for (auto& c : cases) {
        std::optional<HttpResponse> got;
        client().Send(c.request, [&](const HttpResponse& r) { got = r; });
        ASSERT_TRUE(Run(got)) << c.what;
        EXPECT_EQ(got->result, c.result) << c.what << ": " << got->error;
        if (c.result == HttpResult::TooLarge) {
            // Nothing of the body is handed over, not even the first 1000 bytes that fit under the
            // cap.
            EXPECT_TRUE(got->body.empty());
        } else {
            EXPECT_EQ(got->status, c.status) << c.what;
        }
        // The 404 needs an error text too, although the server answered it in full.
        EXPECT_FALSE(got->error.empty()) << c.what;
    }
}

TEST_F(HttpClientTest, FollowsRedirectsAndPostsHeadersAndBody) {
    std::optional<HttpResponse> moved, posted;
    client().Get(Url("/moved"), [&](const HttpResponse& r) { moved = r; });
    HttpRequest post = Req(Url("/echo"));
    post.method = "POST";
    post.headers = {{"X-Token", "t1"}};
    post.body = "{\"a\":1}";
    // Sent while the first transfer is still pending, so the two overlap and may finish in either
    // order; each has its own optional to wait on.
    client().Send(post, [&](const HttpResponse& r) { posted = r; });
    ASSERT_TRUE(Run(moved));
    ASSERT_TRUE(Run(posted));
    EXPECT_EQ(moved->body, "hi there");
    // /echo joins the token, a colon and the body, so this one string shows that both the header
    // and the body arrived.
    EXPECT_EQ(posted->body, "t1:{\"a\":1}");
}

TEST_F(HttpClientTest, ACancelledTransferNeverCallsBack) {
    bool called = false;
    HttpHandle h = client().Get(Url("/slow"), [&](const HttpResponse&) { called = true; });
    // A few frames let the transfer get under way, while /slow is still far from answering.
    harness.Step(3);
    EXPECT_TRUE(client().Cancel(h));
    // The first call used the handle up, so a second one finds nothing to cancel and says so.
    EXPECT_FALSE(client().Cancel(h));
    EXPECT_EQ(client().pending(), 0u);
    // Further frames, in which a callback that was still queued would run.
    harness.Step(20);
    EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, DownloadsToAFileAtomicallyAndKeepsTheOldOneOnFailure) {
    auto file = harness.dataDir() / "download.bin";
    ASSERT_TRUE(WriteFileAtomic(file, "old"));
    // Opens the file anew on each call, so it sees what is on disk now, even if the file has been
    // replaced.
    auto read = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    };
    // The failure goes first, while the file still holds "old". The 404 has a body of its own, "no
    // such thing", which must not end up in the file; the success then replaces "old" with "hi
    // there".
    for (auto [path, ok] : {std::pair{"/missing", false}, std::pair{"/hello", true}}) {
        HttpRequest r = Req(Url(path));
        r.toFile = file;
        std::optional<HttpResponse> got;
        client().Send(r, [&](const HttpResponse& x) { got = x; });
        ASSERT_TRUE(Run(got));
        EXPECT_EQ(got->ok(), ok) << path;
        EXPECT_TRUE(got->body.empty());
        EXPECT_EQ(read(), ok ? "hi there" : "old") << path;
    }
    HttpRequest r = Req(Url("/hello"));
    r.toFile = file / "x.bin";  // under a file: cannot be written
    std::optional<HttpResponse> got;
    client().Send(r, [&](const HttpResponse& x) { got = x; });
    ASSERT_TRUE(Run(got));
    // The server answers this request normally, so the result must point to the file and not to
    // the network.
    EXPECT_EQ(got->result, HttpResult::FileError);
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyOnTheirOwnHost) {
    // Two loopback addresses make two hosts on one machine. The second peer shares the main
    // server's address and differs in its port only.
    Peer otherHost("127.0.0.2"), otherPort("127.0.0.1");
    ASSERT_GT(otherHost.port, 0);
    ASSERT_GT(otherPort.port, 0);
    struct Case {
        std::string what, target;
        bool followed;
    };
    // In the third case the text before the "@" is user information, so the host really asked for
    // is 127.0.0.2.
    const std::vector<Case> cases = {
        {"another address", "http://127.0.0.2:" + std::to_string(otherHost.port) + "/hello", false},
        {"another name", "http://localhost:" + std::to_string(otherPort.port) + "/hello", false},
        {"a name in front",
         "http://127.0.0.1@127.0.0.2:" + std::to_string(otherHost.port) + "/hello", false},
        {"another port", "http://127.0.0.1:" + std::to_string(otherPort.port) + "/hello", true},
        {"a relative path", "/hello", true},
    };
    for (const Case& c : cases) {
        std::optional<HttpResponse> got;
        // Encoded so that the target travels as one parameter value, whatever characters it
        // contains.
        client().Get(Url("/to?url=" + httplib::detail::encode_query_param(c.target)),
                     [&](const HttpResponse& r) { got = r; });
        ASSERT_TRUE(Run(got)) << c.what;
        EXPECT_EQ(got->ok(), c.followed) << c.what << ": " << got->error;
        if (!c.followed) {
            EXPECT_EQ(got->result, HttpResult::NetworkError) << c.what;
            // The status of the redirect itself is not passed on; to the caller it looks as if no
            // answer came.
            EXPECT_EQ(got->status, 0) << c.what;
            EXPECT_TRUE(got->body.empty()) << c.what;
            EXPECT_NE(got->error.find("is not followed"), std::string::npos) << got->error;
        }
    }
    EXPECT_EQ(otherHost.asked, 0) << "another host was reached";
    // The one request comes from the "another port" case. "another name" points at this same peer
    // through localhost, so following it would make the count 2.
    EXPECT_EQ(otherPort.asked, 1);
}

TEST_F(HttpClientTest, HugeAndNonsenseTimeLimitsAreClampedAndTheRequestEnds) {
    const double inf = std::numeric_limits<double>::infinity();
    // Both values must end up as a usable long limit: /hello answers at once, so a limit that
    // overflowed into something tiny or negative would show as a time-out.
    for (double limit : {1e300, inf}) {
        HttpRequest r = Req(Url("/hello"));
        r.timeoutSeconds = limit;
        std::optional<HttpResponse> got;
        client().Send(r, [&](const HttpResponse& x) { got = x; });
        ASSERT_TRUE(Run(got)) << limit;
        EXPECT_TRUE(got->ok()) << limit << ": " << got->error;
    }
    // Below the floor: the shortest limit, which a one-second answer outlasts.
    for (double limit : {-5.0, -inf, std::nan("")}) {
        HttpRequest r = Req(Url("/slow"));
        r.timeoutSeconds = limit;
        std::optional<HttpResponse> got;
        client().Send(r, [&](const HttpResponse& x) { got = x; });
        ASSERT_TRUE(Run(got)) << limit;
        EXPECT_EQ(got->result, HttpResult::Timeout) << limit << ": " << got->error;
        // The text names the limit that was applied, not the one asked for, so it is the same for
        // -5, minus infinity and NaN.
        EXPECT_EQ(got->error, "no answer within 0.01 s");
    }
}
