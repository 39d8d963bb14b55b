#pragma once
// The sign-in manager: who is signed in, with which provider.
#include <optional>
#include <string>

#include "engine/core/Engine.h"

enum class SignProvider { None = 0, Facebook = 1, Apple = 2, Local = 3 };

// The signed-in user.
struct CWSignUserData {
    SignProvider Provider = SignProvider::None;
    std::string ProviderID;
    std::string UserName;
    std::string TextImage;  // avatar
    std::string Token;
    long long LastSync = 0;
};

class CWSignMananger : public engine::Behaviour {
  public:
    static inline engine::Ref<CWSignMananger> ShareInstance;

    std::optional<CWSignUserData> Data;

    void Awake() override { ShareInstance = this; }
    void OnDestroy() override {
        if (ShareInstance == this) ShareInstance.Reset();
    }

    bool IsSign() const { return Data && Data->Provider != SignProvider::None; }
};

// The sign-in pop-up's switches that other screens read.
class USignInPanel {
  public:
    static inline int MinGraphCountShowPanel = 3;
    static inline const std::string Key = "Flag_ShowSignInPanel";
    USignInPanel() = delete;
};
