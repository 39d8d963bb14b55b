#pragma once
// One ad network as the mediation drives it. The base has nothing to show; MaxAds and test
// networks override what they offer.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "framework/IInitializable.h"

using CallBackFunction = std::function<void()>;
using IR_CALLBACK_RewardVideo = std::function<void(bool isSuccess)>;

class CWAdsBase : public engine::Behaviour, public IInitializable {
  public:
    CallBackFunction _CallbackClosedInterstitial;

    // A network that cannot start reports false.
    engine::Routine Initialize(std::function<void(bool)> onComplete) override;
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual bool IsShowingBanner() { return false; }
    virtual bool IsBannerReady() { return false; }
    virtual bool IsInterstitialReady() { return false; }
    virtual void ShowInterstitial(const std::string& /*EventName*/,
                                  CallBackFunction /*callBackFunction*/) {}
    virtual bool IsRewardVideoReady() { return false; }
    virtual void ShowRewardVideo(const std::string& /*SceneName*/,
                                 IR_CALLBACK_RewardVideo /*callback*/) {}
};

// A keyed network entry; kept by the mediation, read by nothing.
struct CWAdsDataBase {
    std::string Key;
    engine::Ref<CWAdsBase> Ads;
};
