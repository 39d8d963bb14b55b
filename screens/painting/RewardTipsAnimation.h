#pragma once
// The small rewards' pop-up: a star rises from the region just filled, flies to the world
// origin and opens into a pop-up that bursts, flies to its place in the HUD and waits there for
// a tap (tokens, or the token ladder for a video reward). The tool offer's grant lands the same
// way on its tool button.
#include <vector>

#include "data/GConfigure.h"
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/CallBackFunction.h"
#include "framework/CircleImage.h"
#include "screens/painting/TouchGetRewardManager.h"

class TokenRewardInGame;

struct RewardTypeAndTarget {
    E_AdsGetRewardType adsGetRewardType = E_AdsGetRewardType::None;
    engine::Ref<engine::GameObject> TargetImage;
    engine::Ref<engine::RectTransform> MoveTransform;
    int Countdown = 0;
    engine::Ref<engine::Button> Btn;
};

class RewardTipsAnimation : public engine::Behaviour {
  public:
    // How long a pop-up without a row of its own (or with no countdown) stays landed.
    static constexpr int kDefaultCountdown = 8;

    engine::Ref<engine::RectTransform> TipsRoot;
    engine::Ref<engine::RectTransform> HUDParent;
    engine::Ref<engine::RectTransform> TargetPoint;
    // Where a pop-up lands that has no row of its own.
    engine::Ref<engine::RectTransform> DefaultTargetPoint;
    engine::Ref<engine::RectTransform> Star;
    float StarMoveSpeed = 500;
    engine::Ref<engine::Text> TextReward;
    engine::Ref<engine::RectTransform> ValueFrame, AdsRoot, RewardTargtRoot;
    engine::Ref<CircleImage> ExpandCircle;
    engine::Ref<engine::RectTransform> CircleShadow, CircleOut, CircleIn;
    engine::Ref<engine::Image> CircleProgress;
    // The landed pop-up's own claim button, for the kinds without a row of their own.
    engine::Ref<engine::Button> TipsButton;
    std::vector<RewardTypeAndTarget> ListRewardAndTarget;
    float targetMoveScale = 0.5f;

    int _value = 0;
    bool _needAds = false;
    E_AdsGetRewardType kind_ = E_AdsGetRewardType::None;
    const RewardTypeAndTarget* data = nullptr;

    void OnEnable() override { Init(); }
    void Init();

    // The star's flight time from a world position to the world origin.
    float StarFlightSeconds(engine::Vector3 from) const;
    // `from` is the filled region's label; without one the star starts at `tapWorld`.
    void StarFly(engine::GameObject* SrcTransform, const TouchRewardData& touchRewardData,
                 engine::Vector3 tapWorld = {});
    void ShowRewardTips(E_AdsGetRewardType adsGetRewardType, int value, bool needAds,
                        CallBackFunction callBackFunction);
    void OnClickButton();
    void CountDownComplete();
    void HideTips();
    void LoopScale(float t, float delay, engine::RectTransform* target);
    // Whether a landed pop-up waits for a tap now.
    bool Claimable() const { return claimable_; }

  private:
    void Land(CallBackFunction callBackFunction);
    void SetButtons(bool interactable);
    void StopTweens();
    bool claimable_ = false;
};
