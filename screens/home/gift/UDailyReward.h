#pragma once
// One day of a daily-gift track: a cell of the panel's grid, and the panel's card of today's
// reward with its claim buttons. It shows the day, the reward and whether the day is claimed,
// today's, tomorrow's or later, and redraws whenever it is shown and on every claim.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "data/DailyGiftData.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/Notification.h"
#include "screens/home/gift/DailyColor.h"
#include "screens/widgets/TipType.h"
#include "services/CWAdsBase.h"

struct RewardSprite {
    Enum_HolidayItemsType Type = Enum_HolidayItemsType::None;
    int value = 0;
    engine::SpritePtr renderer;
};

class UDailyReward : public engine::Behaviour {
  public:
    // The reward tip (the UI root's ShowTipPanel); unset, the reward is credited at once.
    static inline std::function<void(TipType, const Hashtable&)> ShowTipPanel;
    // A rewarded video; unset, the ads mediation's.
    static inline std::function<void(IR_CALLBACK_RewardVideo, const std::string& scene,
                                     const std::string& analyticsName)>
        RewardVideo;

    engine::Ref<engine::GameObject> Back_Got, Back_Nextday, Back_Today, Back_Day, Round_Today;
    engine::Ref<engine::Text> Text_Day, Text_Reward, Text_Got;
    engine::Ref<engine::Image> Image_Reward, Image_RewardFrame, Image_Back, Image_Circle;
    std::string Material_Ordinary, Material_Premuim;  // material names
    std::vector<RewardSprite> ListSprite;
    std::optional<DailyGiftData> Data;
    DailyGiftType giftType = DailyGiftType::Ordinary;
    std::optional<DailyColor> ColorConfigure;
    int Multiple = 1;

    // The entries of a track (the daily manager's), none without one.
    static const std::vector<DailyGiftData>* Track(DailyGiftType type);
    // "Day 5" in the current language.
    static std::string DayLabel(int day);

    void Awake() override;
    void OnEnable() override { Reflash(); }
    void OnDestroy() override;

    void InitData(const DailyGiftData& data, DailyGiftType dailyGift,
                  const std::optional<DailyColor>& color);
    void Reflash();
    void OnClickGetGift();
    void OnClickAdsDoubleGetGift();
    void GetGift();
    // A claim is on its way to the player (the tip shows it); until it lands nothing more is
    // handed out.
    bool Claiming() const { return claiming_; }
    void doEventReflash(const Torvesk::Notification&) { Reflash(); }

  private:
    bool CanClaim() const;
    bool claiming_ = false;
};
