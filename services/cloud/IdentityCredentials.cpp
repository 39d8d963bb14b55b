/*
 * Hands out one cached set of credentials and fills it through two chained calls, GetId and then
 * GetCredentialsForIdentity, skipping the first while the identity is known. Get answers at once
 * or queues its callback, and Complete ends a round by answering the whole queue. A login change
 * raises generation_, and a reply carrying an older number starts the round over instead of being
 * stored. The object must be owned by a shared_ptr, because replies reach it through
 * weak_from_this.
 */
#include "services/cloud/IdentityCredentials.h"

#include <cmath>

#include "engine/core/Engine.h"

namespace cloud {

using engine::Json;

IdentityCredentials::IdentityCredentials(engine::Engine& engine, std::string endpointUrl,
                                         std::string region, std::string identityPoolId,
                                         double timeoutSeconds)
    : engine_(engine),
      client_(engine,
              ServiceEndpoint{std::move(endpointUrl), std::move(region), "cognito-identity",
                              "AWSCognitoIdentityService", "application/x-amz-json-1.1"},
              nullptr),
      poolId_(std::move(identityPoolId)),
      timeout_(timeoutSeconds) {}

void IdentityCredentials::SetLogins(std::map<std::string, std::string> logins) {
    // Equal logins change nothing, so repeating a sign-in costs no new fetch. A round in flight is
    // not cancelled here: its reply notices the raised generation_ and fetches again, while the
    // callers in waiting_ stay queued.
    if (logins == logins_) return;
    logins_ = std::move(logins);
    identityId_.clear();
    credentials_.reset();
    ++generation_;
}

Json IdentityCredentials::LoginsJson() const {
    Json j = Json::object();
    for (auto& [provider, token] : logins_) j[provider] = token;
    return j;
}

// With the margin at 300 and the clock at 1000, credentials expiring at 1301 are handed out and
// those expiring at 1300 are fetched anew. The callback may run before Get returns.
void IdentityCredentials::Get(Done done) {
    if (credentials_ && (credentials_->expiration == 0 ||
                         static_cast<double>(engine_.Wall().UnixNow()) + refreshMarginSeconds <
                             static_cast<double>(credentials_->expiration))) {
        done(credentials_, "");
        return;
    }
    waiting_.push_back(std::move(done));
    if (!fetching_) Fetch();
}

void IdentityCredentials::Fetch() {
    fetching_ = true;
    // Counts rounds begun, including restarts after a login change and rounds that end at once for
    // want of a pool id.
    ++fetches_;
    if (poolId_.empty()) {
        Complete(std::nullopt, "no identity pool is set");
        return;
    }
    if (!identityId_.empty()) {
        FetchCredentials();
        return;
    }
    Json body{{"IdentityPoolId", poolId_}};
    if (!logins_.empty()) body["Logins"] = LoginsJson();
    // The weak pointer lets the object die during the call; the reply then does nothing.
    std::weak_ptr<IdentityCredentials> self = weak_from_this();
    int generation = generation_;
    client_.Call("GetId", std::move(body), timeout_, [self, generation](const CallResult& r) {
        auto me = self.lock();
        if (!me) return;
        if (generation != me->generation_) {
            me->Fetch();
            return;
        }
        std::string id;
        if (!r.ok() || !engine::JsonRead(r.body, "IdentityId", id) || id.empty()) {
            me->Complete(std::nullopt, "GetId failed: " + r.Describe());
            return;
        }
        me->identityId_ = id;
        me->FetchCredentials();
    });
}

void IdentityCredentials::FetchCredentials() {
    Json body{{"IdentityId", identityId_}};
    if (!logins_.empty()) body["Logins"] = LoginsJson();
    std::weak_ptr<IdentityCredentials> self = weak_from_this();
    int generation = generation_;
    client_.Call("GetCredentialsForIdentity", std::move(body), timeout_,
                 [self, generation](const CallResult& r) {
                     auto me = self.lock();
                     if (!me) return;
                     if (generation != me->generation_) {
                         me->Fetch();
                         return;
                     }
                     if (!r.ok()) {
                         // An identity the pool no longer knows is asked for again next time.
                         if (r.errorType == "ResourceNotFoundException") me->identityId_.clear();
                         me->Complete(std::nullopt,
                                      "GetCredentialsForIdentity failed: " + r.Describe());
                         return;
                     }
                     AwsCredentials c;
                     auto it = r.body.find("Credentials");
                     if (it != r.body.end() && it->is_object()) {
                         engine::JsonRead(*it, "AccessKeyId", c.accessKeyId);
                         engine::JsonRead(*it, "SecretKey", c.secretKey);
                         engine::JsonRead(*it, "SessionToken", c.sessionToken);
                         // Rounded down, so 1700000000.9 becomes 1700000000 and not a later
                         // second. Without a numeric value it stays 0, which Get takes as no
                         // expiry.
                         if (auto e = it->find("Expiration"); e != it->end() && e->is_number())
                             c.expiration = static_cast<std::int64_t>(std::floor(e->get<double>()));
                     }
                     if (c.Empty()) {
                         me->Complete(std::nullopt, "the identity service gave no credentials");
                         return;
                     }
                     me->Complete(std::move(c), "");
                 });
}

// State is settled and the queue moved out before a callback runs, so a callback may call Get
// again without disturbing the list being walked. A failure stores no credentials, so the next Get
// starts a new round.
void IdentityCredentials::Complete(std::optional<AwsCredentials> credentials,
                                   const std::string& error) {
    fetching_ = false;
    credentials_ = std::move(credentials);
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& done : waiting) done(credentials_, error);
}

}  // namespace cloud
