#include <gtest/gtest.h>

#include <filesystem>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "data/LocalFileManager.h"
#include "engine/input/Input.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "painting/CWSVGIMAGE.h"
#include "painting/CWSVGManager.h"
#include "painting/ColorRules.h"
#include "screens/home/PageViews.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "screens/painting/ColorButton.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/GraphPanel.h"
#include "screens/painting/UBtnScroll.h"
#include "shell/UIManager.h"
#include "tests/app/NoUpdateNotes.h"

namespace {

bool Painting(const std::string& id) {
    auto* manager = Calderwyn::CWSVGManager::ShareInstance.Get();
    auto* panel = GamePanel::ShareInstance.Get();
    return manager && panel && panel->gameObject()->activeInHierarchy() && manager->cGraphData &&
           manager->cGraphData->GraphID == id && !manager->Opening() && !manager->ListSVG.empty();
}

// The game's scenes loaded up to the UI root, past the tutorial (the game starts at home) and
// with today's gift taken (its panel does not cover the home grid).
struct HomeToPainting : ::testing::Test {
    engine::test::Harness h;
    NoUpdateNotes notes;
    engine::InjectedInput& input = engine::Input::Get().UseInjected();
    UIManager* ui = nullptr;
    long mainSceneFrame = 0;  // the frame the UI root came at

    void SetUp() override {
        if (!std::filesystem::exists(engine::Paths::Current().streamingAssets / "android/svg/svg"))
            GTEST_SKIP() << "the built-in pictures were not imported";
        RegisterScenes(h.engine().Scenes());
        h.engine().Scenes().LoadScene(0);
        h.StepUntil([] { return UIManager::ShareInstance.Get() != nullptr; }, 600);
        ui = UIManager::ShareInstance.Get();
        ASSERT_NE(ui, nullptr);
        DataManager::SetGuide(100);
        DataManager::DailyGiftGet(DailyGiftType::Ordinary);
        mainSceneFrame = h.engine().Time().frameCount;
    }
    bool AtHome() {
        return h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 600);
    }
    // The second cell of the first page ("New") with its thumbnail in, after the logo faded.
    MainGraphItem* SecondNewCell() {
        h.Step(150);
        auto* pages = UGraphCategoryPageView::ShareInstance.Get();
        if (!pages || pages->ListPerGraph.empty()) return nullptr;
        MainGraphScroll* page = pages->ListPerGraph.front().Get();
        if (page->graphCategory != GraphCategory::New || page->ListItemBound.size() < 2)
            return nullptr;
        auto* cell = static_cast<MainGraphItem*>(page->ListItemBound[1]->ItemObject.Get());
        if (!cell || !h.StepUntil([&] { return !cell->Waiting(); }, 600)) return nullptr;
        return cell;
    }
    void Tap(engine::Vector3 p) {
        input.Press({p.x, p.y});
        h.Step();
        input.Release({p.x, p.y});
    }
    void Escape() {
        input.KeyDown(engine::Keys::Escape);
        h.Step();
        input.KeyUp(engine::Keys::Escape);
    }
};

