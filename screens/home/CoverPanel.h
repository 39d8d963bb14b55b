#pragma once
// The home screen: the bottom tab bar and the panels it switches, the category page view and
// the action of a tapped top-banner page. Its start builds the category pages and asks for the
// panels that greet the player.
#include <functional>
#include <string>
#include <vector>

#include "data/CGraphData.h"
#include "data/GraphCategory.h"
#include "data/ThemeData.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/Notification.h"

class UGraphCategoryPageView;
class BannerItem;

struct ButtonWithPanel {
    engine::Ref<engine::Button> Btn;
    engine::Ref<engine::GameObject> Panel;
};

enum class MainInterface { MainView = 0, CategoryView = 1, CollectView = 2 };

class CoverPanel : public engine::Behaviour {
  public:
    static inline engine::Ref<CoverPanel> ShareInstance;

    // What the screens above and beside the home answer; unset, each does nothing.
    static inline std::function<void()> ShowVersionTip;      // the version tip
    static inline std::function<void()> ShowUpdatePanel;     // the update notes
    static inline std::function<bool()> DailyGiftClaimed;    // unset: claimed
    static inline std::function<void()> ShowDailyGiftPanel;  // the daily gift
    static inline std::function<void()> ShowPopUpQueue;      // the once-a-day pop-ups
    static inline std::function<void()> OnEnabled;           // continue reward, banner ad
    static inline std::function<bool(const std::string&)> OpenURL;
    static inline std::function<void()> WriteReview;
    static inline std::function<void(BannerItem*)> OpenBannerTheme;
    // UIManager.ShowGraph.
    static inline std::function<void(const CGraphDataPtr&, engine::Vector2, engine::Vector2,
                                     engine::TexturePtr, engine::Vector2)>
        OpenGraph;
    // The follow page of a Facebook banner (configuration).
    static inline std::function<std::string()> TopBannerURL;

    engine::Ref<UGraphCategoryPageView> ClassGraphRoot;
    engine::Ref<engine::GameObject> CollectRoot;
    engine::Ref<engine::Image> BottomImage;
    engine::Ref<engine::Button> BtnCategory, BtnCollect, BtnSetting;
    std::vector<engine::Ref<engine::Button>> ListBottomButton;
    std::vector<ButtonWithPanel> ListButtonPanel;
    float ScreenWidth = 0;

    void Awake() override { ShareInstance = this; }
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnClickShowClassGraph(GraphCategory category = GraphCategory::None);
    void OnClickBottomButton(engine::Button* btn);
    void ClosedBottomButton(engine::Button* exceptBtn);
    void OnClickCollect();
    void OnClickSetting() { OnClickCollect(); }
    void OnClickDaily() {}
    void Reflash() {}
    MainInterface GetMainInterface() const;
    void HideBottomFrame();
    void ShowBottomFrame();
    float GetBottomFrameHeight() const;
    void doBannerClick(const TopBannerData& data, BannerItem* bannerItem);
    void doEventReflash(const Torvesk::Notification& notification);

  private:
    bool started_ = false;
};

// The sticky copy of a header: shown once the header has scrolled up to it.
class TBar : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> TopFrame;
    void Start() override;
    void Update() override;
};

// Brings a list-top widget back when the list returns to its top.
class TScrollValue : public engine::Behaviour {
  public:
    bool Up = true;
    float TopOffset = 100;
    float defaultPosy = 0;
    void Awake() override;
    void ScrollValueChange(engine::Vector2 vector2);
};
