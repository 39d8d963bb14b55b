#pragma once
// One theme full screen: the tapped theme card grows out of its place into a large cover with
// the theme's title, over a grid of the theme's pictures. A floating row scrolls with the grid
// and sticks under the title bar; as the cover scrolls away, a copy of it fades into the title
// bar. The back button plays the growth in reverse, back into the card, and the page goes.
#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/Notification.h"
#include "framework/USwitchButton.h"
#include "screens/home/HomePanels.h"
#include "screens/home/theme/ThemeGraphScroll.h"
#include "screens/home/theme/ThemeItem.h"

class OneThemePanel : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> UIRoot;
    engine::Ref<engine::RectTransform> RTThemeFrame, RTGraphMask, RTTitleRoot, RTTitleInnerFrame;
    engine::Ref<engine::RectTransform> TopFrame, TopAnimation;
    engine::Ref<ThemeGraphScroll> GraphScroll;
    engine::Ref<engine::RectTransform> FlowTopRoot, ObservationPoint, OutObservationPoint,
        UIFlowTopPoint, TopFrameBottomPosint;
    engine::Ref<engine::GameObject> InputMaskPanel;
    engine::Ref<ThemeItem> ThemeScript;
    engine::Ref<engine::Image> TopImage;
    engine::Ref<engine::Text> TextTheme;
    engine::Ref<engine::Text> TextLock, TextUnLock;
    engine::Ref<USwitchButton> SwitchButton;
    engine::Ref<engine::Image> BtnBack;
    // The floating row's buy button, shown while the theme is locked.
    engine::Ref<engine::GameObject> BtnBuy;
    engine::Ref<engine::Text> TextPrice;
    float MoveSpeed = 2000, MinMoveTime = 0.3f, MaxMoveTime = 0.6f;
    float OffsetMaskHeight = 200;
    engine::Ref<ThemeItem> SrcThemeItem;
    bool flag_Init = false;
    bool flag_Observation = false;
    engine::Vector2 flowTopPosiontInObservation;
    float innerDefaultHeight = 0;
    ThemeItemClickFrom themeItemClickFrom = ThemeItemClickFrom::ThemePanel;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ShowTheme(ThemeItem* themeItem, ThemeItemClickFrom themeItemClick);
    void OnClickClosed();
    void UpdateValueChange();
    void OnClickBuyTheme();

    // The opening's growth time and the grown cover's height, as the last ShowTheme set them.
    float OpenTime() const { return openTime_; }
    float CoverHeight() const { return coverHeight_; }

  private:
    // What the growth and the shrink move; a page without all of them cannot animate.
    struct Parts {
        engine::RectTransform *frame, *mask, *title, *inner, *top;
        ThemeGraphScroll* grid;
        bool Complete() const { return frame && mask && title && inner && top && grid; }
    };
    Parts Moving() const;
    void Init();
    void CopyListSwitch();
    void FillGrid();
    void Expanded();
    void FinishClosing();
    void UpdateBuyRow();
    void doEventUnlockTheme(const Torvesk::Notification&) { UpdateBuyRow(); }
    float PageWidth() const;
    float PageHeight() const;
    // World distances in canvas units.
    float CanvasUnits(float world) const;

    float openTime_ = 0, coverHeight_ = 0;
    // The frame rides on the grid: its place when the grid's content is at the top.
    float frameRestY_ = 0;
    bool closing_ = false;
    bool listening_ = false;
};
