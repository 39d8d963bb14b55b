#pragma once
// Request signing, version 4 of the cloud's scheme: a canonical form of the request, hashed,
// signed with a key derived from the secret, the date, the region and the service.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace cloud {

struct AwsCredentials {
    std::string accessKeyId;
    std::string secretKey;
    std::string sessionToken;     // empty for long-term keys
    std::int64_t expiration = 0;  // unix seconds; 0: does not expire
    bool Empty() const { return accessKeyId.empty() || secretKey.empty(); }
};

struct SignedRequest {
    std::string method = "POST";
    std::string path = "/";  // already URI-encoded
    std::string query;       // "a=1&b=2", already URI-encoded
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

// The parts of an Authorization header.
struct SigV4Authorization {
    std::string accessKeyId, date, region, service;
    std::vector<std::string> signedHeaders;
    std::string signature;
};

class SigV4 {
  public:
    // "20150830T123600Z"
    static std::string AmzDate(std::int64_t unixSeconds);
    // The canonical request over the headers named in `signedHeaders` (lower case, sorted);
    // every header of the request when that is empty. `signedHeaders` gets the list used.
    static std::string CanonicalRequest(const SignedRequest& request,
                                        std::vector<std::string>& signedHeaders);
    static std::string StringToSign(const std::string& amzDate, const std::string& scope,
                                    const std::string& canonicalRequest);
    static std::string SigningKey(const std::string& secret, const std::string& date,
                                  const std::string& region, const std::string& service);
    // The hex signature of the request as it stands (it must carry its X-Amz-Date).
    static std::string Signature(const SignedRequest& request, const std::string& secret,
                                 const std::string& amzDate, const std::string& region,
                                 const std::string& service,
                                 std::vector<std::string>& signedHeaders);
    // Adds X-Amz-Date, X-Amz-Security-Token (with a session token) and Authorization.
    static void Sign(SignedRequest& request, const AwsCredentials& credentials,
                     const std::string& region, const std::string& service,
                     std::int64_t unixSeconds);
    static std::optional<SigV4Authorization> ParseAuthorization(const std::string& header);
};

}  // namespace cloud
