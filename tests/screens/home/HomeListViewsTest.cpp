/*
 * Drives the cover waterfall, the paged view and the looping banner carousel through small object
 * trees and checks the positions and state they reach. Each fixture hooks static callbacks or
 * notification listeners in SetUp and takes them off in TearDown. Tests fill in the data first,
 * then let InitData or a harness step build the items. Time moves only when the harness steps, so
 * tweens, snaps and banner rolls need enough simulated seconds before their result can be checked.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/ConverItem.h"
#include "screens/home/MainGraphScroll.h"
#include "screens/home/PScroll.h"
#include "screens/home/PageViews.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "tests/framework/ListFixture.h"

using namespace engine;
using listtest::ListScene;

namespace {

// A cover with its picture and spinner, which the waterfall list moves into its layers.
void RegisterCover() {
    // The list finds this template by the name given to ItemObject in SetUp. The parts are stored
    // on the cover because the list reaches them through ConverItem.
    Templates::Get().Register("Test/Cover", [](GameObject* parent) {
        auto* cell = CreateUIObject("Cover", parent);
        auto* cover = cell->AddComponent<ConverItem>();
        cover->GraphImage = CreateUIObject("GraphImage", cell);
        cover->LoadingImage = CreateUIObject("Loading", cell);
        cover->Shadow = CreateUIObject("Shadow", cell);
        return cell;
    });
}

class PScrollTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        RegisterCover();
        // A scale of 0 keeps the two columns of 200 set below, while the tablet test returns 1 and
        // gets three of 280 instead.
        ListScreenShape::GetCanvasScale = [] { return 0.f; };
        // The lambda reads sizes through this, so TearDown must clear the static hook before the
        // fixture is gone. An id that is not in the map gives null, and AddData then lists
        // nothing.
        PScroll::FindGraph = [this](const std::string& id) -> CGraphDataPtr {
            auto it = sizes.find(id);
            if (it == sizes.end()) return nullptr;
            auto g = std::make_shared<CGraphData>();
            g->GraphID = id;
            g->SvgWidth = it->second.x;
            g->SvgHeight = it->second.y;
            return g;
        };
        list = scene.list->AddComponent<PScroll>();
        list->ItemObject = "Test/Cover";
        list->ColCount = 2;
        list->ItemWidth = 200;
        list->SpacingX = 20;
        list->SetContextWidth(440);
    }
    void TearDown() override {
        PScroll::FindGraph = nullptr;
        ListScreenShape::GetCanvasScale = nullptr;
    }
    ListScene scene{440, 2000};
    PScroll* list = nullptr;
    // Width and height of the picture for each id. In a cell 200 wide the height becomes 200 *
    // height / width, so "tall" gives 400, "wide" 100 and "square" 200.
    std::map<std::string, Vector2> sizes = {
        {"tall", {100, 200}}, {"wide", {200, 100}}, {"square", {50, 50}}, {"flat", {0, 300}}};
};

TEST_F(PScrollTest, CoversFollowTheAspectAndGoUnderTheHighestColumnEnd) {
    // False lets a picture be listed again, so "wide" goes in twice; true in the next call makes
    // AddData drop an id that is already present.
    for (auto* id : {"tall", "wide", "square", "wide", "missing", "flat"}) list->AddData(id, false);
    list->AddData("tall", true);  // listed already
    ASSERT_EQ(list->ListData.size(), 5u) << "an unknown picture is left out, a duplicate too";
    list->InitData();
    // Margin (440 - 400 - 20) / 2 = 10: columns at 110 and 330, SpacingY = SpacingX = 20.
    const float x[] = {110, 330, 330, 330, 110};
    // Each cover starts 20 below the column whose end is highest. After "tall" (ends at -400) and
    // "wide" (-100), "square" goes right at -120 and ends at -320, the second "wide" goes right at
    // -340 and ends at -440, and "flat" goes left at -420, since -400 is higher than -440.
    const float up[] = {0, 0, -120, -340, -420};
    const float h[] = {400, 100, 200, 100, 200};  // "flat" has no width: a square cell
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* b = list->ListItemBound[i];
        EXPECT_FLOAT_EQ(b->pos.x, x[i]);
        EXPECT_FLOAT_EQ(b->UpPos, up[i]);
        EXPECT_FLOAT_EQ(b->UpPos - b->DownPos, h[i]);
    }
    // Every cover is visible in a 2000-high view, its picture moved into the image layer.
    ASSERT_EQ(list->ListItemObject.size(), 5u);
    auto* cover = list->ListItemBound[0]->converItem.Get();
    ASSERT_TRUE(cover);
    EXPECT_EQ(cover->cGraphData->GraphID, "tall");
    EXPECT_EQ(cover->GraphImage->Parent(), list->ImageLayer->gameObject());
    EXPECT_EQ(RectOf(cover->GraphImage.Get())->anchoredPosition().x, 110);
    // The lowest end is that of "flat", -420 - 200 = -620, and the content keeps one more spacing
    // below it.
    EXPECT_FLOAT_EQ(scene.content->sizeDelta().y, 620 + 20);
}

TEST_F(PScrollTest, AOneLineEntrySpansTheWidthBelowThePreviousEntryAndAnExtraObjectHasNoCover) {
    list->AddData("tall", false);
    list->AddData("wide", false);
    list->AddData("square", false);
    // AddItemData adds an entry without a picture, whose fields are filled in before InitData
    // places it. Height has to be given here, while Width is set to the full 440 by the layout.
    auto* line = list->AddItemData();
    line->OneLine = true;
    line->Height = 50;
    auto* extra = CreateUIObject("Extra", scene.content->gameObject());
    line->ItemExtraObject = extra;
    list->AddData("wide", false);
    list->InitData();
    auto* b = list->ListItemBound[3];
    // Below "square" (the entry just before it: -120 - 200 - 20), not below the tall column.
    EXPECT_FLOAT_EQ(b->UpPos, -340);
    EXPECT_FLOAT_EQ(line->Width, 440);
    EXPECT_FALSE(b->converItem);
    EXPECT_TRUE(extra->activeSelf());
    EXPECT_FLOAT_EQ(RectOf(extra)->sizeDelta().x, 440);
    // Every column continues below the one-line entry.
    EXPECT_FLOAT_EQ(list->ListItemBound[4]->UpPos, -410);
    EXPECT_FLOAT_EQ(list->ListItemBound[4]->pos.x, 110);
    auto* other = CreateUIObject("Other", scene.content->gameObject());
    // An object that no entry holds gives a zero vector, which is how a caller can tell it from a
    // listed one.
    EXPECT_EQ(list->FindItemExtraObjectBoundUpDownWorldPos(other), Vector3{});
    EXPECT_NE(list->FindItemExtraObjectBoundUpDownWorldPos(extra), Vector3{});
}

TEST_F(PScrollTest, ATabletShapedScreenHasThreeColumnsOf280AndCleaningFreesTheEntries) {
    // The scale changes before the width is set and the list is laid out, and it overrides the
    // ColCount and ItemWidth from SetUp. Three columns take 3 * 280 + 2 * 20 = 880 of the 1000.
    ListScreenShape::GetCanvasScale = [] { return 1.f; };
    list->SetContextWidth(1000);
    for (int i = 0; i < 60; ++i) list->AddData("square", false);
    list->InitData();
    EXPECT_EQ(list->ColCount, 3);
    EXPECT_FLOAT_EQ(list->ItemWidth, 280);
    // With only two columns, entry 2 would lie below the first row and not level with entry 0.
    EXPECT_FLOAT_EQ(list->ListItemBound[2]->UpPos, list->ListItemBound[0]->UpPos);
    // The pool size is taken after the first fill. A second fill of 60 must find all entries free
    // again; if CleanData kept them in use, the pool would have to grow.
    const size_t entries = list->ListItemDataPool.size();
    list->CleanData();
    for (int i = 0; i < 60; ++i) list->AddData("wide", false);
    list->InitData();
    EXPECT_EQ(list->ListItemDataPool.size(), entries);
}

// ---- Pages

class PageViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        auto* canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        view = CreateUIObject("Pages", canvas);
        RectOf(view)->SetSizeDelta({400, 800});
        auto* content = CreateUIObject("Content", view);
        auto* rt = RectOf(content);
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetPivot({0, 1});
        auto* layout = content->AddComponent<HorizontalLayoutGroup>();
        layout->SetSpacing(20);
        // With pages 400 wide, a left padding of 10 and a spacing of 20, page i starts at 10 + i *
        // 420.
        layout->SetPadding({10, 0, 0, 0});
        pages = view->AddComponent<PageView>();
        pages->content = rt;
        pages->horizontalLayout = layout;
        pages->movementType = ScrollRect::MovementType::Unrestricted;
        // ListPerGraph is filled in the same order as the content's children, so a page index, its
        // list and its sibling index all agree. Current relies on this.
        auto* controller = CreateUIObject("Category")->AddComponent<UGraphCategoryPageView>();
        for (int i = 0; i < 5; ++i) {
            auto* page = CreateUIObject("Page" + std::to_string(i), content);
            RectOf(page)->SetSizeDelta({400, 800});
            controller->ListPerGraph.emplace_back(page->AddComponent<MainGraphScroll>());
        }
        // The listener captures this, so it must be removed before dots is destroyed. Events are
        // kept in the order they arrive, which lets a test check a whole series of snaps.
        Torvesk::CWNotificationDelegateCenter::addEventListener(
            MsgEvent::Msg_ReflashDot,
            Torvesk::CWOnNotificationDelegate::Anonymous([this](const Torvesk::Notification& n) {
                dots.push_back(std::get<int>(n.data->at("index")));
            }));
        // One step lets the layout and the components start, so GridWith and the page positions
        // are valid before a test uses them.
        h.Step();
    }
    void TearDown() override { Torvesk::CWNotificationDelegateCenter::removeAllEventListener(); }
    float ContentX() const { return pages->content->localPosition().x; }
    int Current() const {
        auto* c = UGraphCategoryPageView::ShareInstance->currentPScoll.Get();
        return c ? c->gameObject()->SiblingIndex() : -1;
    }
    // A drag by these horizontal steps, from the middle of the view.
    void Drag(std::initializer_list<float> steps) {
        PointerEventData e;
        const auto p = RectOf(view)->position();
        e.position = e.pressPosition = {p.x, p.y};
        pages->OnBeginDrag(e);
        // No step runs in here, so the caller has to step the clock to see the snap that OnEndDrag
        // starts.
        for (float dx : steps) {
            e.delta = {dx, 0};
            e.position.x += dx;
            pages->OnDrag(e);
        }
        pages->OnEndDrag(e);
    }
    test::Harness h;
    GameObject* view = nullptr;
    PageView* pages = nullptr;
    std::vector<int> dots;
};

TEST_F(PageViewTest, PagesSnapAfterAGapOfOneSpacingEach) {
    EXPECT_FLOAT_EQ(pages->GridWith, 400);
    EXPECT_FLOAT_EQ(pages->GetEndPos(0), 10);
    EXPECT_FLOAT_EQ(pages->GetEndPos(1), 430);
    EXPECT_FLOAT_EQ(pages->GetEndPos(3), 1270) << "page 3 starts after three pages and gaps";
    for (int i = 0; i < 5; ++i) {
        pages->GotoPage(i, true);
        EXPECT_EQ(pages->ProcessCurrentObjIndex(PageView::PageViewDirection::None), i)
            << "the snap position of a page lies on that page";
    }
}

TEST_F(PageViewTest, GotoPageClampsTheIndexAndTweensOnTheClock) {
    pages->GotoPage(-3, true);
    EXPECT_FLOAT_EQ(ContentX(), -10);
    EXPECT_EQ(Current(), 0);
    // Index 9 is past the last page and becomes 4, whose position is 10 + 4 * 420 = 1690. False
    // asks for a tween, so nothing moves until the harness steps.
    pages->GotoPage(9, false);
    EXPECT_FLOAT_EQ(ContentX(), -10) << "tweened";
    h.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(ContentX(), -pages->GetEndPos(4));
    EXPECT_EQ(Current(), 4) << "SetCurrentPageView got the clamped index";
    EXPECT_TRUE(dots.empty()) << "GotoPage posts no dot event";
}

TEST_F(PageViewTest, ADragOnItsOwnPageMovesOnePageTheWayItLastMoved) {
    pages->GotoPage(1, true);
    // The content goes from -430 to -500, still within page 1 (430 to 830), so the direction of
    // the last step picks page 2. CurrentObjIndex changes at once, while the position needs the
    // clock.
    Drag({-30, -40});  // a short swipe to the left
    EXPECT_EQ(pages->CurrentObjIndex, 2);
    h.StepSeconds(0.35);
    EXPECT_FLOAT_EQ(ContentX(), -pages->GetEndPos(2));
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(dots, std::vector<int>{2});

    Drag({-30, 50});  // last moved right
    h.StepSeconds(0.35);
    EXPECT_EQ(Current(), 1);

    // A long drag that crossed into another page snaps to the page under the middle.
    Drag({-300, -200});
    // The drag ends at -430 - 500 = -930, on page 2, which spans 850 to 1250. The snap stays there
    // and does not go one page further in the drag's direction, which would give 3.
    h.StepSeconds(0.35);
    EXPECT_EQ(Current(), 2);
    EXPECT_EQ(dots, (std::vector<int>{2, 1, 2}));
}

TEST_F(PageViewTest, AZeroDeltaDragEventChangesNothingAndANewDragKillsTheSnap) {
    pages->GotoPage(2, true);
    PointerEventData e;
    const auto p = RectOf(view)->position();
    e.position = e.pressPosition = {p.x, p.y};
    pages->OnBeginDrag(e);
    // Both values are read after OnBeginDrag, so a later change could only come from the
    // zero-delta event. That event's position does move by 50, which shows that delta decides and
    // not position.
    const float x1 = pages->DragPosX1, x2 = pages->DragPosX2;
    e.position.x += 50;
    e.delta = {0, 0};
    pages->OnDrag(e);
    EXPECT_EQ(pages->DragPosX1, x1);
    EXPECT_EQ(pages->DragPosX2, x2);
    EXPECT_FLOAT_EQ(ContentX(), -pages->GetEndPos(2));
    pages->OnEndDrag(e);
    EXPECT_TRUE(pages->EndDragSequence);
    // An empty drag begins and ends at once: it kills the running snap and starts its own. Only
    // the second snap reaches its end and posts, which makes one dot event and not two.
    Drag({});  // begins before the snap ends
    h.StepSeconds(0.5);
    EXPECT_EQ(dots.size(), 1u) << "the killed snap posted nothing";
}

// ---- Carousel

// A page that keeps the name of its banner entry.
struct TestBanner : Behaviour {
    std::string BannerID;
};

class LoopPageViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        // Stores the entry's image name on the page, which is how Middle tells the pages apart.
        // The component is used without a null check, so the "Test/Banner" template must add
        // TestBanner.
        LoopPageView::InitBannerPage = [](GameObject* page, const TopBannerData& data) {
            page->GetComponent<TestBanner>()->BannerID = data.ImageUrl;
        };
        Templates::Get().Register("Test/Banner", [](GameObject* parent) {
            auto* o = CreateUIObject("Banner", parent);
            o->AddComponent<TestBanner>();
            o->AddComponent<LoopPageViewItem>();
            return o;
        });
        Templates::Get().Register("Test/Dot", [](GameObject* parent) {
            auto* o = CreateUIObject("Dot", parent);
            o->AddComponent<Image>();
            return o;
        });
        canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        LoopPageView::InitBannerPage = nullptr;
        DataManager::TData.reset();
        Torvesk::CWNotificationDelegateCenter::removeAllEventListener();
    }
    // The table is filled before the carousel exists, since the pages are built from it on the
    // first step. Callers must step the harness before they look at ListItem or call Middle.
    LoopPageView* Make(int banners) {
        DataManager::TData = std::make_shared<TopBanner>();
        for (int i = 0; i < banners; ++i) {
            TopBannerData b;
            b.ImageUrl = "banner" + std::to_string(i);
            DataManager::TData->ListTopBanner.push_back(b);
        }
        auto* view = CreateUIObject("Carousel", canvas);
        RectOf(view)->SetSizeDelta({600, 300});
        // The content's origin is the viewport's left edge, so an item at local x 300 sits in
        // the middle.
        auto* content = CreateUIObject("Content", view);
        RectOf(content)->SetAnchors({0, 0.5f}, {0, 0.5f});
        RectOf(content)->SetPivot({0, 0.5f});
        RectOf(content)->SetSizeDelta({600, 300});
        auto* dotRoot = CreateUIObject("Dots", view);
        auto* scroll = view->AddComponent<ScrollRect>();
        scroll->content = RectOf(content);
        scroll->vertical = false;
        scroll->movementType = ScrollRect::MovementType::Unrestricted;
        auto* loop = view->AddComponent<LoopPageView>();
        loop->MainScroll = scroll;
        loop->BannerPrefbas = "Test/Banner";
        loop->DotPrefbas = "Test/Dot";
        loop->BannerRoot = content;
        loop->DotRoot = dotRoot;
        loop->viewport = RectOf(view);
        loop->content = RectOf(content);
        loop->GridWith = 600;
        loop->Space = 0;
        loop->ViewWidth = 600;
        loop->ItemHeight = 300;
        loop->ChooseColor = {1, 0, 0, 1};
        return loop;
    }
    // The banner nearest the viewport's centre.
    static std::string Middle(LoopPageView* loop) {
        auto* rt = loop->BeginDragCurrentRT();
        return rt ? rt->gameObject()->GetComponent<TestBanner>()->BannerID : "";
    }
    test::Harness h;
    GameObject* canvas = nullptr;
};

TEST_F(LoopPageViewTest, FewBannersAreRepeatedToThreeItemsAndAnEmptyTableShowsNothing) {
    // The whole table is repeated until it gives at least three items, so one banner makes 3 and
    // two make 4. Three is the least that leaves a neighbour on both sides of the middle item.
    struct Case {
        int banners;
        size_t items;
    } cases[] = {{0, 0}, {1, 3}, {2, 4}, {3, 3}, {5, 5}};
    for (auto& c : cases) {
        auto* loop = Make(c.banners);
        h.Step();
        EXPECT_EQ(loop->ListItem.size(), c.items) << c.banners;
        EXPECT_EQ(loop->ListDot.size(), c.items) << c.banners;
        // Make replaces the shared table, so the old carousel is destroyed, with a step to carry
        // that out, before the next case begins.
        Destroy(loop->gameObject());
        h.Step();
    }
}

TEST_F(LoopPageViewTest, TheCarouselRollsOnTheClockAndWrapsAround) {
    auto* loop = Make(3);
    h.Step();
    // Items at 300, 900 and -300 (the last): the middle is banner 0 and a refresh moves on.
    EXPECT_EQ(Middle(loop), "banner0");
    // ChooseRT is the item on its way to the middle: set while the carousel moves, null at rest.
    // The waits below rely on that.
    ASSERT_TRUE(loop->ChooseRT);
    ASSERT_TRUE(h.StepUntil([&] { return !loop->ChooseRT; }, 600)) << "arrives";
    EXPECT_EQ(Middle(loop), "banner1");
    EXPECT_EQ(loop->ListDot[1]->color(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(loop->ListDot[0]->color(), Color::white());
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // At rest for the roll interval (3 s of 60 frames), then on the move until it arrives.
        int rest = 0;
        // The limit of 400 ends the wait when no roll starts, so the test then fails at the check
        // below and does not hang.
        while (!loop->ChooseRT && rest < 400) {
            h.Step();
            ++rest;
        }
        EXPECT_NEAR(rest, 180, 2);
        ASSERT_TRUE(h.StepUntil([&] { return !loop->ChooseRT; }, 600));
        seen.push_back(Middle(loop));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"banner2", "banner0", "banner1", "banner2"}))
        << "the item behind the middle one is placed after it each frame";

    // A stop event holds the roll; the continue event restarts it.
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_StopBannerAutoRoll);
    h.StepSeconds(6);
    EXPECT_EQ(Middle(loop), "banner2");
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ContinueBannerAutoRoll);
    // Six seconds cover the 3 s rest and the travel, but not a second rest and travel, so exactly
    // one roll leads from banner 2 to banner 0.
    h.StepSeconds(6);
    EXPECT_EQ(Middle(loop), "banner0");
}

TEST_F(LoopPageViewTest, OnlyAFlickFasterThan200PixelsASecondChoosesANeighbour) {
    auto* loop = Make(3);
    h.StepSeconds(4);
    const std::string middle = Middle(loop);
    for (float v : {200.f, -200.f, 201.f, -201.f}) {
        // No step runs between the cases, so the middle banner stays the same and each speed is
        // judged from the same position.
        loop->TouchRT = loop->BeginDragCurrentRT();
        loop->velocity = {v, 0, 0};
        loop->ModifyMiddleRT(false);
        const auto chosen = loop->ChooseRT->gameObject()->GetComponent<TestBanner>()->BannerID;
        // The limit is strict: exactly 200 either way keeps the middle banner, 201 leaves it. With
        // three different banners both neighbours have another name, so a changed name proves the
        // move.
        if (std::abs(v) <= 200)
            EXPECT_EQ(chosen, middle) << v;
        else
            EXPECT_NE(chosen, middle) << v;
    }
}

}  // namespace
