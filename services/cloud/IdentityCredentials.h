#pragma once
// Credentials from an identity pool: the pool gives the device an identity (GetId, with the
// player's sign-in as its login when there is one) and short-lived credentials for it
// (GetCredentialsForIdentity). They are fetched on first need and again shortly before they
// expire, or when a service calls them expired. Callers waiting meanwhile share one fetch.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/cloud/AwsJsonClient.h"

namespace cloud {

class IdentityCredentials final : public CredentialSource,
                                  public std::enable_shared_from_this<IdentityCredentials> {
  public:
    // `endpointUrl` of the identity service; its calls are not signed.
    IdentityCredentials(engine::Engine& engine, std::string endpointUrl, std::string region,
                        std::string identityPoolId, double timeoutSeconds = 10);

    // Sign-in tokens by provider name, sent with both calls. Changing them drops the identity.
    void SetLogins(std::map<std::string, std::string> logins);
    // Seconds before expiry at which credentials count as stale.
    double refreshMarginSeconds = 300;

    void Get(Done done) override;
    void Invalidate() override { credentials_.reset(); }

    const std::string& identityId() const { return identityId_; }
    bool HasCredentials() const { return credentials_.has_value(); }
    int fetches() const { return fetches_; }

  private:
    void Fetch();
    void FetchCredentials();
    void Complete(std::optional<AwsCredentials> credentials, const std::string& error);
    engine::Json LoginsJson() const;

    engine::Engine& engine_;
    AwsJsonClient client_;
    std::string poolId_;
    double timeout_;
    std::map<std::string, std::string> logins_;
    std::string identityId_;
    std::optional<AwsCredentials> credentials_;
    std::vector<Done> waiting_;
    bool fetching_ = false;
    int fetches_ = 0;
    int generation_ = 0;
};

}  // namespace cloud
