/*
 * Carries each call through a table of pending calls keyed by id. `Call` stores the entry, and
 * `Send` obtains credentials, signs and posts it; the answer passes through `ResultOf` to
 * `Finish`, or back to `Send` once if the credentials had expired. A frame hook ends overdue calls
 * through the same `Finish`. Later steps carry the id, not a pointer, and look it up again, since
 * the call may have ended meanwhile.
 */
#include "services/cloud/AwsJsonClient.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/log/LogExcerpt.h"
#include "engine/net/HttpClient.h"
#include "engine/net/TimeLimit.h"

namespace cloud {

std::string CallResult::Describe() const {
    switch (status) {
        case CallStatus::Ok:
            return "ok";
        case CallStatus::ServiceError:
            // Both come from the service's answer.
            return (errorType.empty() ? "HTTP " + std::to_string(httpStatus)
                                      : engine::LogExcerpt(errorType)) +
                   (message.empty() ? "" : ": " + engine::LogExcerpt(message));
        case CallStatus::NetworkError:
            return "network error: " + message;
        case CallStatus::Timeout:
            return "timed out: " + message;
        case CallStatus::NoCredentials:
            return "no credentials: " + message;
    }
    return message;
}

std::string HostOf(const std::string& url) {
    auto start = url.find("://");
    start = start == std::string::npos ? 0 : start + 3;
    auto end = url.find_first_of("/?#", start);
    return url.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

CallResult ResultOf(const engine::HttpResponse& response) {
    CallResult r;
    r.httpStatus = response.status;
    // Tested before the status, because a timed-out transfer may have no HTTP status either and
    // would then count as a network error.
    if (response.result == engine::HttpResult::Timeout) {
        r.status = CallStatus::Timeout;
        r.message = response.error;
        return r;
    }
    if (response.status == 0) {
        r.status = CallStatus::NetworkError;
        r.message = response.error;
        return r;
    }
    auto json = engine::ParseJson(response.body);
    if (response.ok()) {
        // A success status alone is not enough, since an Ok result promises an object in `body`.
        if (json && json->is_object()) {
            r.status = CallStatus::Ok;
            r.body = std::move(*json);
        } else {
            r.status = CallStatus::ServiceError;
            r.message = "the answer is not a JSON object";
        }
        return r;
    }
    r.status = CallStatus::ServiceError;
    if (json && json->is_object()) {
        std::string type;
        engine::JsonRead(*json, "__type", type);
        // Keeps what follows the "#": "a.b#SomeError" becomes "SomeError", and a type without "#"
        // stays whole.
        r.errorType = type.substr(type.find('#') == std::string::npos ? 0 : type.find('#') + 1);
        if (!engine::JsonRead(*json, "message", r.message))
            engine::JsonRead(*json, "Message", r.message);
    }
    // The type in the body wins and the header is the fallback, cut at its first colon if it has
    // one.
    if (auto header = response.Header("x-amzn-errortype"); header && r.errorType.empty())
        r.errorType = header->substr(0, header->find(':'));
    if (r.message.empty()) r.message = response.error;
    return r;
}

namespace {

bool IsExpiredCredentials(const CallResult& r) {
    return r.status == CallStatus::ServiceError &&
           (r.errorType == "ExpiredTokenException" || r.errorType == "ExpiredToken");
}

}  // namespace

// One call from `Call` until `Finish` or `Cancel`. The body is kept as text so that a second send
// can post the same bytes, and `http` is 0 while no transfer is known to be running.
struct AwsJsonClient::PendingCall {
    std::string operation;
    std::string body;
    double deadline = 0;  // engine real time; 0: none
    double timeoutSeconds = 0;
    Done done;
    engine::HttpHandle http = 0;
    bool retried = false;
};

AwsJsonClient::AwsJsonClient(engine::Engine& engine, ServiceEndpoint endpoint,
                             std::shared_ptr<CredentialSource> credentials)
    : engine_(engine), endpoint_(std::move(endpoint)), credentials_(std::move(credentials)) {
    now = [this] { return engine_.Wall().UnixNow(); };
    hook_ = engine_.AddFrameHook(engine::FrameStage::Input, [this] { CheckDeadlines(); });
}

AwsJsonClient::~AwsJsonClient() {
    *alive_ = false;
    // The hook captures `this`, so it must not outlive the client. Calls still pending are dropped
    // without running their `done`.
    engine_.RemoveFrameHook(hook_);
    if (auto* http = engine_.FindService<engine::HttpClient>())
        for (auto& [id, call] : calls_)
            if (call->http) http->Cancel(call->http);
}

AwsJsonClient::CallId AwsJsonClient::Call(const std::string& operation, engine::Json body,
                                          double timeoutSeconds, Done done) {
    auto call = std::make_unique<PendingCall>();
    call->operation = operation;
    // Invalid UTF-8 is replaced here; the default handler would throw.
    call->body = body.dump(-1, ' ', false, engine::Json::error_handler_t::replace);
    // Zero or less means no deadline. A limit of 10 set at real time 100 gives deadline 110, and
    // the transfer itself gets 40.
    call->timeoutSeconds = timeoutSeconds > 0 ? engine::ClampTimeLimit(timeoutSeconds) : 0;
    if (call->timeoutSeconds > 0)
        call->deadline = engine_.Time().realtimeSinceStartup + call->timeoutSeconds;
    call->done = std::move(done);
    CallId id = next_++;
    calls_[id] = std::move(call);
    Send(id);
    return id;
}

void AwsJsonClient::Send(CallId id) {
    auto send = [this, id](const AwsCredentials* credentials) {
        auto it = calls_.find(id);
        if (it == calls_.end()) return;
        PendingCall& call = *it->second;
        SignedRequest signedRequest{"POST", "/", "", {}, call.body};
        signedRequest.headers = {{"Host", HostOf(endpoint_.url)},
                                 {"Content-Type", endpoint_.contentType},
                                 {"X-Amz-Target", endpoint_.targetPrefix + "." + call.operation}};
        // Signing waits until headers and body are set, because the signature covers them; the
        // request then takes over those same headers and body.
        if (credentials)
            SigV4::Sign(signedRequest, *credentials, endpoint_.region, endpoint_.service, now());
        engine::HttpRequest request;
        request.url = endpoint_.url;
        request.method = "POST";
        request.headers = std::move(signedRequest.headers);
        request.body = std::move(signedRequest.body);
        // The engine clock ends the call; the transfer's own limit only stops a stuck socket.
        request.timeoutSeconds = call.timeoutSeconds > 0 ? call.timeoutSeconds + 30 : 60;
        std::weak_ptr<bool> alive = alive_;
        call.http = engine::HttpClient::Get().Send(
            std::move(request), [this, id, alive](const engine::HttpResponse& response) {
                // This test must come first, since `calls_` belongs to the client and is gone with
                // it.
                if (alive.expired()) return;
                auto found = calls_.find(id);
                if (found == calls_.end()) return;
                // The transfer is over, so `Finish` must not cancel it.
                found->second->http = 0;
                CallResult result = ResultOf(response);
                // `retried` lets a second refusal through to the caller. `Invalidate` has to
                // precede `Send`, whose `Get` could otherwise hand back the old credentials. The
                // deadline from `Call` stays, so both attempts share one time limit.
                if (IsExpiredCredentials(result) && credentials_ && !found->second->retried) {
                    found->second->retried = true;
                    credentials_->Invalidate();
                    Send(id);
                    return;
                }
                Finish(id, std::move(result));
            });
    };
    if (!credentials_) {
        send(nullptr);
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    credentials_->Get([this, id, alive, send](std::optional<AwsCredentials> credentials,
                                              const std::string& error) {
        // Credentials may arrive in a later frame, after the call was cancelled or timed out.
        if (alive.expired() || !calls_.count(id)) return;
        if (!credentials) {
            CallResult r;
            r.status = CallStatus::NoCredentials;
            r.message = error;
            Finish(id, std::move(r));
            return;
        }
        send(&*credentials);
    });
}

void AwsJsonClient::Finish(CallId id, CallResult result) {
    auto it = calls_.find(id);
    if (it == calls_.end()) return;
    // The entry leaves the table before `done` runs, so `done` may start or cancel other calls and
    // cannot be run twice for this one.
    std::unique_ptr<PendingCall> call = std::move(it->second);
    calls_.erase(it);
    if (call->http) engine::HttpClient::Get().Cancel(call->http);
    if (call->done) call->done(result);
}

// Drops the call without running `done`; false means the id is unknown or its call has already
// ended.
bool AwsJsonClient::Cancel(CallId id) {
    auto it = calls_.find(id);
    if (it == calls_.end()) return false;
    if (it->second->http) engine::HttpClient::Get().Cancel(it->second->http);
    calls_.erase(it);
    return true;
}

void AwsJsonClient::CheckDeadlines() {
    // This local is the engine's real time, as in `deadline`, not the wall clock of the member
    // `now`.
    double now = engine_.Time().realtimeSinceStartup;
    // Ids are collected first because `Finish` erases from `calls_` and its `done` may add calls,
    // either of which would upset the loop over the map.
    std::vector<CallId> late;
    for (auto& [id, call] : calls_)
        if (call->deadline > 0 && now >= call->deadline) late.push_back(id);
    for (CallId id : late) {
        auto it = calls_.find(id);
        // The `done` of an earlier late call may have cancelled this one.
        if (it == calls_.end()) continue;
        CallResult r;
        r.status = CallStatus::Timeout;
        r.message = fmt::format("no answer within {:g} s", it->second->timeoutSeconds);
        Finish(id, std::move(r));
    }
}

}  // namespace cloud
