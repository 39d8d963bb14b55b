// The picture cells and the category pages on a canvas, their previews from a content host on
// loopback.
#include <gtest/gtest.h>

#include "content/RecommendationSystem.h"
#include "data/DataManager.h"
#include "engine/input/InjectedInput.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Templates.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"
#include "screens/home/ConverItem.h"
#include "screens/home/CoverPanelBuilder.h"
#include "screens/home/GraphCellHooks.h"
#include "screens/home/GraphCellTemplates.h"
#include "screens/home/GridView.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "tests/content/ContentTestSupport.h"

using namespace engine;

namespace {

// Fixture for the picture cells, on top of the content client test that provides the server, the
// manager and the harness. Opened pictures and requested videos are recorded by id and scene, in
// the order of the calls.
class GraphCells : public ContentClientTest {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Screen::Get().SetSize(1080, 1920);
        MakeBundleClient();
        GameObject::Create("Recommender")
            ->AddComponent<PaitingRecommendationSystem::RecommendationSystem>();
        canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        CoverPanelBuilder::RegisterTemplates();
        // Both hooks capture this fixture, so TearDown clears them. The video hook never calls the
        // callback it is given, so a locked picture stays locked however often a test taps it.
        GraphCellHooks::OpenGraph = [this](const CGraphDataPtr& e, Vector2, Vector2 size,
                                           TexturePtr, Vector2) {
            opened.push_back(e->GraphID);
            openedSize = size;
        };
        GraphCellHooks::RewardVideo = [this](IR_CALLBACK_RewardVideo, const std::string& scene,
                                             const std::string&) { videos.push_back(scene); };
        h.Step();
        // After the client's start, which takes the built-in catalogue.
        manager->mainGraphData = std::make_shared<MainGraphData>();
    }
    // The texture, download and failure lists are static. Left filled, they would let a preview
    // loaded or failed in one test decide what a cell does in the next, so they are emptied before
    // the base class shuts down.
    void TearDown() override {
        GraphCellHooks::OpenGraph = nullptr;
        GraphCellHooks::RewardVideo = nullptr;
        TKGameManager::ListGraphTexture2D.clear();
        TKGameManager::ListDownloadingID.clear();
        TKGameManager::ListFailedPreviewID.clear();
        ContentClientTest::TearDown();
    }
    // A server picture whose preview the host serves.
    CGraphDataPtr Entry(const std::string& id, std::vector<GraphCategory> categories = {}) {
        auto e = std::make_shared<CGraphData>();
        e->GraphID = id;
        e->location = GraphLocation::Internet;
        e->ListCategory = std::move(categories);
        // The path is made from the id, so "a1" is served at /b/Android/a1@512. A test that wants
        // a failing preview changes the mode of this same path after calling Entry.
        server.Put("/b/Android/" + id + "@512", PreviewBundle());
        manager->mainGraphData->ListAllData.push_back(e);
        // The category lists are derived from ListAllData, so they are sorted again after each
        // addition, and after a test changes an entry's categories.
        manager->mainGraphData->SortData();
        return e;
    }
    // The fraction runs from 0 to 1. A picture for which this is never called has no record at
    // all, which the cells treat differently from a record at 0.
    void Progress(const std::string& id, float fraction, bool adsGet = false) {
        GraphDataPtr record = DataManager::CreateGraphData(id);
        record->CompletePercent = fraction;
        record->AdsGet = adsGet;
    }
    template <class Cell>
    Cell* MakeCell(const std::string& path, float width = 300) {
        GameObject* o = Templates::Get().Instantiate(path, canvas);
        // The cell is a square with this side. The thumbnail's size is worked out from it, so the
        // expected sides in the tests rest on the default of 300.
        RectOf(o)->SetSizeDelta({width, width});
        return o->GetComponent<Cell>();
    }
    template <class Cell>
    bool Arrived(Cell* cell) {
        // Waiting ends on a failed download as well as on a loaded one, so a test that needs the
        // picture must also check the texture.
        return StepUntil([&] { return !cell->Waiting(); });
    }

    GameObject* canvas = nullptr;
    std::vector<std::string> opened, videos;
    Vector2 openedSize;
};

