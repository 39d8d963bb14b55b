/*
 * Builds the category pages and keeps them in step while the player scrolls.
 * CreateGRaphCategoryPageView fetches and sorts the categories, then refreshes the pages in place
 * or starts a routine that makes them anew. Init has to come first, because the pages take
 * topHeight as their top padding. Scroll events from the pager and the pages meet in
 * OnValueChange, which lines the other pages up with currentPScoll, while SetCurrentPageView
 * changes that page and moves the shared block into it.
 */
#include "screens/home/UGraphCategoryPageView.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Templates.h"
#include "engine/ui/UITweens.h"
#include "framework/CWDump.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/CoverPanel.h"

using engine::RectOf;
using Torvesk::CWNotificationDelegateCenter;

void UGraphCategoryPageView::Awake() {
    ShareInstance = this;
    Init();
}

void UGraphCategoryPageView::OnDestroy() {
    // Another view's Awake may have replaced this one in ShareInstance, so only the view still
    // held there clears it.
    if (ShareInstance == this) ShareInstance.Reset();
    if (listening_) {
        CWNotificationDelegateCenter::removeEventListener(
            MsgEvent::Msg_ReflashDot, {this, &UGraphCategoryPageView::doEventReflashDot});
        CWNotificationDelegateCenter::removeEventListener(
            MsgEvent::Msg_UMainGridScroll, {this, &UGraphCategoryPageView::doEventSetAllTop});
    }
}

void UGraphCategoryPageView::Start() {
    CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_ReflashDot, {this, &UGraphCategoryPageView::doEventReflashDot});
    CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_UMainGridScroll, {this, &UGraphCategoryPageView::doEventSetAllTop});
    listening_ = true;
    if (auto* content = TKGameManager::ShareInstance.Get()) content->RequestCompensata();
}

void UGraphCategoryPageView::OnEnable() {
    if (auto* content = TKGameManager::ShareInstance.Get()) content->ServerReflashVersion(1.8f);
}

void UGraphCategoryPageView::Init() {
    // The sticky strip is shifted relative to where it stands, so a second pass would push it down
    // by the inset again.
    if (flag_init) return;
    const float inset = SafeAreaTopHeight ? SafeAreaTopHeight() : 0.0f;
    if (auto* sticky = TopDotRoot.Get(); sticky && inset > 0)
        sticky->SetAnchoredPosition({0, sticky->anchoredPosition().y - inset});
    const float width = RectOf(this)->rect().width;
    // The block gets no height of its own; the pages make room for it through topHeight.
    if (auto* block = TopBlock.Get()) block->SetSizeDelta({width, 0});
    float carouselY = 0, carouselHeight = 0;
    if (auto* carousel = LoopPageViewRT.Get()) {
        carousel->SetAnchoredPosition({carousel->anchoredPosition().x, -inset});
        carousel->SetSizeDelta({width, CarouselHeight});
        if (auto* loop = carousel->gameObject()->GetComponent<LoopPageView>();
            loop && CanvasScale) {
            loop->GridWith = loop->ViewWidth = 600;
            loop->ItemHeight = 245;
            loop->Space = CanvasScale() > 0 ? 80 : 30;
        }
        carouselY = -inset;
        carouselHeight = CarouselHeight;
    }
    if (auto* dots = DotRoot.Get()) {
        // The strip overlaps the carousel's bottom edge, when there is one to overlap.
        const float overlap = carouselHeight > 0 ? 25.0f : 0.0f;
        // With an inset of 40, a CarouselHeight of 300 and a strip 80 high, the strip goes to y =
        // -40 - 300 + 25 = -315 and topHeight becomes 315 + 80 = 395.
        dots->SetAnchoredPosition({0, carouselY - carouselHeight + overlap});
        topHeight = std::abs(dots->anchoredPosition().y) + dots->rect().height;
    }
    if (auto* tab = buttonSpine.Get()) {
        engine::Ref<UGraphCategoryPageView> self(this);
        tab->DoubleClickCallBack = [self] {
            if (self) self->CurrentPageToTop();
        };
    }
    if (auto* pager = pageView.Get(); pager && !wired_) {
        engine::Ref<UGraphCategoryPageView> self(this);
        pager->onValueChanged.AddListener([self](engine::Vector2) {
            if (self) self->OnValueChange();
        });
        wired_ = true;
    }
    flag_init = true;
}

