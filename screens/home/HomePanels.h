#pragma once
// The home screen and the dialogs other screens open on it.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "screens/home/CoverPanel.h"
#include "screens/widgets/ConfirmPanel.h"
#include "screens/widgets/NoAdsPanel.h"
#include "screens/widgets/UManyRewardsAnimation.h"
#include "services/CWAdsBase.h"

enum class ThemeItemClickFrom { ThemePanel = 0, TopBanner = 1, NoBack = 2 };

enum class ShopTag { Gift = 0, Diamond = 1, Hint = 2, Bucket = 3, Dropper = 4, Brush = 5 };

class UShopPanel : public engine::Behaviour {
  public:
    // Clears the UI root's ShopPanel_NewVersion.
    static inline std::function<void()> OnClosed;
    ShopTag Tag = ShopTag::Gift;
    float ScrollSeconds = 0;
    float ScrollY = 0;

    void GotoTag(ShopTag tag, float t) {
        if (!gameObject()->activeSelf()) ScrollY = 0;
        gameObject()->SetActive(true);
        Tag = tag;
        ScrollSeconds = t;
    }
    void OnDisable() override {
        if (OnClosed) OnClosed();
    }
};
