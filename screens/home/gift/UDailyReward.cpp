/*
 * Draws one day of a gift track and carries out its claim. InitData stores the entry, and Reflash
 * compares its day with the track's claim count to pick the claimed, today, tomorrow or later
 * look. Both claim buttons end in GetGift, the second by way of a rewarded video. GetGift hands
 * the reward to the tip, or credits it directly, and the day is booked only in the settled
 * callback. Until that runs, claiming_ blocks further claims from this object.
 */
#include "screens/home/gift/UDailyReward.h"

#include <fmt/format.h>

#include "data/DailyManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "framework/CWAdsScene.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/Localization.h"
#include "framework/MsgEvent.h"
#include "framework/TextIds.h"
#include "screens/home/gift/GiftPages.h"
#include "screens/widgets/HolidayItems.h"
#include "services/CWAdsMediation.h"
#include "services/TKAnalytics.h"

using Torvesk::CWNotificationDelegateCenter;

namespace {

void Show(const engine::Ref<engine::GameObject>& o, bool on) {
    if (auto* g = o.Get()) g->SetActive(on);
}

// Lets through just the five kinds a daily gift may grant; any other configured kind becomes None.
Enum_HolidayItemsType RewardKind(Enum_HolidayItemsType kind) {
    switch (kind) {
        case Enum_HolidayItemsType::Diamond:
        case Enum_HolidayItemsType::Hint:
        case Enum_HolidayItemsType::Bucket:
        case Enum_HolidayItemsType::Dropper:
        case Enum_HolidayItemsType::Brush:
            return kind;
        default:
            return Enum_HolidayItemsType::None;
    }
}

}  // namespace

// The result points into the daily manager's own lists, so use it at once and do not store it.
const std::vector<DailyGiftData>* UDailyReward::Track(DailyGiftType type) {
    DailyManager* daily = DailyManager::ShareInstance.Get();
    if (!daily) return nullptr;
    return type == DailyGiftType::Premuim ? &daily->ListPremuim : &daily->ListOrdinary;
}

std::string UDailyReward::DayLabel(int day) {
    // Without a translation the text is the bare placeholder, so day 5 reads "5".
    std::string text = LocalizationManager::GetTranslation(TextIds::Dayint).value_or("{0}");
    const std::string number = std::to_string(day);
    // Replaces the first placeholder, three characters long. A translation that lacks one gets the
    // number appended, so the day is never lost.
    if (auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, number);
    else
        text += number;
    return text;
}

void UDailyReward::Awake() {
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_DailyGiftReflash,
                                                   {this, &UDailyReward::doEventReflash});
}

void UDailyReward::OnDestroy() {
    CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_DailyGiftReflash,
                                                      {this, &UDailyReward::doEventReflash});
}

void UDailyReward::InitData(const DailyGiftData& data, DailyGiftType dailyGift,
                            const std::optional<DailyColor>& color) {
    // The entry is copied, so the cell does not depend on the track's list staying in place.
    Data = data;
    giftType = dailyGift;
    ColorConfigure = color;
    Reflash();
}

void UDailyReward::Reflash() {
    // OnEnable and the notification can both arrive before InitData has bound an entry; there is
    // nothing to draw then.
    if (!Data) return;
    // Every bind relabels: a cell that moved to the next page shows its new day.
    if (auto* day = Text_Day.Get()) day->SetText(DayLabel(Data->Day));
    if (auto* reward = Text_Reward.Get()) reward->SetText(std::to_string(Data->Value));
    if (auto* picture = Image_Reward.Get()) {
        for (const auto& entry : ListSprite) {
            // Takes the first sprite of the same kind whose value is at least the reward, so
            // ListSprite has to be sorted by rising value. With steps 10, 50 and 100, a reward of
            // 30 gets the sprite for 50. If nothing matches, the previous picture stays.
            if (entry.Type != Data->itemsType || entry.value < Data->Value) continue;
            picture->SetSprite(entry.renderer);
            picture->SetOverrideSprite(entry.renderer);
            break;
        }
        // Clears the material a claimed day puts on, since the same cell may now show an unclaimed
        // one.
        picture->SetMaterial("");
    }
    // Every state marker goes off first, so the branches at the end only turn on what their state
    // needs.
    for (auto* back : {&Back_Got, &Back_Today, &Back_Day, &Back_Nextday, &Round_Today})
        Show(*back, false);
    auto imageOf = [](const engine::Ref<engine::GameObject>& o) {
        return o ? o->GetComponent<engine::Image>() : nullptr;
    };
    if (ColorConfigure) {
        const DailyColor& c = *ColorConfigure;
        if (auto* i = Image_Circle.Get()) i->SetColor(c.CircleColor);
        if (auto* i = Image_RewardFrame.Get()) i->SetColor(c.CircleColor);
        if (auto* i = Image_Back.Get()) i->SetColor(c.MiddleColor);
        if (auto* i = imageOf(Back_Got)) i->SetColor(c.DownColor);
        if (auto* i = imageOf(Back_Day)) i->SetColor(c.DownColor);
        if (auto* t = Text_Got.Get()) t->SetColor(c.TextColor);
    }
    // Resets the text colours of an earlier binding; the claimed branch below recolours the reward
    // text, so this has to come first.
    if (auto* t = Text_Reward.Get()) t->SetColor(engine::Color::white());
    if (auto* t = Text_Day.Get()) t->SetColor(engine::Color::white());

    const auto* track = Track(giftType);
    const int length = track ? static_cast<int>(track->size()) : 0;
    // TodayIndex counts from 0 and Day from 1, hence the + 1. With 32 claims on a track of 30 the
    // index is 2 and next is 3: days 1 and 2 show as claimed, day 3 is current and the rest are
    // later.
    const int next = gift_pages::TodayIndex(DataManager::DailyGiftCount(giftType), length) + 1;
    if (Data->Day < next) {
        Show(Back_Got, true);
        if (auto* picture = Image_Reward.Get())
            picture->SetMaterial(giftType == DailyGiftType::Premuim ? Material_Premuim
                                                                    : Material_Ordinary);
        if (auto* t = Text_Reward.Get(); t && ColorConfigure)
            t->SetColor(ColorConfigure->TextColor);
    } else if (Data->Day == next) {
        Show(Round_Today, true);
        if (auto* frame = Image_RewardFrame.Get())
            if (auto* today = imageOf(Back_Today)) frame->SetColor(today->color());
        // A claim moves the count on, so once today is claimed the entry at next is tomorrow's and
        // gets the Back_Nextday look.
        const bool claimed = DataManager::DailyGiftTodayIsComplete(giftType);
        Show(claimed ? Back_Nextday : Back_Today, true);
    } else {
        Show(Back_Day, true);
    }
}