TEST_F(GraphCells, TheCellsShowProgressBadgesAndTheThumbnailSquare) {
    struct Case {
        const char* id;
        float fraction;  // < 0: no record
        Vector2 art;
        const char* text;  // "" : no progress shown
        bool complete, badgeNew;
        float side;
    };
    // The percent is cut off, not rounded: 0.005 gives "0%" and 0.999 gives "99%", so "100%"
    // appears only on a finished picture. A 2048 x 1536 picture fills the 300 square by its
    // height, which makes it 300 * 2048 / 1536 = 400 wide. A picture of size 0 x 0 falls back to
    // the plain square.
    const Case cases[] = {
        {"started", 0.005f, {2048, 2048}, "0%", false, false, 300},
        {"almost", 0.999f, {2048, 2048}, "99%", false, false, 300},
        {"finished", 1.0f, {2048, 2048}, "100%", true, false, 300},
        {"wide", -1, {2048, 1536}, "", false, true, 400},
        {"unsized", -1, {0, 0}, "", false, true, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        CGraphDataPtr e = Entry(c.id);
        e->SvgWidth = c.art.x;
        e->SvgHeight = c.art.y;
        // Both flags are set in each case, so the differences between the badges come from the
        // progress alone: a record hides the new badge, and completion hides the recommend badge.
        e->flag_new = true;
        e->Recommend = true;
        if (c.fraction >= 0) Progress(c.id, c.fraction);
        auto* cell = MakeCell<MainGraphItem>(GraphCellTemplates::kMainGraphItem);
        cell->InitData(e);
        ASSERT_TRUE(Arrived(cell));
        ASSERT_TRUE(cell->GraphImage512->texture()) << "the preview from the host";
        const bool shown = *c.text != 0;
        EXPECT_EQ(cell->ProgressRoot->activeSelf(), shown);
        if (shown) {
            EXPECT_EQ(cell->TextProgress->text(), c.text);
            EXPECT_FLOAT_EQ(cell->ProgressBar->fillAmount(), c.fraction);
        }
        EXPECT_EQ(cell->Complete->activeSelf(), c.complete);
        EXPECT_EQ(cell->NewImage->gameObject()->activeSelf(), c.badgeNew);
        EXPECT_EQ(cell->Image_Recommend->enabled(), !c.complete);
        EXPECT_FALSE(cell->ADsImage->gameObject()->activeSelf());
        EXPECT_FLOAT_EQ(RectOf(cell->GraphImage512.Get())->sizeDelta().x, c.side);
    }

    // The same finished picture in the collection: its percent, never the complete mark.
    auto* cover = MakeCell<ConverItem>(GraphCellTemplates::kConverItem);
    // The entry and its finished record are left over from the loop above, so this part must come
    // after it.
    cover->InitItem(manager->GetCGraphData("finished"));
    ASSERT_TRUE(Arrived(cover));
    EXPECT_EQ(cover->TextProgress->text(), "100%");
    EXPECT_FALSE(cover->Complete->activeSelf());
}

// One locked picture is tapped in four situations. The exact lists of opened ids and video scenes
// show which way each tap went, and each step builds on the state the last one left.
TEST_F(GraphCells, AnAdLockedPictureGoesToTheCardUntilThePlayerUnlockedOneThere) {
    CGraphDataPtr e = Entry("locked");
    e->getGraphType = GetGraphType::ads;
    auto* cell = MakeCell<MainGraphItem>(GraphCellTemplates::kMainGraphItem);
    cell->InitData(e);
    ASSERT_TRUE(Arrived(cell));
    EXPECT_TRUE(cell->ADsImage->gameObject()->activeSelf());
    cell->OnClick();
    EXPECT_EQ(opened, std::vector<std::string>{"locked"}) << "the card offers the unlock";
    EXPECT_TRUE(videos.empty());

    // This key stands for an unlock made earlier on the card. With it set, the same tap skips the
    // card and asks for the video, with the picture's id in the scene name.
    DataManager::SetKeyValue<bool>(CWSaveKey::Key_FirstAdsGetGraph, true);
    cell->OnClick();
    EXPECT_EQ(videos, std::vector<std::string>{"UnlockGraph_locked"}) << "now the video at once";
    // Started but never unlocked: the grid hands it to the card, the collection plays.
    Progress("locked", 0.2f, false);
    cell->OnClick();
    EXPECT_EQ(opened.size(), 2u);
    auto* cover = MakeCell<ConverItem>(GraphCellTemplates::kConverItem);
    cover->InitItem(e);
    ASSERT_TRUE(Arrived(cover));
    cover->OnClick();
    // The collection's scene name carries no id, unlike the grid's "UnlockGraph_locked".
    EXPECT_EQ(videos.back(), "UnlockGraph");
}

TEST_F(GraphCells, APreviewTheHostDoesNotHaveEndsInAPlaceholderThatOpensOnATap) {
    CGraphDataPtr e = Entry("gone");
    // Entry has just put a good preview at this path, so the mode is changed after it and before
    // InitData asks for the file.
    server.SetMode("/b/Android/gone@512", ContentServer::Mode::NotFound);
    auto* cell = MakeCell<MainGraphItem>(GraphCellTemplates::kMainGraphItem);
    cell->InitData(e);
    EXPECT_TRUE(cell->Waiting());
    cell->OnClick();
    EXPECT_TRUE(opened.empty()) << "no tap while the preview is on its way";
    ASSERT_TRUE(Arrived(cell)) << "the spinner stops on the failure";
    EXPECT_TRUE(cell->flag_PreviewFailed);
    EXPECT_FALSE(cell->GraphImage512->texture());
    EXPECT_FALSE(cell->Wait->activeSelf());
    // A handle that was never valid and one whose coroutine is done both pass; only a poll that is
    // still running fails.
    EXPECT_FALSE(cell->Cor.Valid() && !cell->Cor.IsDone()) << "the poll has ended";
    cell->OnClick();
    EXPECT_EQ(opened, std::vector<std::string>{"gone"});
}

// The home screen's category view over a catalogue of three categories.
class CategoryPages : public GraphCells {
  protected:
    // The catalogue and the player's order must be in place before the home object is switched on,
    // since the pages are made from them. With one page built per frame, six frames are enough for
    // the three pages New, flowers and animals.
    void SetUp() override {
        GraphCells::SetUp();
        for (auto* id : {"a1", "a2", "a3"}) Entry(id, {GraphCategory::animals});
        for (auto* id : {"f1", "f2"}) Entry(id, {GraphCategory::flowers});
        DataManager::SetCategorySort({GraphCategory::flowers, GraphCategory::animals});
        home = CreateStretchedUIObject("Home", canvas);
        home->SetActive(false);
        cover = CoverPanelBuilder::Build(home);
        pages = cover->ClassGraphRoot.Get();
        home->SetActive(true);
        h.Step(6);
    }
    std::vector<std::string> PageNames() const {
        std::vector<std::string> names;
        // An empty reference becomes "-", so a lost page shows up in the comparison instead of
        // crashing the test.
        for (auto& p : pages->ListPerGraph) names.push_back(p ? p->gameObject()->name() : "-");
        return names;
    }
    GameObject* home = nullptr;
    CoverPanel* cover = nullptr;
    UGraphCategoryPageView* pages = nullptr;
};

// In the SortCategories example birds are not in the player's list and so share place 0 with
// flowers. They come out ahead because they also stood ahead in the input. New leads wherever it
// stood.
TEST_F(CategoryPages, NewComesFirstThenThePlayersOrderOnePageAFrame) {
    EXPECT_EQ(PageNames(), (std::vector<std::string>{"New", "flowers", "animals"}));
    ASSERT_EQ(pages->ListDotItem.size(), 3u);
    EXPECT_EQ(pages->currentPScoll.Get(), pages->ListPerGraph[0].Get());
    EXPECT_EQ(pages->TopBlock->gameObject()->Parent(),
              pages->ListPerGraph[0]->content->gameObject())
        << "the shared block rides in the first page";
    EXPECT_EQ(pages->ListPerGraph[2]->GetData().size(), 3u);
    // The New page holds the whole catalogue, 3 animals and 2 flowers, although none of these
    // entries names New as a category.
    EXPECT_EQ(pages->ListPerGraph[0]->GetData().size(), 5u);
    // Pages built in a frame each: a fresh rebuild has one page after its first frame.
    EXPECT_EQ(
        UGraphCategoryPageView::SortCategories({GraphCategory::animals, GraphCategory::New,
                                                GraphCategory::birds, GraphCategory::flowers}),
        (std::vector<GraphCategory>{GraphCategory::New, GraphCategory::birds,
                                    GraphCategory::flowers, GraphCategory::animals}))
        << "a category the player's list lacks counts as its first place";
}

// My works: the title bar's switch flips the list between the pictures in progress and the
// completed ones, and tapping the lit tab again brings the list back to its top.
TEST_F(CategoryPages, MyWorksSwitchesToTheCompletedPicturesAndARepeatedTabTapScrollsUp) {
    Progress("a1", 0.5f);
    Progress("f1", 1);
    // The taps below are real pointer input, which reaches a button only through a raycaster on
    // the canvas and a living event system.
    canvas->AddComponent<GraphicRaycaster>();
    EventSystem::Get();
    GridView::GetCGraphData = [this](const std::string& id) {
        return manager->mainGraphData->Find(id);
    };
    // Press and release each get a frame of their own, so that the event system sees them as two
    // changes and makes a click of them.
    auto tap = [&](Component* c) {
        const Vector3 p = RectOf(c)->position();
        auto& input = Input::Get().UseInjected();
        input.Press({p.x, p.y});
        h.Step();
        input.Release({p.x, p.y});
        h.Step();
    };
    tap(cover->BtnCollect.Get());
    auto* grid = cover->CollectRoot->GetComponent<GridView>();
    ASSERT_TRUE(grid->gameObject()->activeInHierarchy());
    // Reads the list's current data on each call, so the same lambda serves before and after the
    // switch.
    auto ids = [&] {
        std::vector<std::string> out;
        for (auto& e : grid->Scroll->GetData()) out.push_back(e->GraphID);
        return out;
    };
    EXPECT_EQ(ids(), std::vector<std::string>{"a1"});
    ASSERT_TRUE(grid->switchButton && grid->TextPainting && grid->TextComplete);
    EXPECT_EQ(grid->TextPainting->color(), Color::white()) << "the lit side is the knob's";

    tap(grid->switchButton.Get());
    // Gives the knob time to reach the other side before the state and the label colours are read.
    h.StepSeconds(0.2);
    EXPECT_TRUE(grid->switchButton->GetStatus());
    EXPECT_EQ(ids(), std::vector<std::string>{"f1"});
    EXPECT_EQ(grid->TextComplete->color(), Color::white());
    EXPECT_EQ(grid->TextPainting->color(), (Color{0, 0, 0, 1}));

    // Left where it is put, so that only the tab's repeat tap can bring it back.
    grid->Scroll->scrollRect->movementType = ScrollRect::MovementType::Unrestricted;
    const float top = grid->Scroll->GetContextOffset();
    grid->Scroll->SetContextOffset(400);
    h.Step();
    // Without this check the last comparison would also pass if the offset had never moved.
    ASSERT_NE(grid->Scroll->GetContextOffset(), top);
    tap(cover->BtnCollect.Get());
    h.StepSeconds(0.3);
    EXPECT_FLOAT_EQ(grid->Scroll->GetContextOffset(), top) << "the tab's repeat tap";
    GridView::GetCGraphData = nullptr;
}

// The pages lie side by side and the pager moves left to show a later one, so the target is the
// negated end position. After 0.2 s the glide is under way and the current page has not changed
// yet; after 0.45 s in total it is over, and the page, the top block and the dot colours have
// followed.
TEST_F(CategoryPages, ADotTapGlidesThePagerToItsPageInFourTenths) {
    DotItem* dot = pages->ListDotItem[2].Get();
    dot->OnClick();
    const float target = -pages->pageView->GetEndPos(2);
    h.StepSeconds(0.2);
    const float halfway = pages->Context->localPosition().x;
    EXPECT_LT(halfway, 0);
    EXPECT_GT(halfway, target) << "still gliding";
    EXPECT_NE(pages->currentPScoll.Get(), pages->ListPerGraph[2].Get());
    h.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(pages->Context->localPosition().x, target);
    EXPECT_EQ(pages->currentPScoll.Get(), pages->ListPerGraph[2].Get());
    EXPECT_EQ(pages->TopBlock->gameObject()->Parent(),
              pages->ListPerGraph[2]->content->gameObject());
    EXPECT_EQ(pages->ListDotItem[2]->Bg->color(), pages->ListDotItem[2]->SelectBgColor);
    EXPECT_EQ(pages->ListDotItem[0]->Bg->color(), pages->ListDotItem[0]->UnSelectBgColor);
    // Page 0 is two page widths from page 2, so its view is switched off to spare drawing it.
    EXPECT_FALSE(pages->ListPerGraph[0]->scrollRect->viewRect()->gameObject()->activeSelf())
        << "a page two widths away is not drawn";
}

TEST_F(CategoryPages, ACategorySwapRebuildsThePagesAndTheTopBlockSurvives) {
    // The Ref turns false if the block is destroyed. The block is a child of the first page, so a
    // rebuild has to take it out before that page goes.
    Ref<RectTransform> block(pages->TopBlock.Get());
    // The same categories: the pages are refreshed, not rebuilt.
    MainGraphScroll* first = pages->ListPerGraph[1].Get();
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashAllUI);
    // The pointer is compared, not the contents: a rebuilt page would be a different object even
    // with the same pictures.
    EXPECT_EQ(pages->ListPerGraph[1].Get(), first);

    // Flowers leave, birds come: as many categories as before, yet other pages.
    for (auto& e : manager->mainGraphData->ListAllData)
        if (e->ListCategory == std::vector<GraphCategory>{GraphCategory::flowers})
            e->ListCategory = {GraphCategory::birds};
    // The entries now name birds, but the categories are regrouped only here. It has to happen
    // before the message, or the rebuild would still find flowers.
    manager->mainGraphData->SortData();
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashAllUI);
    // A second request while the first build runs stops that build and starts over.
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashAllUI);
    // One frame per page makes three frames for the restarted build, and five leave some room.
    h.Step(5);
    ASSERT_TRUE(block) << "the top block was not destroyed with the pages";
    EXPECT_EQ(PageNames(), (std::vector<std::string>{"New", "birds", "animals"}))
        << "birds, missing from the player's order, count as its first place";
    EXPECT_EQ(block->gameObject()->Parent(), pages->ListPerGraph[0]->content->gameObject());
    EXPECT_EQ(pages->ListDotItem.size(), 3u);
    // Counting the children as well shows that the stopped build left no page behind under the
    // pager, which the page list alone would not reveal.
    EXPECT_EQ(pages->Context->gameObject()->ChildCount(), 3);
}

}  // namespace