// Sorts by one number per category: -1 for New, otherwise its position in the player's order. With
// the order {B, C}, the input {C, X, New, B} gets the keys 1, 0, -1, 0 and comes out as New, X, B,
// C; X stays ahead of B because the sort is stable.
std::vector<GraphCategory> UGraphCategoryPageView::SortCategories(
    std::vector<GraphCategory> categories) {
    const std::vector<GraphCategory>& order = DataManager::GetGraphCategories();
    // A key, not CompareCategory itself: that one orders New before New, which no sort may
    // be handed.
    auto key = [&order](GraphCategory c) -> long {
        if (c == GraphCategory::New) return -1;
        auto it = std::find(order.begin(), order.end(), c);
        return it == order.end() ? 0 : static_cast<long>(it - order.begin());
    };
    std::stable_sort(categories.begin(), categories.end(),
                     [&key](GraphCategory a, GraphCategory b) { return key(a) < key(b); });
    return categories;
}

int UGraphCategoryPageView::CompareCategory(GraphCategory a, GraphCategory b) {
    if (a == GraphCategory::New) return -1;
    if (b == GraphCategory::New) return 1;
    if (a == b) return 0;
    const std::vector<GraphCategory>& order = DataManager::GetGraphCategories();
    auto position = [&order](GraphCategory c) {
        auto it = std::find(order.begin(), order.end(), c);
        return it == order.end() ? 0 : static_cast<int>(it - order.begin());
    };
    const int pa = position(a), pb = position(b);
    return pa < pb ? -1 : (pa > pb ? 1 : 0);
}

void UGraphCategoryPageView::CreateGRaphCategoryPageView() {
    engine::Log::Info("CreateGRaphCategoryPageView");
    gameObject()->SetActive(true);
    CWDump::AddDumpContext("CreateGRaphCategoryPageView Start");
    Init();
    TKGameManager* content = TKGameManager::ShareInstance.Get();
    mPageCount = content ? content->GetGraphCategoryCount() : 0;
    std::vector<GraphCategory> categories =
        SortCategories(content ? content->GetGraphCategories() : std::vector<GraphCategory>{});
    // Pages whose categories are still the catalogue's, in the same order, are refreshed in
    // place; any other difference rebuilds them all, or a page would show a category that is
    // gone.
    std::vector<GraphCategory> shown;
    for (auto& page : ListPerGraph)
        if (auto* p = page.Get()) shown.push_back(p->graphCategory);
    // A build that ended early leaves fewer pages than categories, say 2 against 5, so the lists
    // differ and the next call rebuilds. A build still running is restarted even when the
    // categories are the same.
    if (!Building() && shown == categories && !ListPerGraph.empty()) {
        for (auto& page : ListPerGraph)
            if (auto* p = page.Get()) p->Reflash();
        return;
    }
    // The old routine has to stop before the pages go, or it would keep adding pages and dots to
    // the cleared lists.
    if (Building()) StopRoutine(build_);
    DestroyPages();
    build_ = StartRoutine(Ie_CreateGRaphCategoryPageView(std::move(categories)));
    CWDump::AddDumpContext("CreateGRaphCategoryPageView End");
}

void UGraphCategoryPageView::DestroyPages() {
    // The shared block rides in a page: it goes back to its own holder before the pages go.
    SetTopBannerToRoot();
    for (auto* parent : {Context.Get(), DotContent.Get(), TopDotContent.Get()}) {
        if (!parent) continue;
        engine::GameObject* o = parent->gameObject();
        // Counting down keeps the remaining indices right even if Destroy takes the child out at
        // once.
        for (int i = o->ChildCount() - 1; i >= 0; --i) {
            engine::GameObject* child = o->Child(i);
            child->SetActive(false);
            engine::Destroy(child);
        }
    }
    ListPerGraph.clear();
    ListDotItem.clear();
    currentPScoll.Reset();
}

// Serves both the main strip and the sticky one; without a parent or a template copy it returns
// null. The last InitDot argument is true for index 0 alone, matching the first page, which the
// build makes current.
DotItem* UGraphCategoryPageView::MakeDot(engine::RectTransform* parent, GraphCategory category,
                                         int index) {
    if (!parent) return nullptr;
    engine::GameObject* o = engine::Templates::Get().Instantiate(DotTemplate, parent->gameObject());
    if (!o) return nullptr;
    o->SetActive(true);
    RectOf(o)->SetLocalScale({1, 1, 1});
    auto* dot = o->GetComponent<DotItem>();
    if (dot) dot->InitDot(category, index, this, index == 0);
    return dot;
}