// Asked when a button is pressed and again in GetGift, because the day can be claimed while a
// video is playing.
bool UDailyReward::CanClaim() const {
    if (!Data) return false;
    if (claiming_) {
        engine::Log::Info("UDailyReward: a claim is already on its way");
        return false;
    }
    if (DataManager::DailyGiftTodayIsComplete(giftType)) {
        engine::Log::Info("UDailyReward: today's gift was already claimed");
        return false;
    }
    return true;
}

void UDailyReward::OnClickGetGift() {
    // Multiple keeps its last value, so a plain claim has to set it back to 1 after a doubled one.
    Multiple = 1;
    GetGift();
}

void UDailyReward::OnClickAdsDoubleGetGift() {
    // Refuses before the video starts, so the player does not watch one for a day that is already
    // claimed.
    if (!CanClaim()) return;
    engine::Ref<UDailyReward> self(this);
    IR_CALLBACK_RewardVideo done = [self](bool success) {
        // A failed or abandoned video grants nothing and leaves the day open. The card may also be
        // gone by the time the video ends.
        if (!success || !self) return;
        self->Multiple = 2;
        self->GetGift();
    };
    const std::string& placement = CWAdsScene::Reward_DailyGift;
    // The hook takes precedence over the ads mediation. With neither present the click does
    // nothing.
    if (RewardVideo)
        RewardVideo(std::move(done), placement, placement);
    else if (auto* ads = CWAdsMediation::ShareInstance.Get())
        ads->ShowRewardVideo(std::move(done), placement, placement);
}

void UDailyReward::GetGift() {
    if (!CanClaim()) return;
    // Set before the tip opens and released only by settled, so a second tap while the tip is up
    // cannot hand out the reward again.
    claiming_ = true;
    // The multiplier applies to the amount alone: a reward of 20 claimed after a video gives 40.
    const HolidayItems item{RewardKind(Data->itemsType), Data->Value * Multiple};
    const DailyGiftType type = giftType;
    // The callback takes the type by value and the card as a Ref, so the day is still booked on
    // the right track if the card has been rebound or destroyed by then.
    engine::Ref<UDailyReward> self(this);
    // The day counts as claimed when the tip hands the reward over, so that a reward that
    // never reached the player leaves the day open.
    std::function<void()> settled = [self, type] {
        if (self) self->claiming_ = false;
        // Makes a repeated call harmless: a day already complete is neither booked nor reported a
        // second time.
        if (DataManager::DailyGiftTodayIsComplete(type)) return;
        DataManager::DailyGiftGet(type);
        // Read after the booking, so the log and the analytics event get the count that includes
        // this claim.
        const int n = DataManager::DailyGiftCount(type);
        engine::Log::Info(fmt::format("UDailyReward: {} day {} claimed",
                                      type == DailyGiftType::Premuim ? "Premuim" : "Ordinary", n));
        if (auto* analytics = TKAnalytics::instance.Get()) {
            if (type == DailyGiftType::Premuim)
                analytics->EventDailyGetPremuim(n);
            else
                analytics->EventDailyGetOrdinary(n);
        }
    };
    engine::Log::Info(fmt::format("UDailyReward: day {} gives {} x{}", Data->Day,
                                  HolidayItemsTypeName(item.ItemsType), item.Value));
    if (ShowTipPanel) {
        // The tip now owns the reward, and this function credits nothing itself. It has to call
        // OnSettled once the reward is handed over, or the day stays open and claiming_ stays set.
        ShowTipPanel(TipType::ManyReward,
                     Hashtable{{MsgEvent::Msg_ManyReward, std::vector<HolidayItems>{item}},
                               {"OnSettled", settled}});
        return;
    }
    // With no tip to wait for, the credit and the booking follow each other at once, in the same
    // order as with the tip.
    CreditHolidayItems(item);
    settled();
}
