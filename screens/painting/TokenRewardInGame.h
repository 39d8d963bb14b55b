#pragma once
// The day's ladder of token rewards for watched videos: each step pays its own amount, a
// watched video moves the player on a step, and a cool-down separates two claims. It starts
// over at step 1 each day (the data layer's reset at start-up).
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Notification.h"

class InGameRewardItem;

struct InGameRewardData {
    int id = 0;
    int RewardValue = 0;
    engine::Ref<InGameRewardItem> Target;
    void Reflash();
};

class InGameRewardItem : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> DayNow, FrameNow, DayGet, FrameGet, DayNext, FrameNext;
    engine::Ref<engine::Text> TextDay;
    std::vector<engine::Ref<engine::Text>> LIST_TextReward;
    std::function<void()> Action_Watch;
    InGameRewardData _data;

    void Reflash(const InGameRewardData& data);
    void OnClick() {
        if (Action_Watch) Action_Watch();
    }
    void AnimationGet();
};

class TokenRewardInGame : public engine::Behaviour {
  public:
    static inline engine::Ref<TokenRewardInGame> ShareInstance;
    // The token tip whose close (any way) credits the tokens (set by the UI root).
    static inline std::function<void(int reward)> ShowTokenRewardTip;

    std::vector<InGameRewardData> ListReward;
    int CdTime = 300;
    engine::Ref<engine::GameObject> GetRoot, CDRoot, CompleteRoot, BtnClosed;
    engine::Ref<engine::Text> TextMoney;
    std::vector<engine::Ref<engine::Text>> ListText_CountDown;
    engine::Ref<engine::Image> BgImage;
    engine::Ref<engine::RectTransform> Frame;  // the part that pops in
    engine::Ref<engine::GameObject> SB_Button, SB_AnimationRoot, SB_GetRoot, SB_CDRoot;
    float SB_Animation_Value = 25;
    engine::SequencePtr SeqSB;

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;

    int HasRewardToGet() const;
    const InGameRewardData* GetRewardData(int IndexID) const;
    void Reflash();
    void OnClickWatch();
    void OnClickClosed() { gameObject()->SetActive(false); }
    void AnimationSB(bool f);
    // Drops steps without an id or with a negative amount, with a log line.
    void CheckTable();

  private:
    void doEventReflashCountDown(const Torvesk::Notification&) { Reflash(); }
    void doEventTokenCredited(const Torvesk::Notification&);
    void Credited();
    bool listening_ = false;
    // A watched video's step waits for its tip to credit the tokens.
    int pendingStep_ = 0;
};