// The categories come by value because the routine runs on over several frames, after the caller's
// own vector is gone. Until it ends, ListPerGraph holds just the pages made so far.
engine::Routine UGraphCategoryPageView::Ie_CreateGRaphCategoryPageView(
    std::vector<GraphCategory> categories) {
    const auto started = std::chrono::steady_clock::now();
    const float width = RectOf(this)->rect().width;
    if (auto* dots = DotRoot.Get()) dots->SetSizeDelta({width, dots->sizeDelta().y});
    float bottom = 0;
    if (auto* cover = CoverPanel::ShareInstance.Get()) bottom = cover->GetBottomFrameHeight();
    const float pageHeight = ViewPort ? ViewPort->rect().height : RectOf(this)->rect().height;
    // The count and the list come from separate calls, so both bound the loop: 5 counted but 3
    // listed gives 3 pages.
    const int count = std::min<int>(mPageCount, static_cast<int>(categories.size()));
    for (int i = 0; i < count; ++i) {
        const GraphCategory category = categories[i];
        engine::GameObject* o =
            Context ? engine::Templates::Get().Instantiate(PageTemplate, Context->gameObject())
                    : nullptr;
        auto* page = o ? o->GetComponent<MainGraphScroll>() : nullptr;
        if (!page) {
            engine::Log::Error("UGraphCategoryPageView: the page template has no grid");
            co_return;
        }
        RectOf(o)->SetLocalScale({1, 1, 1});
        const std::string name = GraphCategoryName(category);
        o->SetName(name);
        CWDump::AddDumpContext(name + " Instantiate ");
        engine::Log::Info(fmt::format("Category page {}: {}", i, name));
        page->SetCategory(category);
        ListPerGraph.emplace_back(page);
        if (i == 0) {
            currentPScoll = page;
            page->AddTopBanner(TopBlock.Get());
        }
        RectOf(o)->SetSizeDelta({width, pageHeight});
        page->SetContextWidth(width);
        page->SetTopPadding(topHeight);
        page->SetBottomPadding(bottom);
        o->SetActive(true);
        // Comes after the sizes, the paddings and the activation, so it works on a page that
        // already has its final shape.
        page->InitData();
        if (auto* scroll = page->scrollRect.Get()) {
            engine::Ref<UGraphCategoryPageView> self(this);
            scroll->onValueChanged.AddListener([self](engine::Vector2) {
                if (self) self->OnValueChange();
            });
        }
        // Only the main strip's dots go into ListDotItem, from which doEventReflashDot picks by
        // index.
        if (DotItem* dot = MakeDot(DotContent.Get(), category, i)) ListDotItem.emplace_back(dot);
        MakeDot(TopDotContent.Get(), category, i);
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    engine::Log::Info(fmt::format(" Ie_CreateGRaphCategoryPageView:{}", seconds));
}

void UGraphCategoryPageView::GotoPage(GraphCategory category) {
    for (int i = 0; i < static_cast<int>(ListPerGraph.size()); ++i)
        if (auto* page = ListPerGraph[i].Get(); page && page->graphCategory == category)
            GotoPage(i, true);
}

// Turns the pager, then announces the index, which doEventReflashDot answers by scrolling the dot
// strip. The message goes out even for an index without a page, so the handler checks the range
// itself.
void UGraphCategoryPageView::GotoPage(int index, bool quick) {
    if (auto* pager = pageView.Get()) pager->GotoPage(index, quick);
    CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashDot,
                                                Torvesk::MakeNotificationData({{"index", index}}));
}

// An index whose page isn't there yet, as can happen during a build, is ignored. Repeating the
// current index attaches the block again but logs nothing.
void UGraphCategoryPageView::SetCurrentPageView(int index) {
    if (index < 0 || index >= static_cast<int>(ListPerGraph.size())) return;
    MainGraphScroll* page = ListPerGraph[index].Get();
    if (!page) return;
    const bool turned = currentPScoll.Get() != page;
    currentPScoll = page;
    page->gameObject()->SetActive(true);
    page->AddTopBanner(TopBlock.Get());
    if (turned)
        engine::Log::Info(fmt::format("Category page {} shown: {}", index,
                                      GraphCategoryName(page->graphCategory)));
}

