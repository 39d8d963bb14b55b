#pragma once
// The home screen's recycling lists, in their least form: the screens add their cells. The
// collection panel (GridView) shows the player's pictures in progress or completed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/AchievementConfigure.h"
#include "data/CGraphData.h"
#include "data/GraphData.h"
#include "data/MonthDailyData.h"
#include "data/ThemeData.h"
#include "engine/ui/Text.h"
#include "framework/ButtonSpine.h"
#include "framework/CWScrollView.h"
#include "framework/Notification.h"
#include "framework/USwitchButton.h"
#include "screens/home/ConverItem.h"
#include "screens/home/MainGraphScroll.h"

// A collection cell: the list's item over a ConverItem.
class CollectGraphItem : public CWScrollItem<CGraphDataPtr> {
  public:
    engine::Ref<ConverItem> Cover;
    void InitData(CGraphDataPtr data) override;
    void Hide(bool flag_Deactive) override;
    void Show() override;
};

class CollectGraphScroll : public CWScrollView<CGraphDataPtr> {};

class UAchievementScroll : public CWScrollView<AchievementConfigureDataPtr> {};

class GridView : public engine::Behaviour {
  public:
    // The UI root's safe-area top height and its bottom frame's height (set by the UI root).
    static inline std::function<float()> SafeAreaTopHeight;
    static inline std::function<float()> BottomFrameHeight;
    // A catalogue entry by picture id; unset: the catalogue's own table.
    static inline std::function<CGraphDataPtr(const std::string&)> GetCGraphData;
    // Opens the achievements page over the collection (set by the UI root).
    static inline std::function<void()> ShowAchievementPanel;

    engine::Ref<engine::RectTransform> TopFrame;
    engine::Ref<engine::RectTransform> TopAnimation;
    engine::Ref<engine::GameObject> ObjectTips;
    engine::Ref<CollectGraphScroll> Scroll;
    engine::Ref<ButtonSpine> buttonSpine;
    engine::Ref<USwitchButton> switchButton;
    engine::Ref<engine::Text> TextPainting, TextComplete;
    engine::Ref<engine::Image> BtnBack;
    engine::Ref<engine::RectTransform> BtnAchievement;
    float defaultAchivementPositionX = 0;
    std::vector<GraphDataPtr> ListData;
    bool flag_init = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override { Reflash(); }
    void OnDestroy() override;
    void Init();
    void ReflashData();
    void Reflash();
    void ComeIn(float delay);
    void ComeOut();
    void OnClickSwitchButton(bool flag) {
        (void)flag;
        Reflash();
    }
    void doEventUpdateItem(const Torvesk::Notification&) { Reflash(); }
    void OnClickAchievement() {
        if (ShowAchievementPanel) ShowAchievementPanel();
    }

  private:
    static CGraphDataPtr Lookup(const std::string& id);
    bool listening_ = false;
};