// The whole road of a start: the home grid after the logo, a tap on a cell opens its picture,
// a tap on a palette colour picks it, a click on one of its numbers fills the region, and
// Escape goes back home, where the cell shows the progress.
TEST_F(HomeToPainting, ACellTapOpensItsPictureForPaintingAndEscapeGoesBack) {
    ASSERT_TRUE(AtHome());
    EXPECT_NEAR((h.engine().Time().frameCount - mainSceneFrame) / 60.0, 2.1, 0.05)
        << "the home screen follows the logo";
    MainGraphItem* pick = SecondNewCell();
    ASSERT_NE(pick, nullptr) << "the thumbnail arrives";
    EXPECT_FALSE(pick->TextProgress->gameObject()->activeSelf()) << "a new picture has no progress";
    EXPECT_EQ(engine::RectOf(pick)->rect().width > 100, true) << "cells are laid out";
    Tap(engine::RectOf(pick)->position());
    const std::string id = pick->Data->GraphID;
    ASSERT_TRUE(h.StepUntil([&] { return Painting(id); }, 60 * 30)) << id;
    EXPECT_FALSE(ui->uCoverPanel->gameObject()->activeSelf());
    // The card flies onto the painting area and goes, and the opening overlay with it.
    EXPECT_TRUE(h.StepUntil(
        [&] { return !ui->_UGraphPanel->gameObject()->activeSelf() && !ui->LoadingGraph; }, 60 * 4))
        << "the card is gone";

    // A click on the first colour of the palette picks it, and one on a number of that colour
    // fills its region.
    auto* manager = Calderwyn::CWSVGManager::ShareInstance.Get();
    auto* bar = UBtnScroll::ShareInstance.Get();
    ASSERT_TRUE(bar && !bar->ListBtnData.empty());
    ColorButton* first = bar->ButtonOf(bar->ListBtnData[0]->Group);
    ASSERT_NE(first, nullptr);
    engine::Vector3 swatch = first->rt->position();
    Tap(swatch);
    h.Step();
    Calderwyn::SVGColorGroup* current = manager->GetCurrentSVGColorGroup();
    ASSERT_NE(current, nullptr) << "a colour is selected";
    Calderwyn::SVGColorBlock* target = nullptr;
    for (auto* layer : manager->ListSVG)
        for (auto* b : layer->NumberedBlocks())
            if (!target && b->group && Calderwyn::ColorEqual(b->group->c, current->c) &&
                b->TextObject && b->TextObject->activeSelf())
                target = b;
    ASSERT_NE(target, nullptr);
    engine::Vector3 at = engine::RectOf(target->TextObject.Get())->position();
    const size_t before = manager->graphData->ListBlock.size();
    Tap(at);
    h.Step(2);
    EXPECT_EQ(manager->graphData->ListBlock.size(), before + 1);

    Escape();
    // The mask fades in and holds, then the snapshot is taken and the home shows.
    ASSERT_TRUE(h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 60 * 5))
        << "Escape goes back home";
    EXPECT_FALSE(GamePanel::ShareInstance->gameObject()->activeInHierarchy());
    h.Step(30);
    EXPECT_TRUE(pick->ProgressRoot->activeSelf()) << "the cell shows the progress";
    EXPECT_EQ(LocalFileManager::LoadPaintingProgress(id).size(), before + 1)
        << "leaving saved the fill file";
}

// A sideways swipe over a category grid turns the pager a page either way; an upward swipe
// scrolls the grid and leaves the page where it is.
TEST_F(HomeToPainting, ASidewaysSwipeTurnsTheCategoryPageAndAnUpwardOneScrollsTheGrid) {
    ASSERT_TRUE(AtHome());
    auto* pages = UGraphCategoryPageView::ShareInstance.Get();
    ASSERT_TRUE(pages);
    ASSERT_TRUE(
        h.StepUntil([&] { return !pages->Building() && pages->ListPerGraph.size() >= 3; }, 600));
    h.Step(150);  // the logo has faded
    PageView* pager = pages->pageView.Get();
    ASSERT_NE(pager, nullptr);
    auto current = [&] {
        for (size_t i = 0; i < pages->ListPerGraph.size(); ++i)
            if (pages->ListPerGraph[i].Get() == pages->currentPScoll.Get()) return int(i);
        return -1;
    };
    auto* view = engine::RectOf(pager);
    const engine::Vector3 middle =
        view->TransformPoint({view->rect().center().x, view->rect().center().y, 0});
    const engine::Vector2 from{middle.x, middle.y - 200};
    // Presses at `from`, moves by `step` a frame for `frames` frames, releases and lets the
    // snap end.
    auto swipe = [&](engine::Vector2 step, int frames) {
        input.Press(from);
        h.Step();
        engine::Vector2 at = from;
        for (int i = 0; i < frames; ++i) {
            at = at + step;
            input.Move(at);
            h.Step();
        }
        input.Release(at);
        h.StepSeconds(0.5);
    };
    auto gridY = [&](int page) {
        return pages->ListPerGraph[page]->scrollRect->content->anchoredPosition().y;
    };
    ASSERT_EQ(current(), 0);

    struct Case {
        engine::Vector2 step;
        int frames;
        int page;       // the page after the swipe
        bool scrolled;  // the grid of that page moved up
        const char* what;
    } cases[] = {{{-40, 0}, 5, 1, false, "a short fling to the left: the next page"},
                 {{-60, 3}, 6, 2, false, "a slightly slanted one: the next again"},
                 {{70, -2}, 5, 1, false, "to the right: back one page"},
                 {{70, 0}, 5, 0, false, "to the right again: the first page"},
                 {{0, 60}, 6, 0, true, "upward: the grid scrolls, the page stays"}};
    for (const Case& c : cases) {
        // The upward swipe comes last: a page turned to takes the grid offset of the one left
        // (the pages keep in step), so the sideways ones run while every grid is at its top.
        const float before = gridY(c.page);
        swipe(c.step, c.frames);
        EXPECT_EQ(current(), c.page) << c.what;
        EXPECT_NEAR(pager->content->localPosition().x, -pager->GetEndPos(c.page), 0.5f) << c.what;
        EXPECT_EQ(gridY(c.page) > before + 50, c.scrolled) << c.what;
        h.StepSeconds(1);  // an elastic grid settles
    }
}

