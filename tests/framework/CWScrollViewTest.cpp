/*
 * Checks a scrolling list that places its items in columns and keeps views just for the rows in or
 * touching the visible band. Two tests call the column arithmetic directly; the others build a
 * ListScene, set up a NumberList through Make, feed it numbers through Fill, then read the records
 * in ListItemBound and the views in ListItemObjectPool. Most scrolling is done by moving the
 * content and calling OnValueChange by hand, so a visibility pass runs without waiting for a
 * frame. Item positions run downwards as negative y, while a positive anchored y on the content
 * scrolls towards later items.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/log/Log.h"
#include "framework/CWScrollView.h"
#include "framework/ListLayout.h"
#include "tests/framework/ListFixture.h"

using namespace engine;

namespace {

struct NumberCell : CWScrollItem<int> {
    int inits = 0;
    void InitData(int data) override {
        CWScrollItem<int>::InitData(data);
        ++inits;
    }
};

// Heights by item: a list whose rows differ, to see the shortest-column placement.
struct NumberList : CWScrollView<int> {
    std::vector<float> heights;
    // The heights are cycled by item value: with five heights, item 7 would take heights[2]. The
    // empty check comes first because the modulo would otherwise divide by zero.
    float CalcItemHeight(const int& i) override {
        return heights.empty() ? ItemHeight : heights[size_t(i) % heights.size()];
    }
};

class CWScrollViewTest : public ::testing::Test {
  protected:
    void SetUp() override { Log::SetEcho(false); }
    // The hook is static and outlives the fixture, so a screen shape left here would carry over
    // into the next test.
    void TearDown() override { ListScreenShape::GetCanvasScale = nullptr; }
    using ListScene = listtest::ListScene;

    // A phone-shaped screen: the UI root says 0, so ColCount and ItemWidth/Height hold.
    NumberList* Make(ListScene& scene, int cols, float w, float h) {
        ListScreenShape::GetCanvasScale = [] { return 0.f; };
        // The cell must be registered under the path that ItemObject names before Fill makes the
        // list create views.
        ListScene::RegisterCell<NumberCell>("Test/NumberCell");
        auto* list = scene.list->AddComponent<NumberList>();
        list->ItemObject = "Test/NumberCell";
        list->ColCount = cols;
        list->ItemWidth = w;
        list->ItemHeight = h;
        list->SetContextWidth(RectOf(scene.list)->rect().width);
        return list;
    }
    // Each item's value equals its index, which lets the tests compare Data with a position in
    // ListItemBound. The rows must be in place before InitData, since that call does the layout;
    // with n = 0 it still runs and sizes the empty content.
    static void Fill(NumberList* list, int n) {
        list->CleanData();
        for (int i = 0; i < n; ++i) list->AddData(i);
        list->InitData();
    }
    static int LiveViews(NumberList* list) {
        int live = 0;
        for (auto& v : list->ListItemObjectPool)
            if (v && v->gameObject()->activeSelf()) ++live;
        return live;
    }
};

TEST(PlaceColumns, MarginsSizesAndTheSettingsThatWouldDivideByZero) {
    // In the first case 3 cells of 300 and 2 gaps of 20 take 940 of 1000, and the 60 left over
    // makes two margins of 30. With auto space, 3 cells of 200 leave 400 for 2 gaps and 2 margins,
    // so each gets 100 and the given spacings 5 and 7 are overridden. With 0 or -2 columns, one
    // cell of 100 in 500 leaves margins of 200.
    struct Case {
        const char* what;
        ColumnSettings in;
        int cols;
        float side, width, height, spacingX, spacingY;
        bool logged;
    } cases[] = {
        {"fits", {1000, 3, 300, 400, 20, 30, 0, false}, 3, 30, 300, 400, 20, 30, false},
        {"too narrow: margin 10, width shrinks, aspect kept",
         {900, 3, 300, 600, 20, 30, 0, false},
         3,
         10,
         860.f / 3,
         2 * 860.f / 3,
         20,
         30,
         true},
        {"auto space: margins equal gaps",
         {1000, 3, 200, 200, 5, 7, 0, true},
         3,
         100,
         200,
         200,
         100,
         100,
         false},
        {"no columns is one column",
         {500, 0, 100, 100, 10, 10, 0, false},
         1,
         200,
         100,
         100,
         10,
         10,
         false},
        {"negative columns is one column",
         {500, -2, 100, 100, 10, 10, 0, false},
         1,
         200,
         100,
         100,
         10,
         10,
         false},
        {"zero width in a narrow content gives a square cell",
         {-10, 2, 0, 300, 10, 10, 0, false},
         2,
         10,
         -20,
         -20,
         10,
         10,
         true},
    };
    for (const auto& c : cases) {
        const ColumnLayout out = PlaceColumns(c.in);
        SCOPED_TRACE(c.what);
        EXPECT_EQ(out.colCount, c.cols);
        EXPECT_FLOAT_EQ(out.sideSpace, c.side);
        EXPECT_FLOAT_EQ(out.itemWidth, c.width);
        EXPECT_FLOAT_EQ(out.itemHeight, c.height);
        EXPECT_FLOAT_EQ(out.spacingX, c.spacingX);
        EXPECT_FLOAT_EQ(out.spacingY, c.spacingY);
        EXPECT_EQ(!out.shrinkLog.empty(), c.logged);
        // Fatal on a mismatch, because the next line reads columns[0]; x is the centre of a
        // column, not its left edge.
        ASSERT_EQ(int(out.columns.size()), c.cols);
        EXPECT_FLOAT_EQ(out.columns[0].x, out.sideSpace + out.itemWidth / 2);
    }
    const auto narrow = PlaceColumns({900, 3, 300, 600, 20, 30, 0, false});
    EXPECT_EQ(narrow.shrinkLog,
              "contentWidth:900 sideSpace:10 ColCount:3 ItemWidth:286.66666 ItemHeight:573.3333");
}

TEST(PlaceColumns, TiesGoToTheLowestColumn) {
    // Column ends are negative, so the highest one is the largest y: -5 beats -10, and of the two
    // equal columns index 1 wins. An empty list has no column to name and gives -1.
    EXPECT_EQ(GetTopColumn({{0, -10}, {0, -5}, {0, -5}}), 1);
    EXPECT_EQ(GetTopColumn({{0, 0}, {0, 0}}), 0);
    EXPECT_EQ(GetTopColumn({}), -1);
}

TEST_F(CWScrollViewTest, ItemsGoIntoTheColumnThatEndsHighest) {
    ListScene scene(640, 1000);
    auto* list = Make(scene, 3, 200, 100);
    list->SpacingX = 10;
    list->SpacingY = 10;
    list->TopPadding = 50;
    list->BottomPadding = 40;

    Fill(list, 0);
    EXPECT_FLOAT_EQ(scene.content->sizeDelta().y, 50) << "an empty list is TopPadding high";
    EXPECT_EQ(LiveViews(list), 0);

    list->heights = {300, 100, 200, 100, 100};
    Fill(list, 5);
    ASSERT_EQ(list->ListItemBound.size(), 5u);
    // Columns at x 110, 320, 530; item 3 goes under the 100-high item 1, item 4 under item 2
    // and item 3 together ending at -50-210 = -260 ... ties to the lowest index.
    const float xs[] = {110, 320, 530, 320, 530};
    // Item 3 starts at -150 - 10 = -160 and ends at -260. The columns then end at -350, -260 and
    // -250, so item 4 goes into the third one and starts at -250 - 10 = -260.
    const float tops[] = {-50, -50, -50, -160, -260};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* b = list->ListItemBound[i];
        EXPECT_EQ(b->Data, i);
        EXPECT_FLOAT_EQ(b->Pos.x, xs[i]);
        EXPECT_FLOAT_EQ(b->UpPos, tops[i]);
        EXPECT_FLOAT_EQ(b->DownPos - b->UpPos, -list->heights[i]);
    }
    // The longest column ends at -360 (item 4: -260 - 100); then SpacingY and BottomPadding.
    EXPECT_FLOAT_EQ(scene.content->sizeDelta().y, 360 + 10 + 40);
    EXPECT_EQ(LiveViews(list), 5);
}

TEST_F(CWScrollViewTest, ATabletShapedScreenOrNoUIRootTakesThePadSettings) {
    ListScene scene(1000, 1000);
    auto* list = Make(scene, 3, 200, 100);
    list->ColPadCount = 4;
    list->ItemPadWidth = 220;
    list->ItemPadHeight = 330;
    // Must come after Make, which installs a hook of its own. With no hook the Pad values
    // overwrite ColCount and the item size during Fill.
    ListScreenShape::GetCanvasScale = nullptr;
    Fill(list, 4);
    EXPECT_EQ(list->ColCount, 4);
    EXPECT_FLOAT_EQ(list->ItemWidth, 220);
    EXPECT_FLOAT_EQ(list->ListItemBound[3]->UpPos - list->ListItemBound[3]->DownPos, 330);
    EXPECT_FLOAT_EQ(list->ListItemBound[0]->UpPos, list->ListItemBound[3]->UpPos) << "one row";
}

TEST_F(CWScrollViewTest, TenThousandItemsKeepOnlyTheVisibleCellsWhileScrollingEndToEnd) {
    ListScene scene(600, 1000);
    auto* list = Make(scene, 3, 200, 200);
    Fill(list, 10000);
    // 3334 rows of 200 in a 1000-high view: at most 7 rows (rows touching an edge count).
    const float height = scene.content->sizeDelta().y;
    EXPECT_FLOAT_EQ(height, 3334 * 200);
    int most = 0;
    std::set<int> seen;
    // The step of a third of the view height is shorter than the view, so no row can be jumped
    // over between two passes.
    for (float y = 0; y <= height; y += 1000 / 3.f) {
        scene.content->SetAnchoredPosition({0, y});
        list->OnValueChange();
        most = std::max(most, LiveViews(list));
        for (auto* b : list->ListItemBound) {
            auto* view = b->ItemObject.Get();
            if (!view) continue;
            // Views move from record to record as the list scrolls, so one that was not filled
            // again would still carry the number of its former row.
            ASSERT_EQ(view->Data, b->Data) << "a view shows the record it is stored in";
            ASSERT_TRUE(view->gameObject()->activeSelf());
            seen.insert(b->Data);
        }
        EXPECT_EQ(list->OnceShowCount, LiveViews(list));
    }
    // Seven rows of three cells make 21: when the scroll offset is a multiple of 200, five rows
    // fill the view and one more touches it at each end.
    EXPECT_LE(most, 21);
    EXPECT_LE(list->ListItemObjectPool.size(), 21u) << "views are recycled, not made anew";
    EXPECT_EQ(seen.size(), 10000u) << "every item was shown on the way";
}

TEST_F(CWScrollViewTest, AnItemTouchingTheBandEdgeIsVisible) {
    ListScene scene(200, 1000);
    auto* list = Make(scene, 1, 200, 500);
    Fill(list, 4);  // items at [0,-500], [-500,-1000], [-1000,-1500], ...
    EXPECT_EQ(list->OnceShowCount, 3) << "item 2's top edge lies on the view's bottom";
    scene.content->SetAnchoredPosition({0, 1000});  // item 1's bottom now on the view's top
    list->OnValueChange();
    EXPECT_EQ(list->OnceShowCount, 3);
    EXPECT_TRUE(list->ListItemBound[1]->ItemObject);
    // Half a unit further the band starts at -1000.5, so item 1, which ends at -1000, no longer
    // touches it and gives up its view.
    scene.content->SetAnchoredPosition({0, 1000.5f});
    list->OnValueChange();
    EXPECT_FALSE(list->ListItemBound[1]->ItemObject);
}

TEST_F(CWScrollViewTest, ParkedViewsStayActiveAndOnlyParkedOnesAreReused) {
    ListScene scene(200, 1000);
    auto* list = Make(scene, 1, 200, 500);
    // Set before Fill so that it holds from the first pass. Parked views then stay active, so
    // activeSelf cannot tell them from shown ones and the test looks at their position instead.
    list->flag_Deactive = false;
    Fill(list, 6);
    ASSERT_EQ(list->ListItemObjectPool.size(), 3u);
    // The band is now -2000 to -3000. Item 3 ends at -2000 and just touches it, so with items 4
    // and 5 exactly three views are needed, as many as the pool holds.
    scene.content->SetAnchoredPosition({0, 2000});
    list->OnValueChange();
    for (auto& v : list->ListItemObjectPool) EXPECT_TRUE(v->gameObject()->activeSelf());
    EXPECT_EQ(list->ListItemObjectPool.size(), 3u) << "items 3, 4 and 5 took the parked views";
    int parked = 0;
    for (auto& v : list->ListItemObjectPool)
        if (RectOf(v.Get())->localPosition().x >= 1e8f) ++parked;
    EXPECT_EQ(parked, 0);
}

TEST_F(CWScrollViewTest, InsertingAndRemovingRelaysOutWithoutGrowingThePools) {
    ListScene scene(400, 400);
    auto* list = Make(scene, 2, 200, 200);
    Fill(list, 60);
    const size_t records = list->ListItemBoundPool.size(), views = list->ListItemObjectPool.size();
    EXPECT_EQ(records, 60u) << "50 made at creation, 10 more for the layout";
    // Insert 99 at the front, remove 5.
    auto data = list->GetData();
    // The local copy survives the CleanData calls below. One item goes in and one comes out, so
    // the count stays at 60 and the pool sizes can be compared directly. The order becomes 99, 0,
    // 1, 2, 3, 4, 6, which is why index 6 holds 6 again.
    data.insert(data.begin(), 99);
    data.erase(std::find(data.begin(), data.end(), 5));
    // Three rounds, so that records or views created anew on a relayout would show up as growing
    // pools.
    for (int round = 0; round < 3; ++round) {
        list->CleanData();
        for (int d : data) list->AddData(d);
        list->InitData();
    }
    EXPECT_EQ(list->ListItemBoundPool.size(), records);
    EXPECT_EQ(list->ListItemObjectPool.size(), views);
    EXPECT_EQ(list->ListItemBound[0]->Data, 99);
    EXPECT_EQ(list->ListItemBound[1]->Data, 0);
    EXPECT_FLOAT_EQ(list->ListItemBound[1]->Pos.x, 300) << "item 0 moved to the second column";
    EXPECT_EQ(list->ListItemBound[6]->Data, 6);
    auto* first = list->ListItemBound[0]->ItemObject.Get();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Data, 99);
}

TEST_F(CWScrollViewTest, ScrollingToTheTopAndBottomOnTheClock) {
    ListScene scene(200, 1000);
    auto* list = Make(scene, 1, 200, 500);
    // The bottom target is y = 5000, the full height of ten rows of 500. That is 1000 beyond the
    // point where the content's end meets the view's bottom, so the rect must not hold the content
    // to its bounds.
    scene.scroll->movementType = ScrollRect::MovementType::Unrestricted;
    Fill(list, 10);
    list->SetScrollBottom(0.5f);
    EXPECT_FLOAT_EQ(scene.content->anchoredPosition().y, 0) << "tweened, not yet moved";
    scene.harness.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(scene.content->anchoredPosition().y, 5000);
    // At y = 5000 the last row's lower edge lies exactly on the top of the view, and an item
    // touching the band counts as visible.
    EXPECT_TRUE(list->ListItemBound[9]->ItemObject) << "the scroll rect's change ran the pass";
    list->SetScrollTop(0);
    // A duration of 0 moves the content and refreshes the views within the call, with no step of
    // the clock.
    EXPECT_FLOAT_EQ(scene.content->anchoredPosition().y, 0);
    EXPECT_TRUE(list->ListItemBound[0]->ItemObject);
    EXPECT_FALSE(list->ListItemBound[9]->ItemObject);
}

}  // namespace
