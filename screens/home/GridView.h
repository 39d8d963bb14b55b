#pragma once
// The my-works collection panel: a switch between the pictures in progress and the completed
// ones over a recycling list of their covers, a hint when the chosen side is empty, and a top
// bar that slides away while the achievements page lies over the panel.
#include <functional>
#include <string>
#include <vector>

#include "data/CGraphData.h"
#include "data/GraphData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ButtonSpine.h"
#include "framework/Notification.h"
#include "framework/USwitchButton.h"
#include "screens/home/MainGraphScroll.h"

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
    engine::Ref<MainGraphScroll> Scroll;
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
    // The top bar slides back in after `delay` seconds; ComeOut slides it away.
    void ComeIn(float delay);
    void ComeOut();
    void OnClickSwitchButton(bool flag);
    void doEventUpdateItem(const Torvesk::Notification&) { Reflash(); }
    void OnClickAchievement() {
        if (ShowAchievementPanel) ShowAchievementPanel();
    }

  private:
    static CGraphDataPtr Lookup(const std::string& id);
    bool Completed() const { return switchButton && switchButton->GetStatus(); }
    bool listening_ = false;
};
