#pragma once
// The cloud on loopback for the cloud tests: dynalite (the tables' protocol, from npm, started
// as a process on a free port), an identity-pool stand-in that hands out identities and
// short-lived credentials, and a gateway in front of dynalite that checks each request's
// signature against those credentials and lets an identity reach only items whose `UUID` is
// the player it was issued for.
#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/serialization/Json.h"
#include "engine/testing/Harness.h"
#include "services/cloud/Crypto.h"
#include "services/cloud/SigV4.h"

namespace cloudtest {

using engine::Json;

// Port 0 in the zeroed address lets the kernel pick a free port, which getsockname then reads
// back. The socket is closed before returning, so the port is not held: the child process binds it
// itself.
inline int FreePort() {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(s, reinterpret_cast<sockaddr*>(&a), &n);
    close(s);
    return ntohs(a.sin_port);
}

// Only tests that a connection can be made; it is closed again without sending a request.
inline bool Accepts(int port) {
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool ok = connect(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
    close(s);
    return ok;
}

// dynalite in memory; throws with a clear message when node or the package is missing.
class Dynalite {
  public:
    Dynalite() {
        namespace fs = std::filesystem;
        fs::path servers = engine::test::SourceDir() / "tests/servers";
        fs::path cli = servers / "dynalite-loopback.js";
        // Both requirements are checked before the fork, so a missing one is reported by name at
        // once and not as a start that timed out.
        if (!fs::exists(servers / "node_modules/dynalite"))
            throw std::runtime_error("dynalite is not installed: run scripts/deps (" +
                                     servers.string() + ")");
        if (std::system("node --version > /dev/null 2>&1") != 0)
            throw std::runtime_error("node is not installed: run scripts/deps");
        port_ = FreePort();
        // The argument strings are built before the fork, leaving the child little to do before it
        // runs exec.
        std::string port = std::to_string(port_), script = cli.string();
        pid_ = fork();
        if (pid_ == 0) {
            // Goes with the test process, even when that one crashes.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            // Only standard output is silenced; what node writes to standard error still shows up
            // in the test's output.
            if (int null = open("/dev/null", O_WRONLY); null >= 0) dup2(null, 1);
            execlp("node", "node", script.c_str(), port.c_str(), static_cast<char*>(nullptr));
            // Reached only when exec fails. _exit ends the child without running the exit handlers
            // it inherited from the test process.
            _exit(127);
        }
        // Up to 200 tries 50 ms apart, so node gets about 10 s to open its port.
        for (int i = 0; i < 200 && !Accepts(port_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (!Accepts(port_)) {
            // A destructor does not run for an object whose constructor throws, so the child has
            // to be ended here.
            Stop();
            throw std::runtime_error("dynalite did not start on port " + port);
        }
    }
    ~Dynalite() { Stop(); }
    int port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
    // A stopped process: connections are taken, nothing answers.
    void Pause() { kill(pid_, SIGSTOP); }
    void Resume() { kill(pid_, SIGCONT); }

  private:
    // Does nothing without a child: kill with -1 would signal every process the user may signal. A
    // paused process would leave SIGTERM pending, so it is continued first. waitpid then reaps it,
    // and resetting the pid makes a second call harmless.
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGCONT);
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    int port_ = 0;
    pid_t pid_ = -1;
};

// A server of our own on a loopback port, answering POST "/".
class LoopbackServer {
  public:
    virtual ~LoopbackServer() = default;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

  protected:
    // Derived constructors call this from their body, once the members their handler uses exist.
    // It returns only when the server is running, so Url() can be used straight away.
    template <class F>
    void Start(F&& handler) {
        server_.Post("/", std::forward<F>(handler));
        // One request a connection, so that stopping never waits on an idle keep-alive.
        server_.set_keep_alive_max_count(1);
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        while (!server_.is_running()) std::this_thread::yield();
    }
    // Each derived destructor must call this itself. By the time the base destructor runs, the
    // derived members that a handler may still be using are gone, and destroying a thread that was
    // not joined ends the program.
    void Stop() {
        server_.stop();
        if (thread_.joinable()) thread_.join();
    }
    // Builds the error shape the JSON protocol uses: the type behind a namespace and '#', so
    // ExpiredTokenException is sent as com.amazon.coral.service#ExpiredTokenException.
    static void Error(httplib::Response& res, int status, const std::string& type,
                      const std::string& message) {
        res.status = status;
        res.set_content(
            Json{{"__type", "com.amazon.coral.service#" + type}, {"message", message}}.dump(),
            "application/x-amz-json-1.0");
    }
    httplib::Server server_;
    std::thread thread_;
    int port_ = 0;
};

// The identity pool: GetId gives one identity per login, GetCredentialsForIdentity fresh
// credentials valid for `lifetime` seconds. The login's token is the player id, or, once
// `RequireSignedLogins` gave it the sign-in secret, the local sign-in's token (the id, ':' and
// the hex HMAC-SHA256 of the id under the secret): a token that does not check out gets no
// identity and no credentials.
class IdentityFake : public LoopbackServer {
  public:
    struct Issued {
        std::string secret, token, identity;
        std::int64_t expiration = 0;
        // Set in the stored record by ExpireAll; when the time has simply run out, Find sets it in
        // the copy it returns.
        bool expired = false;
    };

    explicit IdentityFake(std::string poolId) : poolId_(std::move(poolId)) {
        Start([this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
    }
    ~IdentityFake() override { Stop(); }

    // Does not advance by itself. The test sets it, and credentials expire in relation to this
    // value, not to the machine's clock.
    std::atomic<std::int64_t> now{1767225600};
    std::atomic<int> lifetime{3600};
    // Counts credentials handed out; refused requests are not included.
    std::atomic<int> credentialCalls{0};

    // Takes effect for later calls. Identities already issued stay known, but those with a player
    // need a signed login for their next credentials.
    void RequireSignedLogins(std::string secret) {
        std::lock_guard lock(mutex_);
        secret_ = std::move(secret);
    }
    std::atomic<int> refusedLogins{0};

    // Hits only the credentials issued so far; a client that asks again gets working ones.
    void ExpireAll() {
        std::lock_guard lock(mutex_);
        for (auto& [key, issued] : issued_) issued.expired = true;
    }
    // Returns a copy, so the caller can use it after the lock is released. Credentials are already
    // expired in the second they run out: issued at 1000 with a lifetime of 60, they work up to
    // 1059 and not at 1060.
    std::optional<Issued> Find(const std::string& accessKey) const {
        std::lock_guard lock(mutex_);
        auto it = issued_.find(accessKey);
        if (it == issued_.end()) return std::nullopt;
        Issued copy = it->second;
        if (copy.expiration <= now) copy.expired = true;
        return copy;
    }
    // The player an identity was issued for; empty for an identity without login.
    std::string PlayerOf(const std::string& identity) const {
        // An unknown identity gives the same empty result as one without a login.
        std::lock_guard lock(mutex_);
        auto it = players_.find(identity);
        return it == players_.end() ? "" : it->second;
    }

  private:
    // Takes the value of the first entry, whatever the provider is called: {"tessera.login":
    // "player-a"} gives "player-a". Missing, empty or non-string logins give an empty token, which
    // stands for a guest.
    static std::string Login(const Json& body) {
        auto it = body.find("Logins");
        if (it == body.end() || !it->is_object() || it->empty()) return "";
        auto first = it->begin();
        return first->is_string() ? first->get<std::string>() : "";
    }
    // The player a login's token names; none when it does not check out.
    std::optional<std::string> PlayerOfLogin(const std::string& token) const {
        // Without a secret the token is taken as the player id unchecked. The caller must hold the
        // mutex, since secret_ can be set from the test's thread.
        if (secret_.empty() || token.empty()) return token;  // a guest: no player
        // Searching from the end lets the id itself contain colons, as the hex digest has none:
        // "a:b:<hex>" names the player "a:b". A colon in first place is refused, because an empty
        // id would pass for a guest.
        auto colon = token.rfind(':');
        if (colon == std::string::npos || colon == 0) return std::nullopt;
        std::string id = token.substr(0, colon);
        std::string expected = cloud::Crypto::Hex(cloud::Crypto::HmacSha256(secret_, id));
        if (!cloud::Crypto::SameBytes(expected, token.substr(colon + 1))) return std::nullopt;
        return id;
    }
    void Answer(const httplib::Request& req, httplib::Response& res) {
        auto body = engine::ParseJson(req.body);
        std::string target = req.get_header_value("X-Amz-Target");
        if (!body || !body->is_object())
            return Error(res, 400, "SerializationException", "bad body");
        // Held for the whole answer. The mutex is not recursive, so nothing below may call Find or
        // PlayerOf, which lock it themselves.
        std::lock_guard lock(mutex_);
        if (target == "AWSCognitoIdentityService.GetId") {
            if (body->value("IdentityPoolId", "") != poolId_)
                return Error(res, 400, "ResourceNotFoundException", "no such pool");
            auto player = PlayerOfLogin(Login(*body));
            if (!player) {
                ++refusedLogins;
                return Error(res, 400, "NotAuthorizedException", "invalid login token");
            }
            // One counter numbers both identities and access keys, so no number is used twice.
            std::string identity = "us-east-1:identity-" + std::to_string(++next_);
            players_[identity] = *player;
            res.set_content(Json{{"IdentityId", identity}}.dump(), "application/x-amz-json-1.1");
            return;
        }
        if (target == "AWSCognitoIdentityService.GetCredentialsForIdentity") {
            std::string identity = body->value("IdentityId", "");
            // Credentials are given only for an identity that GetId made earlier in this object's
            // life.
            if (!players_.count(identity))
                return Error(res, 400, "ResourceNotFoundException", "no such identity");
            // A signed-in identity's credentials need its login again.
            if (!secret_.empty() && !players_[identity].empty() &&
                PlayerOfLogin(Login(*body)) != players_[identity]) {
                // A login that is valid but names another player is refused here as well, because
                // the token must lead to the player stored for this identity.
                ++refusedLogins;
                return Error(res, 400, "NotAuthorizedException", "invalid login token");
            }
            ++credentialCalls;
            int n = ++next_;
            std::string key = "ASIAFAKE" + std::to_string(n);
            Issued issued{"secret-" + std::to_string(n * 7919), "token-" + std::to_string(n),
                          identity, now + lifetime, false};
            issued_[key] = issued;
            res.set_content(Json{{"IdentityId", identity},
                                 {"Credentials",
                                  {{"AccessKeyId", key},
                                   {"SecretKey", issued.secret},
                                   {"SessionToken", issued.token},
                                   {"Expiration", issued.expiration}}}}
                                .dump(),
                            "application/x-amz-json-1.1");
            return;
        }
        Error(res, 400, "UnknownOperationException", target);
    }

    std::string poolId_;
    std::string secret_;
    mutable std::mutex mutex_;
    int next_ = 0;
    std::map<std::string, std::string> players_;
    std::map<std::string, Issued> issued_;
};

// Checks signature and ownership, then passes the request on to dynalite.
class Gateway : public LoopbackServer {
  public:
    Gateway(IdentityFake& identities, int upstreamPort)
        : identities_(identities), upstream_("127.0.0.1", upstreamPort) {
        // Long enough for a paused dynalite to hold a request open until the test resumes it,
        // instead of an early 500.
        upstream_.set_read_timeout(120, 0);
        Start([this](const httplib::Request& req, httplib::Response& res) { Answer(req, res); });
    }
    ~Gateway() override { Stop(); }
    std::atomic<int> refused{0};

  private:
    // Returns the error type to send, or nothing when the request passes; player is set only in
    // that case. The tests run in the order key known, not expired, session token matching,
    // signature correct, so an expired key is reported as expired even if its signature is wrong
    // too.
    std::optional<std::string> Rejection(const httplib::Request& req, httplib::Response& res,
                                         std::string& player) {
        auto auth = cloud::SigV4::ParseAuthorization(req.get_header_value("Authorization"));
        if (!auth) return "MissingAuthenticationTokenException";
        auto issued = identities_.Find(auth->accessKeyId);
        if (!issued) return "UnrecognizedClientException";
        if (issued->expired) return "ExpiredTokenException";
        if (req.get_header_value("X-Amz-Security-Token") != issued->token)
            return "UnrecognizedClientException";
        // The signature is computed afresh from the request as it arrived, so a change to the body
        // or to a signed header on the way makes it differ. The query part is left empty, as calls
        // are posted to the bare path.
        cloud::SignedRequest signedRequest{req.method, req.path, "", {}, req.body};
        for (auto& name : auth->signedHeaders)
            signedRequest.headers.emplace_back(name, req.get_header_value(name.c_str()));
        std::vector<std::string> names = auth->signedHeaders;
        std::string amzDate = req.get_header_value("X-Amz-Date");
        std::string expected = cloud::SigV4::Signature(signedRequest, issued->secret, amzDate,
                                                       auth->region, auth->service, names);
        // The client chooses which headers it signs, so a matching signature alone does not show
        // that host and date are covered.
        bool signsEssentials = std::find(names.begin(), names.end(), "host") != names.end() &&
                               std::find(names.begin(), names.end(), "x-amz-date") != names.end();
        // The first eight characters of X-Amz-Date, such as 20260101 in 20260101T120000Z, must
        // equal the date in the credential scope.
        if (!signsEssentials || amzDate.substr(0, 8) != auth->date ||
            !cloud::Crypto::SameBytes(expected, auth->signature))
            return "InvalidSignatureException";
        player = identities_.PlayerOf(issued->identity);
        (void)res;
        return std::nullopt;
    }

    // Every leading key (`UUID`) the request touches; false when it touches something else.
    static bool LeadingKeys(const std::string& op, const Json& body, std::vector<std::string>& keys,
                            std::string& table) {
        // Appends the string key of one item, and fails when the item has no UUID of type S.
        auto uuidOf = [&](const Json& item) {
            if (!item.is_object() || !item.contains("UUID") || !item["UUID"].contains("S"))
                return false;
            keys.push_back(item["UUID"]["S"].get<std::string>());
            return true;
        };
        table = body.value("TableName", "");
        if (op == "PutItem") return uuidOf(body.value("Item", Json::object()));
        if (op == "GetItem" || op == "DeleteItem") return uuidOf(body.value("Key", Json::object()));
        if (op == "Query") {
            std::string condition = body.value("KeyConditionExpression", "");
            // Without " AND " the search gives npos, which is not below eq, so a single condition
            // passes. An " AND " ahead of the first '=' means that the first condition is not an
            // equality.
            auto eq = condition.find('=');
            // The leading key must be the first condition ("UUID = :v [AND ...]").
            if (eq == std::string::npos || condition.find(" AND ") < eq) return false;
            auto trim = [](std::string s) {
                s.erase(0, s.find_first_not_of(' '));
                s.erase(s.find_last_not_of(' ') + 1);
                return s;
            };
            std::string name = trim(condition.substr(0, eq));
            std::string rest = trim(condition.substr(eq + 1));
            // The value ends at the next space. "#u = :v AND GraphID = :g" gives the name "#u" and
            // the value ":v"; the name is then resolved through ExpressionAttributeNames and has
            // to come out as UUID.
            std::string value = trim(rest.substr(0, rest.find(' ')));
            auto names = body.value("ExpressionAttributeNames", Json::object());
            if (names.contains(name)) name = names[name].get<std::string>();
            auto values = body.value("ExpressionAttributeValues", Json::object());
            return name == "UUID" && values.contains(value) &&
                   uuidOf(Json{{"UUID", values[value]}});
        }
        if (op == "BatchWriteItem") {
            auto requests = body.value("RequestItems", Json::object());
            // A batch may touch one table only, because the caller checks a single table name.
            if (requests.size() != 1) return false;
            table = requests.begin().key();
            for (auto& r : requests.begin().value()) {
                if (r.contains("PutRequest")) {
                    if (!uuidOf(r["PutRequest"].value("Item", Json::object()))) return false;
                } else if (!r.contains("DeleteRequest") ||
                           !uuidOf(r["DeleteRequest"].value("Key", Json::object()))) {
                    return false;
                }
            }
            return true;
        }
        // Operations not listed above, a Scan for example, are refused.
        return false;
    }

    void Answer(const httplib::Request& req, httplib::Response& res) {
        std::string player;
        if (auto why = Rejection(req, res, player)) {
            ++refused;
            // Expired credentials are answered with 400 and the other rejections with 403.
            return Error(res, *why == "ExpiredTokenException" ? 400 : 403, *why,
                         "the request is not accepted");
        }
        std::string target = req.get_header_value("X-Amz-Target");
        // "DynamoDB_20120810.PutItem" gives "PutItem". Without a dot, npos + 1 wraps to 0 and the
        // whole text is kept.
        std::string op = target.substr(target.find('.') + 1);
        auto body = engine::ParseJson(req.body);
        std::vector<std::string> keys;
        std::string table;
        bool allowed = body && body->is_object();
        if (allowed && op == "PutItem" && body->value("TableName", "") == "VTDumpTable") {
            allowed = true;  // dump items are written, never read
        } else if (allowed) {
            // A guest's player is empty and is refused here, so without a login only the dump
            // table can be written.
            allowed = LeadingKeys(op, *body, keys, table) && !player.empty() &&
                      (table == "VelantrineUsers" || table == "VelantrineGraphs");
            // One key of another player refuses the whole request, so a mixed batch writes
            // nothing.
            for (auto& k : keys) allowed = allowed && k == player;
        }
        if (!allowed) {
            ++refused;
            return Error(res, 400, "AccessDeniedException",
                         "not authorized to perform dynamodb:" + op + " on this item");
        }
        // The session token is not forwarded; it was already compared in Rejection.
        httplib::Headers headers;
        for (const char* name : {"X-Amz-Target", "Authorization", "X-Amz-Date"})
            headers.emplace(name, req.get_header_value(name));
        // The handler threads share one upstream client, so requests reach dynalite one at a time.
        // While dynalite is paused, later requests queue at this lock.
        std::lock_guard lock(upstreamMutex_);
        auto answer = upstream_.Post("/", headers, req.body, "application/x-amz-json-1.0");
        // No result means that the connection failed or the read timed out. An error answered by
        // dynalite itself is passed on with its own status and body.
        if (!answer) return Error(res, 500, "InternalServerError", "the tables did not answer");
        res.status = answer->status;
        res.set_content(answer->body, "application/x-amz-json-1.0");
    }

    IdentityFake& identities_;
    std::mutex upstreamMutex_;
    httplib::Client upstream_;
};

}  // namespace cloudtest