void UGraphCategoryPageView::SetTopBannerToRoot() {
    auto* block = TopBlock.Get();
    auto* root = TopRoot.Get();
    if (!block || !root) return;
    block->gameObject()->SetParent(root->gameObject());
    block->SetLocalPosition({0, 0, 0});
}

void UGraphCategoryPageView::CurrentPageToTop() {
    if (auto* page = currentPScoll.Get()) page->SetScrollTop(0.25f);
}

// While the sticky strip is off, the other pages copy the current page's offset, so a swipe
// doesn't make the block jump. While it is on, they get a height through
// SetMoreThanTopBannerHeight instead, and the carousel is hidden.
void UGraphCategoryPageView::OnValueChange() {
    MainGraphScroll* current = currentPScoll.Get();
    const bool sticky = TopDotRoot && TopDotRoot->gameObject()->activeSelf();
    if (sticky) {
        if (auto* carousel = LoopPageViewRT.Get()) carousel->gameObject()->SetActive(false);
        if (current) {
            const float dotHeight = DotRoot ? DotRoot->rect().height : 0;
            const float height = std::abs(TopDotRoot->anchoredPosition().y) + dotHeight;
            for (auto& page : ListPerGraph)
                if (auto* p = page.Get(); p && p != current) p->SetMoreThanTopBannerHeight(height);
        }
    } else {
        if (current) {
            const float offset = current->GetContextOffset();
            for (auto& page : ListPerGraph)
                if (auto* p = page.Get(); p && p != current) p->SetContextOffset(offset);
        }
        if (auto* carousel = LoopPageViewRT.Get()) carousel->gameObject()->SetActive(true);
    }
    const float width = RectOf(this)->rect().width;
    const float contentX = Context ? Context->localPosition().x : 0;
    for (auto& page : ListPerGraph) {
        auto* p = page.Get();
        if (!p) continue;
        auto* rt = RectOf(p);
        // The page's left edge, corrected for its pivot and moved along with the pager's content.
        // At a width of 1000, values strictly between -500 and 1500 count as shown: edges at 0 and
        // 1000 do, those at -1000 and 2000 don't.
        const float left = rt->localPosition().x - rt->pivot().x * rt->rect().width + contentX;
        p->ShowHideView(left > -0.5f * width && left < 1.5f * width);
    }
}

// The sticky strip may change without a scroll event, so the carousel is checked here as well. The
// two must be opposite; SetActive is called only when their states are equal.
void UGraphCategoryPageView::LateUpdate() {
    const bool sticky = TopDotRoot && TopDotRoot->gameObject()->activeSelf();
    if (auto* carousel = LoopPageViewRT.Get();
        carousel && carousel->gameObject()->activeSelf() == sticky)
        carousel->gameObject()->SetActive(!sticky);
}

void UGraphCategoryPageView::doEventReflashDot(const Torvesk::Notification& notification) {
    const int index = notification.GetInt("index", -1);
    auto scroll = [index](engine::RectTransform* viewport, engine::RectTransform* content,
                          const std::vector<engine::RectTransform*>& dots) {
        if (!viewport || !content || index < 0 || index >= static_cast<int>(dots.size())) return;
        const float viewWidth = viewport->rect().width;
        // Aims to put the dot in the middle of the viewport. With a viewport of 600 and content of
        // 1000, a dot at 500 gives 300 - 500 = -200, which stands; one at 950 gives -650, raised
        // to -400; one at 100 gives 200, cut to 0.
        float x = viewWidth / 2 - dots[index]->localPosition().x;
        x = std::max(x, viewWidth - content->rect().width);
        // This bound has to come last: content of 400 in a viewport of 600 makes the lower bound
        // 200, and the cut to 0 keeps such a short strip from moving right.
        x = std::min(x, 0.0f);
        engine::UITweens::AnchorPosX(content, x, 0.25f);
    };
    std::vector<engine::RectTransform*> dots;
    for (auto& dot : ListDotItem)
        if (auto* d = dot.Get()) dots.push_back(RectOf(d));
    scroll(DotViewPort.Get(), DotContent.Get(), dots);
}

void UGraphCategoryPageView::doEventSetAllTop(const Torvesk::Notification& notification) {
    (void)notification;
    // The current page is left where it is; only the others go to their top.
    for (auto& page : ListPerGraph)
        if (auto* p = page.Get(); p && p != currentPScoll.Get()) p->SetScrollTop(0);
}
