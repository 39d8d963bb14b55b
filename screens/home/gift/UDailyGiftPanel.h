#pragma once
// The daily gift: one reward a calendar day on each of two tracks, switched at the top. The
// grid shows the page of 15 days that holds today's entry, the card below it today's reward
// and its claim buttons (the ordinary claim doubled by a video from the second gift on), or
// the tomorrow tip once today is claimed. Closing it continues the home pop-ups.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Notification.h"
#include "framework/USwitchButton.h"
#include "screens/home/gift/DailyColor.h"
#include "screens/home/gift/UDailyReward.h"

class UDailyGiftPanel : public engine::Behaviour {
  public:
    static inline std::function<float()> SafeAreaTopHeight, SafeAreaBottomHeight;

    engine::Ref<engine::RectTransform> TopFrame, MiddleFrame, BottomFrame;
    std::string CellTemplate;  // the day cell (carries a UDailyReward)
    engine::Ref<engine::GameObject> Ordinary_Context, Premuim_Context;
    engine::Ref<engine::Text> Text_Ordinary, Text_Premuim;
    engine::Ref<USwitchButton> SwitchButton;  // on: Premuim
    engine::Ref<engine::Image> Image_FrameTop, Image_FrameMiddle, Image_FrameBottom,
        Image_SeperateLine;
    engine::Ref<UDailyReward> TodayReward;
    engine::Ref<engine::GameObject> TomorrowTips, BtnDoubleAds, BtnGetGiftO, BtnGetGiftP, O_NoAds,
        O_WithAds;
    int PageCount = 15;
    DailyGiftType giftType = DailyGiftType::Ordinary;
    std::vector<DailyColor> ListColor;
    std::vector<engine::Ref<UDailyReward>> ListReward_Ordinary, ListReward_Premuim;
    int OrdinaryStartIndex = -1, PremuimStartIndex = -1;
    // Where cell i of a page sits in its container.
    std::function<engine::Vector2(int)> CellPosition;

    void Start() override;
    void OnDestroy() override;

    void InitDailyReward(const std::vector<DailyGiftData>& ListData, DailyGiftType type,
                         engine::GameObject* ParentTransform,
                         std::vector<engine::Ref<UDailyReward>>& ListReward, bool flag_init);
    void Reflash();
    std::optional<DailyColor> GetColorConfigure(DailyGiftType type) const;
    void OnClickSwitch(bool) { Reflash(); }
    void OnClickClosed();
    void OnClickTest() {}
    void doEventReflashDailyGift(const Torvesk::Notification&) { Reflash(); }

  private:
    void FitFrames();
    bool listening_ = false;
};
