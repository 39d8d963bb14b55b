#pragma once
// The social sign-in provider. On the desktop it speaks to the local sign-in stand-in: the
// player confirms the prompt and the provider's id and token come back. The login SDK's
// start-up (initialisation, app activation) is shared with the SDK start-up module.
#include "framework/IInitializable.h"
#include "services/CWSign.h"

class CWFacebookSign : public CWSign, public IInitializable {
  public:
    // Checks of the SDK's state during a silent sign-in, one a second after the first second.
    static constexpr int kSilentChecks = 5;

    CWFacebookSign() { SignProvider = CWSignProvider::Facebook; }

    void Awake() override;
    engine::Routine Initialize(std::function<void(bool)> onComplete) override;
    void Init() override {}
    void SignIn(Finished onFinished) override;
    void SignSilent(CWSignUserData userData, Finished onFinished) override;
    void SignOut() override;
    void InitCallback();

  private:
    engine::Routine Ie_SignSilent(CWSignUserData userData, Finished onFinished);
    static void OnHideGame(bool isGameShown);
    void ActivateOnce();
};