namespace {

// Nothing has loaded a preview for this entry, so the banner has to make a picture itself. Its
// aspect comes from the entry: 2048 x 1024 calls for a texture twice as wide as high, while the
// size handed over stays 2048 x 1024.
TEST_F(CategoryPages, AnEditorBannerWithoutACachedPictureOpensAWhiteOneOfItsAspect) {
    CGraphDataPtr e = Entry("editors_pick");
    e->SvgWidth = 2048;
    e->SvgHeight = 1024;
    TexturePtr handed;
    Vector2 size;
    CoverPanel::OpenGraph = [&](const CGraphDataPtr&, Vector2, Vector2 s, TexturePtr t, Vector2) {
        handed = t;
        size = s;
    };
    TopBannerData banner;
    banner.bannerType = TopBannerType::Editor;
    banner.StringHelper = "editors_pick";
    cover->doBannerClick(banner, nullptr);
    // The hook refers to local variables, so it is cleared before the assertion below, which may
    // leave the test early.
    CoverPanel::OpenGraph = nullptr;
    ASSERT_NE(handed, nullptr);
    EXPECT_EQ(handed->width(), 2 * handed->height());
    EXPECT_EQ(size, (Vector2{2048, 1024}));
    banner.StringHelper = "not_in_the_catalogue";
    handed.reset();
    cover->doBannerClick(banner, nullptr);
    EXPECT_EQ(handed, nullptr);
}

}  // namespace
