#pragma once
// The account row at the top of the settings page: a sign-in button while nobody is signed
// in; the user's name and avatar, sign-out and delete-account buttons and the cloud-sync
// indicator while somebody is.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "services/CWSignUserData.h"

class USignInItem : public engine::Behaviour {
  public:
    static constexpr float kHeight = 300;
    // The spin of the sync icon: a full turn every this many seconds.
    static constexpr float kTurnSeconds = 5;
    // The row present in the scene, if any (the sign-in pop-up talks to it).
    static inline engine::Ref<USignInItem> Current;

    engine::Ref<engine::GameObject> BeforeSignRoot;
    std::vector<engine::Ref<engine::GameObject>> List_AfterSignRoot;
    engine::Ref<engine::RawImage> UserHeadImage;
    engine::Ref<engine::Text> UserName;
    engine::Ref<engine::GameObject> ImageSynchronize;
    engine::Ref<engine::Text> Text_Synchronize;
    engine::Ref<Localize> Synchronizing_Localize;

    static USignInItem* Build(engine::GameObject* parent, float width);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void Reflash();
    void OnClickSignIn();
    void OnClickSignOut();
    void OnClickDeleteAccount();
    void Action_Synchronize(bool isSynchronize);
    void CallBackSilentSignIn(bool success);
    void CallBackSignIn(const CWSignUserData&) { Reflash(); }
    bool Turning() const { return turn_ != nullptr; }
    // The status line as shown.
    std::string StatusText() const;

  private:
    void SetStatus(const std::string& text);
    void ShowLastSynchronize();
    engine::TweenPtr turn_;
};
