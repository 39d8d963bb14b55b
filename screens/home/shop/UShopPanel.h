#pragma once
// The shop page: a scrolling list of titled sections of tool packs sold for tokens, with the
// page's own counter bar. It opens at a section; while it shows, the banner ad is hidden.
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "screens/widgets/UHUD.h"

enum class ShopTag { Gift = 0, Diamond = 1, Hint = 2, Bucket = 3, Dropper = 4, Brush = 5 };

// No section: a newly opened page stays at the top of its list.
inline constexpr ShopTag kNoShopSection = static_cast<ShopTag>(-1);

struct ShopItemTitle {
    ShopTag Tag = ShopTag::Gift;
    engine::Ref<engine::RectTransform> Title;  // the section's title row
};

class UShopPanel : public engine::Behaviour {
  public:
    // Told when the page goes (clears the UI root's ShopPanel_NewVersion).
    static inline std::function<void()> OnClosed;
    // UIManager.SafeAreaTopHeight; unset: no notch.
    static inline std::function<float()> SafeAreaTopHeight;

    engine::Ref<engine::RectTransform> TopFrame;   // the title bar
    engine::Ref<engine::RectTransform> ShopFrame;  // the scrolling area under it
    engine::Ref<engine::VerticalLayoutGroup> VerticalLayout;
    engine::Ref<engine::ScrollRect> Scroll;
    engine::Ref<UHUD> HUD;
    std::vector<ShopItemTitle> ListShopTitle;
    bool HasShowBanner = false;
    // The section and scroll time last asked for.
    ShopTag Tag = ShopTag::Gift;
    float ScrollSeconds = 0;

    void Start() override { SetUp(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void GotoTag(ShopTag tag, float t);
    void Show();
    void OnClickClosed();
    // Sizes the frames under the title bar and sets the list's bottom margin; once.
    void SetUp();

  private:
    bool setUp_ = false;
};

// The list offset that puts a section title at the top of the view.
float ShopScrollTarget(float titleY, float titleHeight, float spacing);
// The bottom margin that lets the last section scroll up to the top of a view `viewHeight`
// tall, from the lowest bottom edge of the list and the top edge of its last title.
int ShopBottomMargin(float viewHeight, float lowestBottom, float lastTitleTop, float spacing);
