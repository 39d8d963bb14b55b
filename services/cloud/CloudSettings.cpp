/*
 * Lays config values over a copy of the base settings, passing each field's present value as the
 * fallback for its own key.
 */
#include "services/cloud/CloudSettings.h"

#include "engine/net/TimeLimit.h"
#include "engine/storage/Config.h"

CloudSettings CloudSettings::FromConfig(const engine::Config& config, CloudSettings base) {
    CloudSettings s = std::move(base);
    auto text = [&](const char* key, std::string& field) { field = config.String(key, field); };
    text("CloudEndpoint", s.CloudEndpoint);
    text("CloudIdentityEndpoint", s.CloudIdentityEndpoint);
    text("IdentityPoolId", s.IdentityPoolId);
    text("CloudLoginName", s.CloudLoginName);
    text("CognitoPoolRegion", s.CognitoPoolRegion);
    text("DynamoRegion", s.DynamoRegion);
    s.CloudIndexPageTimeout =
        engine::TimeLimitSetting(config, "CloudIndexPageTimeout", s.CloudIndexPageTimeout);
    s.CloudSaveTimeout = engine::TimeLimitSetting(config, "CloudSaveTimeout", s.CloudSaveTimeout);
    return s;
}

// Starts from the struct's initialisers, so with an empty config both regions are us-east-1 and
// the endpoints stay empty, which means no cloud.
CloudSettings CloudSettings::FromConfig(const engine::Config& config) {
    return FromConfig(config, CloudSettings{});
}
