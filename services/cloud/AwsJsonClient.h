#pragma once
// Calls of one cloud service over its JSON protocol: POST of a JSON body with the operation in
// "X-Amz-Target", signed (when a credential source is given) and sent through the engine's HTTP
// client, so answers reach the main thread. A call's time limit is counted on the engine's
// clock (frames), and a call refused for expired credentials is sent once more with new ones.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/net/HttpRequest.h"
#include "engine/serialization/Json.h"
#include "services/cloud/SigV4.h"

namespace engine {
class Engine;
}

namespace cloud {

enum class CallStatus { Ok, ServiceError, NetworkError, Timeout, NoCredentials };

struct CallResult {
    CallStatus status = CallStatus::NetworkError;
    long httpStatus = 0;
    std::string errorType;  // the service's error name ("ResourceNotFoundException")
    std::string message;
    engine::Json body;  // the answer's JSON (an object) when Ok
    bool ok() const { return status == CallStatus::Ok; }
    // One line for a log: what failed and why. Never carries credentials.
    std::string Describe() const;
};

// Where signed calls take their credentials from.
class CredentialSource {
  public:
    using Done = std::function<void(std::optional<AwsCredentials>, const std::string& error)>;
    virtual ~CredentialSource() = default;
    // Current credentials (fetched or refreshed first when needed); `done` runs on the main
    // thread, now or in a later frame.
    virtual void Get(Done done) = 0;
    // The service called the credentials expired: the next Get fetches new ones.
    virtual void Invalidate() = 0;
};

struct ServiceEndpoint {
    std::string url;  // "https://host[:port]/"
    std::string region;
    std::string service;       // signing name ("dynamodb")
    std::string targetPrefix;  // "DynamoDB_20120810"
    std::string contentType;   // "application/x-amz-json-1.0"
};

class AwsJsonClient {
  public:
    using Done = std::function<void(const CallResult&)>;
    using CallId = std::uint64_t;

    // Null `credentials`: calls go unsigned (the identity service's own calls).
    AwsJsonClient(engine::Engine& engine, ServiceEndpoint endpoint,
                  std::shared_ptr<CredentialSource> credentials);
    ~AwsJsonClient();
    AwsJsonClient(const AwsJsonClient&) = delete;
    AwsJsonClient& operator=(const AwsJsonClient&) = delete;

    // `done` runs once on the main thread in a later frame, unless the call is cancelled.
    // `timeoutSeconds` > 0 ends the call as Timeout once that much engine time has passed.
    CallId Call(const std::string& operation, engine::Json body, double timeoutSeconds, Done done);
    bool Cancel(CallId id);
    size_t pending() const { return calls_.size(); }
    const ServiceEndpoint& endpoint() const { return endpoint_; }

    // The wall clock that signatures carry (unix seconds); the engine's wall clock by default.
    std::function<std::int64_t()> now;

  private:
    struct PendingCall;
    void Send(CallId id);
    void Finish(CallId id, CallResult result);
    void CheckDeadlines();

    engine::Engine& engine_;
    ServiceEndpoint endpoint_;
    std::shared_ptr<CredentialSource> credentials_;
    int hook_ = 0;
    CallId next_ = 1;
    std::unordered_map<CallId, std::unique_ptr<PendingCall>> calls_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// The host part of a URL ("127.0.0.1:4567"), as the Host header carries it.
std::string HostOf(const std::string& url);
// A service answer turned into a result.
CallResult ResultOf(const engine::HttpResponse& response);

}  // namespace cloud
