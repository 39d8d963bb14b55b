#pragma once
// The sign-in manager: who is signed in, with which provider. A start-up module: it starts
// the providers, restores the previous sign-in silently from the stored record "Sign" and
// hands every result to the cloud save, which it reaches through hooks the cloud controller
// sets (the cloud layer sits above this one). After a successful interactive sign-in it sets
// the player's cloud id and starts the first sync; after a successful silent one it does the
// same, without waiting for the account row.
//
// The provider's token is held in memory only: never stored, never logged. Player ids appear
// in log lines only with `flag_LogIds`.
#include <atomic>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "framework/IInitializable.h"
#include "services/CWSign.h"
#include "services/CWSignUserData.h"

class CWSignMananger : public engine::Behaviour, public IInitializable {
  public:
    static inline engine::Ref<CWSignMananger> ShareInstance;
    static constexpr const char* SignKey = "Sign";
    static constexpr const char* SynchronizeKey = "SignSynchronizeData";
    // How long start-up waits for the silent sign-in, seconds of frame time: a provider that
    // never answers must not hold the game.
    static constexpr float kSilentWaitLimit = 10;

    // The debug switch: the development provider signs in only behind it.
    static inline bool EditorAllowed = false;
    static inline bool flag_LogIds = false;
    static std::string LogId(const std::string& id) { return flag_LogIds ? id : "<id>"; }

    // --- The cloud save, set by its controller while it exists. Unset hooks do nothing.
    struct CloudHooks {
        std::function<void()> InstantiateAWS;
        // Sets the cloud's user, sign-in way and login token, then starts a sync run.
        std::function<void(const CWSignUserData&, bool silent)> StartSync;
        // Drops the local mirror of the cloud user record and the cloud's login.
        std::function<void()> CleanUserData;
    };
    static inline CloudHooks Cloud;
    // Shows the tip that the silent sign-in failed; set by the UI.
    static inline std::function<void()> ShowSilentFailedTip;

    float initializationTimeout = 5;
    engine::Texture2DPtr DefaultHeadIconTexture;
    std::vector<engine::Ref<CWSign>> ListSign;
    bool Flag_Log = true;
    bool flag_silentSignIn = false;
    std::optional<CWSignUserData> Data;
    std::string LastSynchronize;

    // Multicast hooks for the UI: add with +=-like `Add`, removed by clearing.
    std::vector<std::function<void()>> OnSignInStarted;
    std::vector<std::function<void(const CWSignUserData&)>> OnSignInSuccess;
    std::vector<std::function<void()>> OnSignInFailed;
    std::vector<std::function<void()>> OnSignOut;
    // A sync run ended: true when it finished, false when it failed.
    std::vector<std::function<void(bool ok)>> OnSynchronized;

    void Awake() override;
    void OnDestroy() override;
    engine::Routine Initialize(std::function<void(bool)> onComplete) override;
    engine::Routine RunWithTimeout(std::string moduleName, CWSign* module, float timeout);

    bool CheckSilenceSigin();
    void SignIn(CWSignProvider provider, const std::string& editorUUID = "");
    void SignOut();
    bool IsSign() const { return Data && Data->SignProvider != CWSignProvider::None; }
    CWSign* FindSignProvider() const;
    CWSign* FindSignProvider(CWSignProvider provider) const;
    void SaveUserData(const CWSignUserData* data);
    void SetSynochronizeData(const std::string& date);
    // What the cloud controller reports at the end of each run.
    void SynchronizeFinished(bool ok);
    // The account row: it hears every queued silent result, oldest first, when it registers.
    void SetSignInItem(engine::Behaviour* item, std::function<void(bool)> onSilentResult);
    void ClearSignInItem(engine::Behaviour* item);
    void Log(const std::string& s) const;

    void SilentSignInCallBack(CWSignUserData userData);
    void SignInCallBack(std::optional<CWSignUserData> userData);

  private:
    void SilenceSignCallBack(bool success);
    // The avatar of `ImagePath` when it names a readable image in the data folder.
    engine::Texture2DPtr LoadAvatar(const std::string& imagePath) const;
    void SaveAvatar() const;

    engine::Ref<engine::Behaviour> signInItem_;
    std::function<void(bool)> signInItemCallback_;
    std::deque<bool> pendingCallbacks;
    // Bumps when a silent sign-in is given up or replaced: a late answer is dropped.
    int silentGeneration_ = 0;
};
