#pragma once
// The signed-in user and the providers that can sign one in. The record is stored as JSON
// under "Sign" without its texture, its flags other than `Complete` and its token: the token
// lives in memory only.
#include <optional>
#include <string>

#include "engine/render/Texture2D.h"

enum class CWSignProvider { None = 0, Facebook = 1, Google = 2, Apple = 3, Editor = 100 };

// The provider's name as analytics events and the cloud's sign-in way spell it.
std::string SignProviderName(CWSignProvider provider);

struct CWSignUserData {
    CWSignProvider SignProvider = CWSignProvider::None;
    std::string ProviderId;
    std::string id;  // the user id of the cloud tables
    std::string UserName;
    std::string ImagePath;  // the avatar's file name in the data folder, or empty
    engine::Texture2DPtr TextImage;
    bool Error = false;
    bool Silent = false;
    bool Complete = false;
    std::string ProviderToken;  // never stored, never logged
    std::string SynchronizeData;

    // The stored text: pretty-printed, the stored fields by name.
    std::string ToStoredJson() const;
    // None for a text that is no such record.
    static std::optional<CWSignUserData> FromStoredJson(const std::string& text);
};
