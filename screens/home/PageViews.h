#pragma once
// The paged views of the home screen: the category pages (PageView), the endless top-banner
// carousel (LoopPageView), a vertical scroll rect that can be locked, and two layout aids of
// the category bar.
#include <functional>
#include <limits>
#include <vector>

#include "data/ThemeData.h"
#include "engine/core/Engine.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/Notification.h"

class PageView : public engine::ScrollRect {
  public:
    enum class PageViewDirection { None = 0, Left = 1, Right = 2 };

    float GridWith = 0;
    engine::Ref<engine::HorizontalLayoutGroup> horizontalLayout;
    int CurrentObjIndex = 0;
    int StartObjIndex = 0;
    float DragPosX1 = 0;
    float DragPosX2 = -std::numeric_limits<float>::infinity();
    engine::SequencePtr EndDragSequence;
    float finalPosX = 0;

    void OnEnable() override;
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void GotoPage(int resultIndex, bool quick);

    int ProcessCurrentObjIndex(PageViewDirection direction) const;
    // Page i starts after i pages and i spacings.
    float GetEndPos(int i) const;
    int PageCount() const;

  private:
    float Spacing() const;
    float LeftPadding() const;
    float ContentX() const;
    void KillSnap();
};

class LoopPageView;

class LoopPageViewItem : public engine::Behaviour {
  public:
    engine::Ref<LoopPageView> loopPageView;
    bool flag_Drag = false;
};

// Takes begin and end of a drag and hands them on to MainScroll; the drag steps themselves
// go on up to the scroll rect, since this is no drag handler.
class LoopPageView : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IEndDragHandler {
  public:
    enum class PageViewDirection { None = 0, Left = 1, Right = 2 };

    engine::Ref<engine::ScrollRect> MainScroll;
    // Fills a page from its banner entry (the banner pages set it); unset, pages stay empty.
    static inline std::function<void(engine::GameObject* page, const TopBannerData&)>
        InitBannerPage;

    std::string BannerPrefbas;  // template path; carries a BannerItem and a LoopPageViewItem
    engine::Ref<engine::GameObject> BannerRoot;
    float GridWith = 0;
    float Space = 0;
    engine::Ref<engine::RectTransform> viewport, content;
    engine::Color ChooseColor{1, 0.5f, 0.2f, 1};
    engine::Ref<engine::GameObject> DotRoot;
    std::string DotPrefbas;  // template path of one dot (an image)
    float AutoRollIntervalTime = 3;
    engine::RoutineHandle CoroAuto;
    std::vector<engine::Ref<engine::Image>> ListDot;
    std::vector<engine::Ref<engine::RectTransform>> ListItem;
    float ViewWidth = 0, ItemHeight = 0;
    float smoothTime = 0.5f;
    engine::Vector3 velocity;
    engine::Ref<engine::RectTransform> TouchRT;
    engine::Ref<engine::RectTransform> ChooseRT;
    bool flag_Drag = false;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override { UpdatePageView(); }

    void Reflash();
    void AutoRollPage();
    void StopAutoRoll();
    void ModifyMiddleRT(bool AutoRoll);
    void UpdatePageView();
    engine::RectTransform* BeginDragCurrentRT();
    void UpdateDot(engine::RectTransform* Target);
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;

    void doEventReflashTopBanner(const Torvesk::Notification&) { Reflash(); }
    void doEventStopAutoRoll(const Torvesk::Notification&) { StopAutoRoll(); }
    void doEventContinueAutoRoll(const Torvesk::Notification&) { AutoRollPage(); }

  private:
    // The middle item (nearest the viewport's centre); every item's scale back to one.
    int MiddleIndex();
    engine::Routine Ie_AutoRoll();
};

// A category page's vertical grid. A drag that starts sideways goes to the pager around it
// instead, so a swipe turns the page while an upward or downward one scrolls the grid.
class MainGridScrollRect : public engine::ScrollRect {
  public:
    bool flag_Scroll = true;
    bool flag_BeginDrag = false;
    engine::Vector2 beginDragMousePosition;

    void Awake() override;
    void OnDestroy() override;
    void SetScroll(bool flag);
    void OnBeginDrag(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnEndDrag(engine::PointerEventData& e) override;
    void doEventUMainGridScroll(const Torvesk::Notification&) { SetScroll(true); }

  private:
    engine::Ref<PageView> pager_;  // set while the current drag belongs to the pager
};

class DotRootTapFrame : public engine::Behaviour {
  public:
    engine::Ref<engine::RectTransform> Bg;
    void OnEnable() override;
};

class UTopCategoryBar : public engine::Behaviour {
  public:
    engine::Ref<engine::GameObject> TopFrame;
    engine::Ref<engine::RectTransform> DotObject;
    void Update() override;
};
