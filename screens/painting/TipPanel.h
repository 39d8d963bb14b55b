#pragma once
// The typed tip pop-up: one frame per tip type inside one panel, which lives for one tip.
// Rewards a tip owes are credited once whichever way the tip goes: its buttons, its close
// control, its auto-removal, or the panel being destroyed.
#include <functional>
#include <memory>
#include <vector>

#include "data/MonthDailyData.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "screens/widgets/TipType.h"

class TipsHolidayPurchased;

struct TipFrame {
    TipType tip = TipType::Download;
    engine::Ref<engine::Image> Frame;
    bool ShowBg = false;
    bool AutoRemove = true;
    engine::Ref<engine::Text> TextValue;  // optional
};

class TipPanel : public engine::Behaviour {
  public:
    static inline engine::Ref<TipPanel> ShareInstance;
    static constexpr float kFadeSeconds = 0.25f;
    static constexpr float kShowSeconds = 2.0f;
    static constexpr int kMonthReward = 300;

    // What later screens do for the buttons; unset, the buttons only close.
    static inline std::function<void()> GotoStore;         // the app's store page
    static inline std::function<void()> ShowShopGift;      // the shop, at its gift section
    static inline std::function<void()> SignOut;           // the sign-in manager's sign-out
    static inline std::function<void()> DeleteUser;        // the cloud record's deletion
    static inline std::function<void()> TrackingAllowNot;  // unset: the analytics event

    engine::Ref<engine::Image> BgImage;
    std::vector<TipFrame> ListTips;
    // Month reward.
    engine::Ref<engine::Text> TextMonthDailyTitle;
    engine::Ref<Localize> MonthDaily_Localize;
    engine::Ref<engine::Text> TextMonthDailyReward, TextMonthDailyProgress;
    engine::Ref<engine::Image> Bar;
    engine::Ref<engine::GameObject> BtnOk, BtnNot, BtnComplete;
    // Token reward.
    engine::Ref<engine::Text> TextReward;
    engine::Ref<engine::GameObject> TokenReward_BtnOk, TokenReward_BtnAds;
    // Version update.
    engine::Ref<engine::GameObject> SuggestRoot, ForceRoot;
    engine::Ref<engine::Text> TextDescription1, TextDescription2;
    // Reward list.
    engine::Ref<TipsHolidayPurchased> UManyRewards;

    DMonthDailyPtr _data;
    int _TokenRewardValue = 0;
    TipType Tip = TipType::Download;  // the tip on show

    void Awake() override;
    void OnDestroy() override;

    void ShowTip(TipType tip, const Hashtable& table);
    void OnClickClosed();
    void HideTip() { OnClickClosed(); }
    // The frame on show, or none.
    const TipFrame* ShownFrame() const;

    void OnClickGetMonthReward();
    void OnClickTokenRewardOK();
    void OnClickTokenRewardAdsGet();
    void OnClickUpdate();
    void OnClickTrackAllow();
    void OnClickTracking_Not();
    void MoreDiamond();
    void OnClickSignOut();
    void OnClickDumpOK();
    void OnClickDeleteAccount();

  private:
    // A token reward: owed from the moment it shows (a video one only once earned), and
    // credited once.
    struct TokenOwed {
        int value = 0;
        bool owed = false;
        bool credited = false;
    };
    static void CreditTokens(const std::shared_ptr<TokenOwed>& owed);

    void MonthRewardSetUp(const DMonthDailyPtr& month);
    void TokenRewardSetUp(const Hashtable& table);
    void VersionSetUp();
    void Remove();

    int shown_ = -1;  // index into ListTips
    bool closed_ = false;
    std::shared_ptr<TokenOwed> token_;
    bool videoPending_ = false;
};

// The picture loading panel; it fades out and removes itself.
class ULoadingGraph : public engine::Behaviour {
  public:
    // Clears the UI root's reference once the panel is gone.
    static inline std::function<void()> OnHidden;
    float FadeSeconds = 0.8f;
    void HidePanel();
};
