#pragma once
// Where the cloud save lives: scene defaults, overridden by a deployment's --config JSON under
// the same names. No endpoint means no cloud: nothing is ever sent.
#include <string>

namespace engine {
class Config;
}

struct CloudSettings {
    std::string CloudEndpoint;          // the tables' service, "https://host/"
    std::string CloudIdentityEndpoint;  // the identity pool's service
    std::string IdentityPoolId;
    std::string CognitoPoolRegion = "us-east-1";
    std::string DynamoRegion = "us-east-1";
    double CloudIndexPageTimeout = 15;  // seconds, each page of the picture index query
    double CloudSaveTimeout = 20;       // seconds, each save and delete
    std::string CloudLoginName;         // the identity pool's name of the sign-in provider

    // The config's values where it has them, `base`'s elsewhere.
    static CloudSettings FromConfig(const engine::Config& config, CloudSettings base);
    static CloudSettings FromConfig(const engine::Config& config);
};
