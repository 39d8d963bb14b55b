#pragma once
// One ad network as the mediation drives it. The base has nothing to show; the desktop
// stand-in and test networks override what they offer.
#include <functional>
#include <string>

#include "engine/core/Engine.h"

using CallBackFunction = std::function<void()>;
using IR_CALLBACK_RewardVideo = std::function<void(bool isSuccess)>;

class CWAdsBase : public engine::Behaviour {
  public:
    CallBackFunction _CallbackClosedInterstitial;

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
