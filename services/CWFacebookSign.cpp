/*
 * Starts the login SDK and runs sign-in, silent sign-in and sign-out through sdk::LocalSignIn.
 * Start-up and sign-in answers go through MainThreadQueue, so records, logs and callers' callbacks
 * are handled on the main thread. Silent sign-in waits for an initialised SDK, so without the
 * start-up it ends in an error, except when Flag_Silent_Foke is set. Sign-in results travel as a
 * CWSignUserData whose Error flag marks a failure.
 */
#include "services/CWFacebookSign.h"

#include <memory>

#include "engine/log/Log.h"
#include "framework/CWDump.h"
#include "framework/Localization.h"
#include "framework/MainThreadQueue.h"
#include "framework/TextIds.h"
#include "sdk/LocalSignIn.h"
#include "sdk/LoginSdk.h"
#include "services/CWSignMananger.h"

namespace {

std::string Term(const std::string& term, const char* fallback) {
    // The fallback text is used when the term has no translation.
    return LocalizationManager::GetTranslation(term).value_or(fallback);
}

}  // namespace

void CWFacebookSign::Awake() {
    CWDump::AddDumpContext("Facebook Start");
    Log("Facebook Start");
    Init();
}

void CWFacebookSign::ActivateOnce() {
    // The SDK start-up module may have activated the app already.
    auto& login = sdk::LoginSdk::Get();
    if (login.activations() == 0) login.ActivateApp();
}

engine::Routine CWFacebookSign::Initialize(std::function<void(bool)> onComplete) {
    auto& login = sdk::LoginSdk::Get();
    // Read once up front and carried into the callback: success needs both an initialised SDK and
    // an available local sign-in.
    bool available = sdk::LocalSignIn::Get().Available();
    if (login.IsInitialized()) {
        ActivateOnce();
        Log("Facebook 已经初始化过了，直接完成。");
        if (onComplete) onComplete(available);
        co_return;
    }
    // The coroutine waits for this flag, which the queued callback sets last, so Initialize ends
    // after onComplete has run. Both happen even if this component is gone by then; just its own
    // activation and logging are skipped.
    auto finished = std::make_shared<bool>(false);
    engine::Ref<CWFacebookSign> self(this);
    login.Init(
        [self, finished, onComplete, available] {
            MainThreadQueue::Enqueue([self, finished, onComplete, available] {
                bool ready = sdk::LoginSdk::Get().IsInitialized();
                if (auto* me = self.Get()) {
                    if (ready) {
                        me->ActivateOnce();
                        me->Log("Facebook 初始化成功 (Main Thread)");
                    } else {
                        engine::Log::Error("Facebook 初始化失败！");
                    }
                }
                if (onComplete) onComplete(ready && available);
                *finished = true;
            });
        },
        &CWFacebookSign::OnHideGame);
    // A named awaiter: g++ 12 destroys a lambda temporary inside a co_await expression twice.
    engine::WaitAwaiter answered = engine::WaitUntil([finished] { return *finished; });
    co_await answered;
}

void CWFacebookSign::InitCallback() {
    auto& login = sdk::LoginSdk::Get();
    if (login.IsInitialized()) {
        ActivateOnce();
        Log("Facebook 初始化成功 (Main Thread)");
    } else {
        engine::Log::Error("Facebook 初始化失败！");
    }
}

void CWFacebookSign::OnHideGame(bool isGameShown) {
    // Hiding the game stops scaled time; showing it sets the scale to 1, not to a remembered
    // earlier value.
    engine::Time::SetTimeScale(isGameShown ? 1.0f : 0.0f);
}

void CWFacebookSign::SignIn(Finished onFinished) {
    engine::Ref<CWFacebookSign> self(this);
    sdk::LocalSignIn::Get().Login(
        Term(TextIds::sign_in_as, "Sign in as {0}?"), Term(TextIds::btn_sign_in, "Sign in"),
        Term("btn_cancel", "Cancel"), [self, onFinished](const sdk::LocalSignInResult& result) {
            // On the SDK's thread: the record is made on the main thread.
            MainThreadQueue::Enqueue([self, onFinished, result] {
                // A failure sets Error and leaves the provider, id and token at their defaults. On
                // success the id also serves as the user name.
                CWSignUserData data;
                if (!result.ok()) {
                    data.Error = true;
                } else {
                    data.SignProvider = CWSignProvider::Facebook;
                    data.ProviderToken = result.token;
                    data.ProviderId = data.id = result.id;
                    data.UserName = result.id;
                    data.Complete = true;
                }
                if (auto* me = self.Get()) {
                    me->UserData = data;
                    // The id is passed through LogId before it reaches the log.
                    me->Log(result.ok() ? "Facebook login: " + CWSignMananger::LogId(data.id)
                                        : "Facebook login: no signed-in user");
                }
                if (onFinished) onFinished(data);
            });
        });
}

void CWFacebookSign::SignSilent(CWSignUserData userData, Finished onFinished) {
    // With this flag the given record comes straight back marked Silent, before SignSilent returns
    // and without asking the SDK.
    if (Flag_Silent_Foke) {
        userData.Silent = true;
        if (onFinished) onFinished(userData);
        return;
    }
    StartRoutine(Ie_SignSilent(std::move(userData), std::move(onFinished)));
}

engine::Routine CWFacebookSign::Ie_SignSilent(CWSignUserData userData, Finished onFinished) {
    // Looks once a second, first after one second, and at most kSilentChecks times. Just the wait
    // for the SDK is repeated: once it is initialised, a single LoginSilent is made and its answer
    // is final.
    for (int check = 1; check <= kSilentChecks; ++check) {
        co_await engine::WaitSeconds(1);
        if (!sdk::LoginSdk::Get().IsInitialized()) continue;
        // The callback captures the Ref, the record and onFinished by value because the coroutine
        // ends at co_return, possibly before the answer arrives.
        engine::Ref<CWFacebookSign> self(this);
        sdk::LocalSignIn::Get().LoginSilent(
            userData.ProviderId,
            [self, userData, onFinished](const sdk::LocalSignInResult& result) mutable {
                MainThreadQueue::Enqueue([self, userData, onFinished, result]() mutable {
                    if (auto* me = self.Get())
                        me->Log(std::string("FB.SignSilent Ie_SignSilent FB.IsLoggedIn = ") +
                                (result.ok() ? "True" : "False"));
                    if (result.ok()) {
                        userData.Silent = true;
                        userData.ProviderToken = result.token;
                    } else {
                        // The rest of the given record is kept on failure, so the caller can still
                        // tell which user it was about.
                        userData.Error = true;
                    }
                    if (onFinished) onFinished(userData);
                });
            });
        co_return;
    }
    // Reached when the SDK stayed uninitialised through every check; the caller still gets an
    // answer.
    userData.Error = true;
    if (onFinished) onFinished(userData);
}

void CWFacebookSign::SignOut() {
    sdk::LocalSignIn::Get().Logout();
}
