#pragma once
// The sign-in pop-up ("Prefabs/UI/Panel/SignInPanel"): the provider's button, a spinner while
// the sign-in runs; a success refreshes the account row and closes the pop-up. The sign-in
// manager itself hands the new player to the cloud save and starts the first sync.
#include <functional>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "screens/account/USignInItem.h"

// The turning wait mark of the pop-up.
class SignInWait : public engine::Behaviour {
  public:
    bool flag_play = false;
    void Play();
    void Stop();
    void OnDestroy() override { Stop(); }

  private:
    engine::TweenPtr turn_;
};

class USignInPanel : public engine::Behaviour {
  public:
    static inline int MinGraphCountShowPanel = 3;
    static inline const std::string Key = "Flag_ShowSignInPanel";

    engine::Ref<engine::GameObject> BtnApple, BtnFacebook, BtnGmail, EditorSignIn;
    engine::Ref<engine::RectTransform> RtTop, RtBottom;
    engine::Ref<USignInItem> SignInItem;
    engine::Ref<SignInWait> wait;

    static engine::GameObject* Build(engine::GameObject* parent);

    void Start() override;
    void OnDestroy() override;
    void OnClickClosed();
    void Action_SignOut();
    void ShowPanel();
    static bool IsNeedShowSignPanel();

  private:
    void OnSuccess(const CWSignUserData& data);
    bool subscribed_ = false;
};
