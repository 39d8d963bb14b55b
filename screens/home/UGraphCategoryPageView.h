#pragma once
// The category view of the home screen: a horizontal pager with one category grid a page. One
// shared top block (carousel and dot strip) rides in the current page's content; a sticky copy
// of the dot strip takes over once the block has scrolled out. The view keeps the dots, the
// block and the pages' scroll offsets in step and builds the pages one a frame.
#include <functional>
#include <string>
#include <vector>

#include "data/GraphCategory.h"
#include "engine/core/Engine.h"
#include "framework/ButtonSpine.h"
#include "framework/Notification.h"
#include "screens/home/DotItem.h"
#include "screens/home/MainGraphScroll.h"
#include "screens/home/PageViews.h"

class UGraphCategoryPageView : public engine::Behaviour {
  public:
    static inline engine::Ref<UGraphCategoryPageView> ShareInstance;
    // The UI root's top safe-area inset and tablet scale (set by the UI root; unset: 0).
    static inline std::function<float()> SafeAreaTopHeight;
    static inline std::function<float()> CanvasScale;

    engine::Ref<PageView> pageView;
    engine::Ref<engine::RectTransform> Context;  // the pager's content: the pages' parent
    engine::Ref<engine::RectTransform> ViewPort;
    std::string PageTemplate;  // template path; the copy carries a MainGraphScroll
    std::vector<engine::Ref<MainGraphScroll>> ListPerGraph;
    engine::Ref<MainGraphScroll> currentPScoll;
    int mPageCount = 5;
    engine::Ref<engine::RectTransform> TopRoot, TopBlock, LoopPageViewRT;
    engine::Ref<engine::RectTransform> DotRoot, DotViewPort, DotContent;
    std::string DotTemplate;  // template path; the copy carries a DotItem
    std::vector<engine::Ref<DotItem>> ListDotItem;
    engine::Ref<engine::RectTransform> TopDotRoot;
    // The sticky strip's own dots (a copy of the strip's).
    engine::Ref<engine::RectTransform> TopDotContent;
    engine::Ref<ButtonSpine> buttonSpine;
    float topHeight = 0;
    bool flag_init = false;
    // The carousel's height; flat without a carousel.
    float CarouselHeight = 0;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;

    void CreateGRaphCategoryPageView();
    void Init();
    void GotoPage(GraphCategory category);
    void GotoPage(int index, bool quick);
    void SetCurrentPageView(int index);
    void SetTopBannerToRoot();
    void CurrentPageToTop();
    void OnValueChange();
    static int CompareCategory(GraphCategory a, GraphCategory b);
    // The page order: New first, then the player's category order (a category missing from
    // it counts as position 0), ties kept in catalogue order.
    static std::vector<GraphCategory> SortCategories(std::vector<GraphCategory> categories);
    void doEventReflashDot(const Torvesk::Notification& notification);
    void doEventSetAllTop(const Torvesk::Notification& notification);

    bool Building() const { return build_.Valid() && !build_.IsDone(); }

  private:
    engine::Routine Ie_CreateGRaphCategoryPageView(std::vector<GraphCategory> categories);
    void DestroyPages();
    DotItem* MakeDot(engine::RectTransform* parent, GraphCategory category, int index);
    engine::RoutineHandle build_;
    bool listening_ = false;
    bool wired_ = false;
};