// Escape while the card is still opening its picture: the opening goes on to the painting
// screen and its overlay goes, instead of the card closing under an overlay that then covers
// the home for good.
TEST_F(HomeToPainting, EscapeWhileTheCardOpensItsPictureLetsTheOpeningFinish) {
    ASSERT_TRUE(AtHome());
    MainGraphItem* pick = SecondNewCell();
    ASSERT_NE(pick, nullptr);
    const std::string id = pick->Data->GraphID;
    Tap(engine::RectOf(pick)->position());
    GraphPanel* card = nullptr;
    ASSERT_TRUE(h.StepUntil(
        [&] {
            card = ui->_UGraphPanel.Get();
            return card && card->gameObject()->activeSelf() &&
                   card->Current == GraphPanel::View::Loading;
        },
        600));

    Escape();
    ASSERT_TRUE(h.StepUntil(
        [&] { return Painting(id) && !card->gameObject()->activeSelf() && !ui->LoadingGraph; },
        60 * 30))
        << "the picture opens for painting and the overlay goes";

    // Back from the painting screen still leads home.
    Escape();
    EXPECT_TRUE(h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 60 * 5));
    EXPECT_FALSE(ui->LoadingGraph);
}

}  // namespace

namespace {

// A stored app-update record older than the app shows nothing; one that is newer greets the
// player with the version tip at home start, the suggesting or the forcing form.
struct VersionCase {
    float current, support;
    bool tip, force;
};
struct HomeVersionTip : HomeToPainting, ::testing::WithParamInterface<VersionCase> {};

TEST_P(HomeVersionTip, ShowsAtHomeStartWhenTheAppIsOlder) {
    const VersionCase c = GetParam();
    DataManager::SetVersionController({c.current, "v2 is out", false, c.support});
    ASSERT_TRUE(AtHome());
    h.Step(120);
    TipPanel* tip = ui->UTipPanel.Get();
    const bool shown =
        tip && tip->gameObject()->activeInHierarchy() && tip->Tip == TipType::VersionUpdateTips;
    ASSERT_EQ(shown, c.tip);
    if (!shown) return;
    EXPECT_EQ(tip->ForceRoot->activeSelf(), c.force);
    EXPECT_EQ(tip->SuggestRoot->activeSelf(), !c.force);
    EXPECT_EQ(tip->TextDescription1->text(), "v2 is out");
}

INSTANTIATE_TEST_SUITE_P(Versions, HomeVersionTip,
                         ::testing::Values(VersionCase{0.5f, 0.1f, false, false},
                                           VersionCase{99, 0.1f, true, false},
                                           VersionCase{99, 98, true, true}));

}  // namespace
