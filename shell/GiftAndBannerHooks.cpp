/*
 * Registers the gift and banner templates and fills the static hooks of the gift panel, the banner
 * items and the home cover. Calls for panels and safe-area sizes go to the UI root through a
 * tested reference: once it is gone, panels no longer open and heights read 0. Sprites, reward
 * videos and the claimed state do not need the root.
 */
#include "shell/GiftAndBannerHooks.h"

#include "data/DataManager.h"
#include "screens/home/CoverPanel.h"
#include "screens/home/GraphCellHooks.h"
#include "screens/home/banner/BannerItem.h"
#include "screens/home/banner/BannerTemplates.h"
#include "screens/home/gift/DailyGiftTemplates.h"
#include "screens/home/gift/UDailyGiftPanel.h"
#include "shell/LoadManager.h"
#include "shell/UIManager.h"

void InstallGiftAndBannerHooks(UIManager* ui) {
    engine::Ref<UIManager> uiRef(ui);
    DailyGiftTemplates::Register();
    UDailyReward::ShowTipPanel = [uiRef](TipType tip, const Hashtable& table) {
        if (uiRef) uiRef->ShowTipPanel(tip, table);
    };
    UDailyReward::RewardVideo = [](IR_CALLBACK_RewardVideo done, const std::string& scene,
                                   const std::string& name) {
        GraphCellHooks::ShowRewardVideo(std::move(done), scene, name);
    };
    UDailyGiftPanel::SafeAreaTopHeight = [uiRef] {
        return uiRef ? uiRef->SafeAreaTopHeight() : 0.0f;
    };
    UDailyGiftPanel::SafeAreaBottomHeight = [uiRef] {
        return uiRef ? uiRef->SafeAreaBottomHeight() : 0.0f;
    };
    BannerTemplates::Register();
    // `GetSprite` hands its result back through its second argument, so a name it does not fill in
    // gives a null sprite.
    BannerItem::GetLocalSprite = [](const std::string& name) {
        engine::SpritePtr sprite;
        LoadManager::GetSprite(name, sprite);
        return sprite;
    };
    CoverPanel::DailyGiftClaimed = [] {
        return DataManager::DailyGiftTodayIsComplete(DailyGiftType::Ordinary);
    };
    CoverPanel::ShowDailyGiftPanel = [uiRef] {
        if (uiRef) uiRef->ShowDailyGiftPanel();
    };
}
