/*
 * Converts the user record to its stored JSON text and back, and gives providers their names.
 * Reading is strict about the provider and lenient about the other fields.
 */
#include "services/CWSignUserData.h"

#include "engine/serialization/Json.h"

std::string SignProviderName(CWSignProvider provider) {
    switch (provider) {
        case CWSignProvider::None:
            return "None";
        case CWSignProvider::Facebook:
            return "Facebook";
        case CWSignProvider::Google:
            return "Google";
        case CWSignProvider::Apple:
            return "Apple";
        case CWSignProvider::Editor:
            return "Editor";
    }
    // Reached for a value outside the enum: 7 gives "7".
    return std::to_string(static_cast<int>(provider));
}

std::string CWSignUserData::ToStoredJson() const {
    engine::Json json{{"SignProvider", static_cast<int>(SignProvider)},
                      {"ProviderId", ProviderId},
                      {"id", id},
                      {"UserName", UserName},
                      {"ImagePath", ImagePath},
                      {"Complete", Complete}};
    // Invalid UTF-8, for instance in a user name, is replaced instead of making the dump throw.
    return json.dump(4, ' ', false, engine::Json::error_handler_t::replace);
}

std::optional<CWSignUserData> CWSignUserData::FromStoredJson(const std::string& text) {
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    CWSignUserData data;
    auto provider = json->find("SignProvider");
    // The provider is required as an integer: "1" in quotes rejects the whole record.
    if (provider == json->end() || !provider->is_number_integer()) return std::nullopt;
    int value = provider->get<int>();
    // The cast would accept any number, so just the enum's own values pass; 4 is rejected.
    switch (value) {
        case 0:
        case 1:
        case 2:
        case 3:
        case 100:
            data.SignProvider = static_cast<CWSignProvider>(value);
            break;
        default:
            return std::nullopt;
    }
    // A missing field or one of another type keeps its default and doesn't reject the record.
    auto text_ = [&](const char* key, std::string& field) {
        auto it = json->find(key);
        if (it != json->end() && it->is_string()) field = it->get<std::string>();
    };
    text_("ProviderId", data.ProviderId);
    text_("id", data.id);
    text_("UserName", data.UserName);
    text_("ImagePath", data.ImagePath);
    auto complete = json->find("Complete");
    if (complete != json->end() && complete->is_boolean()) data.Complete = complete->get<bool>();
    return data;
}
