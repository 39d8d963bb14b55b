#pragma once
// What the account and settings screens ask of the layers above them (the UI root, the
// sprite loader, the deployment's settings). The shell sets these; an unset hook does nothing
// and reads as empty.
#include <functional>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "screens/account/MskSetting.h"
#include "screens/widgets/TipType.h"

struct AccountHooks {
    static inline std::function<engine::SpritePtr(const std::string&)> GetSpriteWithName;
    static inline std::function<void(TipType, const Hashtable&)> ShowTipPanel;
    static inline std::function<void()> ShowSignInPanel, ShowShopPanel, ShowDailyGiftPanel,
        ShowRateUsPanel;
    // The continue-reward side button's refresh.
    static inline std::function<void()> ShowRewardButton;
    // The collection's top bar sliding back in after `delay` seconds.
    static inline std::function<void(float delay)> CollectPanelComeIn;
    static inline std::function<float()> SafeAreaTopHeight, SafeAreaBottomHeight, BottomFrameHeight;
    // A link setting of the deployment ("FollowURL", "PrivacyPolicyURL", ...) opened in the
    // browser.
    static inline std::function<void(const std::string&)> OpenLinkSetting;
    // The patterns of the unpainted areas, in table order.
    static inline std::function<std::vector<MskSetting>()> ListMsk;
    static inline std::string AppVersion;

    static engine::SpritePtr Sprite(const std::string& name) {
        return GetSpriteWithName ? GetSpriteWithName(name) : nullptr;
    }
    static void Tip(TipType tip, const Hashtable& table = {}) {
        if (ShowTipPanel) ShowTipPanel(tip, table);
    }
    static float Height(const std::function<float()>& f) { return f ? f() : 0.0f; }
};
