// The theme page on the manual clock: its growth out of the tapped card, the grown cover, the
// sticky row and cover copy, its closing per origin, and its picture cells with their previews
// from a content host on loopback.
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Templates.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/GraphCellHooks.h"
#include "screens/home/theme/OneThemePanel.h"
#include "screens/home/theme/OneThemePanelTemplate.h"
#include "screens/home/theme/ThemeGraphItem.h"
#include "screens/home/theme/ThemePageHooks.h"
#include "screens/home/theme/ThemePageRules.h"
#include "tests/content/ContentTestSupport.h"

using namespace engine;

namespace {

// Checks the page's arithmetic alone, with no scene. The time is distance over speed, clamped: 200
// / 2000 = 0.1 is raised to 0.3, 1000 / 2000 = 0.5 stays, 1600 / 2000 = 0.8 is cut to 0.6. The
// sign of the distance does not matter, and a speed of 0 gives the longest time.
TEST(ThemePageRules, GrowthTimeCoverCapAndCoverCopyFade) {
    struct Move {
        float distance, time;
    };
    for (const Move& m : {Move{200, 0.3f}, Move{-200, 0.3f}, Move{1000, 0.5f}, Move{1600, 0.6f}})
        EXPECT_FLOAT_EQ(ThemePageRules::MoveTime(m.distance, 2000, 0.3f, 0.6f), m.time)
            << m.distance;
    EXPECT_FLOAT_EQ(ThemePageRules::MoveTime(10, 0, 0.3f, 0.6f), 0.6f) << "no speed";

    // The cover grows to mask plus offset, but no higher than the picture is when drawn 1080 wide.
    // For 750 x 350 that cap is 1080 * 350 / 750 = 504, so 350 + 1000 is cut to 504 while 350 +
    // 100 = 450 stays. A square picture caps at 1080.
    struct Cover {
        float mask, offset;
        Vector2 picture;
        float height;
    };
    const Cover covers[] = {
        {350, 1000, {750, 350}, 504},  // capped by the picture at the page width
        {350, 100, {750, 350}, 450},   // the extra height fits
        {350, 1000, {0, 350}, 504},    // an empty picture counts as 750 x 350
        {350, 1000, {750, 0}, 504},   {350, 1000, {1080, 1080}, 1080},
    };
    for (const Cover& c : covers)
        EXPECT_FLOAT_EQ(ThemePageRules::CoverHeight(c.mask, c.offset, c.picture, 1080), c.height)
            << c.picture.x << "x" << c.picture.y;
    // With no picture at all the size passed in is ignored and the default proportions are used.
    EXPECT_EQ(ThemePageRules::CoverPictureSize(false, {}), (Vector2{750, 350}));

    // The fade is the scrolled distance over the cover height, held between 0 and 1: 100 / 400 =
    // 0.25, while -5 gives 0 and 900 gives 1.
    EXPECT_FLOAT_EQ(ThemePageRules::TitleCoverAlpha(-5, 400), 0);
    EXPECT_FLOAT_EQ(ThemePageRules::TitleCoverAlpha(100, 400), 0.25f);
    EXPECT_FLOAT_EQ(ThemePageRules::TitleCoverAlpha(900, 400), 1);
    EXPECT_EQ(ThemePageRules::KnownOrigin(static_cast<ThemeItemClickFrom>(7)),
              ThemeItemClickFrom::ThemePanel);
}

// Opens real pages on a bare canvas and records what they report through the hooks: pictures
// opened, themes offered, closings and the banner's roll message. Previews come from the inherited
// content server, and the themes live in a list that replaces the shared one for the length of a
// test.
class ThemePage : public ContentClientTest {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Screen::Get().SetSize(1080, 1920);
        MakeBundleClient();
        canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        OneThemePanelTemplate::Register();
        // The hooks are static and capture this fixture, so TearDown has to reset them before the
        // fixture is gone.
        GraphCellHooks::OpenGraph = [this](const CGraphDataPtr& e, Vector2, Vector2, TexturePtr,
                                           Vector2) { opened.push_back(e->GraphID); };
        ThemePageHooks::ShowThemeBuy = [this](const ThemeDataPtr& t) { offered.push_back(t->ID); };
        ThemePageHooks::ClosedOnThemePanel = [this] { ++closedAtOnce; };
        Torvesk::CWNotificationDelegateCenter::addEventListener(
            MsgEvent::Msg_ContinueBannerAutoRoll,
            Torvesk::CWOnNotificationDelegate::Anonymous(
                [this](const Torvesk::Notification&) { ++rollsOn; }));
        h.Step();
        previousThemes = DataManager::ThemeManager;
        // Starts from an empty list, so the themes in it are the ones the test adds through
        // Theme().
        DataManager::ThemeManager = std::make_shared<ThemeDataMananger>();
    }
    void TearDown() override {
        GraphCellHooks::OpenGraph = nullptr;
        ThemePageHooks::ShowThemeBuy = nullptr;
        ThemePageHooks::ClosedOnThemePanel = nullptr;
        DataManager::ThemeManager = previousThemes;
        // These lists are shared between tests, and several tests use the same picture ids, such
        // as free_0. Left in place, a texture or a failed preview from one test would decide what
        // the next one sees.
        TKGameManager::ListGraphTexture2D.clear();
        TKGameManager::ListDownloadingID.clear();
        TKGameManager::ListFailedPreviewID.clear();
        ContentClientTest::TearDown();
    }
    // A theme of server pictures whose previews the host serves (but for `missing`).
    ThemeDataPtr Theme(const std::string& id, ThemeCostType cost, std::vector<int> costs,
                       const std::string& missing = "") {
        // Each entry of `costs` becomes one picture, named by its place: costs {0, 5} for
        // "patterns" give patterns_0, free, and patterns_1, which costs 5. Only a Token theme gets
        // a price, 300.
        auto theme = std::make_shared<ThemeData>();
        theme->ID = id;
        theme->NameID = "theme_patterns";
        theme->CostType = cost;
        theme->CostValue = cost == ThemeCostType::Token ? 300 : 0;
        for (size_t i = 0; i < costs.size(); ++i) {
            auto e = std::make_shared<CGraphData>();
            e->GraphID = id + "_" + std::to_string(i);
            e->location = GraphLocation::Internet;
            e->SvgWidth = e->SvgHeight = 2048;
            // The missing picture still joins the theme; only its preview is kept from the server,
            // so the cell asks for it and gets none.
            if (e->GraphID != missing)
                server.Put("/b/Android/" + e->GraphID + "@512", PreviewBundle());
            theme->ListGraph.push_back({costs[i], e, id});
        }
        DataManager::ThemeManager->ListTheme.push_back(theme);
        return theme;
    }
    // A list card of 1000 x 480 (cover 350) whose centre is `y` above the canvas centre, with a
    // cover picture of `cover` pixels (none for 0 x 0).
    ThemeItem* Card(const ThemeDataPtr& theme, float y, Vector2 cover = {750, 350}) {
        GameObject* o = CreateUIObject("Card", canvas);
        PlaceAt(o, {0.5f, 0.5f}, {1000, 480}, {0, y});
        auto* card = o->AddComponent<ThemeItem>();
        GameObject* mask = CreateUIObject("GraphMask", o);
        PlaceAt(mask, {0.5f, 1}, {1000, 350});
        card->GraphMask = RectOf(mask);
        GameObject* title = CreateUIObject("RtTitleRoot", o);
        // The title strip sits at the bottom edge: 350 of cover and 130 of title fill the card's
        // 480 exactly.
        PlaceAt(title, {0.5f, 0}, {1000, 130});
        card->RtTitleRoot = RectOf(title);
        auto* image = CreateStretchedUIObject("ThemeImage", mask)->AddComponent<Image>();
        // Without a picture the Image stays in place but has no sprite, which is the case where
        // the page must fall back to the default proportions.
        if (cover.x > 0) {
            auto texture = Texture2D::Create(static_cast<int>(cover.x), static_cast<int>(cover.y));
            image->SetSprite(
                Sprite::Create("cover", texture, {0, 0, cover.x, cover.y}, cover / 2.0f));
        }
        card->ThemeImage = image;
        card->InitData(theme);
        return card;
    }
    // The offset is set before ShowTheme because the height of the grown cover depends on it. With
    // the default of 200 and the default cover, 350 + 200 = 550 is capped, so the tests that pass
    // no offset work with a cover of 504.
    OneThemePanel* Open(ThemeItem* card, ThemeItemClickFrom from, float offsetMaskHeight = 200) {
        GameObject* o = Templates::Get().Instantiate(OneThemePanelTemplate::kPanel, canvas);
        auto* page = o->GetComponent<OneThemePanel>();
        page->OffsetMaskHeight = offsetMaskHeight;
        page->ShowTheme(card, from);
        return page;
    }
    // The pool also keeps cells that are not in use; those are inactive and are left out. An empty
    // reference or an item of another type fails the cast and is skipped as well.
    std::vector<ThemeGraphItem*> Cells(OneThemePanel* page) {
        std::vector<ThemeGraphItem*> cells;
        for (auto& ref : page->GraphScroll->ListItemObjectPool)
            if (auto* cell = dynamic_cast<ThemeGraphItem*>(ref.Get());
                cell && cell->gameObject()->activeSelf())
                cells.push_back(cell);
        return cells;
    }
    // Gives null when no active cell shows the picture, so callers assert on the result before
    // using it.
    ThemeGraphItem* CellOf(OneThemePanel* page, const std::string& id) {
        for (auto* cell : Cells(page))
            if (cell->Data.GraphData && cell->Data.GraphData->GraphID == id) return cell;
        return nullptr;
    }
    bool Masked(OneThemePanel* page) { return page->InputMaskPanel->activeSelf(); }

    GameObject* canvas = nullptr;
    std::shared_ptr<ThemeDataMananger> previousThemes;
    std::vector<std::string> opened, offered;
    int closedAtOnce = 0, rollsOn = 0;
};

TEST_F(ThemePage, TheCardGrowsInItsClampedTimeAndTheInputWaitsForIt) {
    ThemeDataPtr theme = Theme("free", ThemeCostType::None, {0, 0});
    struct Case {
        float distance;
        ThemeItemClickFrom from;
        float time;
    };
    // From the list the growth takes 0.3 s to 0.6 s by distance. From the banner the same
    // distances take 0.15 s more: 0.45 s and 0.75 s.
    const Case cases[] = {
        {200, ThemeItemClickFrom::ThemePanel, 0.3f},
        {1600, ThemeItemClickFrom::ThemePanel, 0.6f},
        {200, ThemeItemClickFrom::TopBanner, 0.45f},
        {1600, ThemeItemClickFrom::TopBanner, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.distance << " from " << static_cast<int>(c.from));
        // The reference: a card of 480 hanging from the top has its centre 720 above the middle.
        ThemeItem* card = Card(theme, 720 - c.distance);
        // The card's centre is at 720 - distance because the canvas reaches 960 above its middle
        // and half a card is 240. A distance of 200 puts it at 520, one of 1600 at -880.
        OneThemePanel* page = Open(card, c.from);
        EXPECT_FLOAT_EQ(page->OpenTime(), c.time);
        EXPECT_TRUE(Masked(page));
        EXPECT_FALSE(page->flag_Observation);
        // The growth, then the frame settling for 0.25 s.
        h.StepSeconds(c.time + 0.25 - 0.05);
        // The mask is probed 0.05 s before and 0.05 s after the expected end. For a growth of 0.3
        // s it must still be up at 0.5 s and be gone at 0.6 s.
        EXPECT_TRUE(Masked(page));
        h.StepSeconds(0.1);
        EXPECT_FALSE(Masked(page));
        EXPECT_TRUE(page->flag_Observation);
        // The grown frame is 40 larger than the canvas in both directions.
        EXPECT_EQ(page->RTThemeFrame->sizeDelta(), (Vector2{1120, 1960}));
        EXPECT_FLOAT_EQ(page->TopFrame->anchoredPosition().y, 0) << "title bar in place";
        Destroy(page->gameObject());
        Destroy(card->gameObject());
        // A frame passes so that the destroyed page and card are gone before the next case builds
        // its own on the same canvas.
        h.Step();
    }
}

// Checks on a live page what the rules test checks as arithmetic, and that the parts below the
// cover follow its height.
TEST_F(ThemePage, TheGrownCoverIsCappedByItsPictureAtThePageWidth) {
    ThemeDataPtr theme = Theme("free", ThemeCostType::None, {0});
    struct Case {
        Vector2 cover;
        float offset, height;
    };
    const Case cases[] = {
        {{750, 350}, 1000, 504},
        {{750, 350}, 100, 450},
        {{0, 0}, 1000, 504},  // no cover yet: the default proportions
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cover.x);
        ThemeItem* card = Card(theme, 0, c.cover);
        OneThemePanel* page = Open(card, ThemeItemClickFrom::ThemePanel, c.offset);
        EXPECT_FLOAT_EQ(page->CoverHeight(), c.height);
        // Outlasts the longest growth from the list, 0.6 s, and the 0.25 s of settling, so the
        // final layout is measured.
        h.StepSeconds(1.0);
        EXPECT_FLOAT_EQ(page->RTGraphMask->sizeDelta().y, c.height);
        // The title hangs right below the cover, and the grid leaves another 110 under that: a
        // padding of 614 for a cover of 504, and 560 for one of 450.
        EXPECT_FLOAT_EQ(page->RTTitleRoot->anchoredPosition().y, -c.height);
        EXPECT_FLOAT_EQ(page->GraphScroll->TopPadding, c.height + 110);
        Destroy(page->gameObject());
        Destroy(card->gameObject());
        h.Step();
    }
}

TEST_F(ThemePage, ClosingShrinksIntoTheCardAndEndsPerOrigin) {
    ThemeDataPtr theme = Theme("free", ThemeCostType::None, {0});
    struct Case {
        ThemeItemClickFrom from;
        bool cardHidden;
        int rolls;
    };
    // Only a page opened from the list, or from an unknown origin, gives the card back; after the
    // other two the card stays hidden. NoBack is also the one origin that does not set the banner
    // rolling again.
    const Case cases[] = {
        {ThemeItemClickFrom::ThemePanel, false, 1},
        {ThemeItemClickFrom::TopBanner, true, 1},
        {ThemeItemClickFrom::NoBack, true, 0},
        {static_cast<ThemeItemClickFrom>(9), false, 1},  // unknown: as from the list
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.from));
        // The listener lives as long as the fixture, so the count has to restart for each case.
        rollsOn = 0;
        ThemeItem* card = Card(theme, 300);
        OneThemePanel* page = Open(card, c.from);
        // The page destroys itself at the end of closing. The reference turns empty then, while
        // the plain pointer must not be used after that.
        Ref<OneThemePanel> ref(page);
        h.StepSeconds(1.2);
        ASSERT_FALSE(Masked(page));
        page->OnClickClosed();
        EXPECT_TRUE(Masked(page)) << "no taps while it shrinks";
        // 0.15 s wait, 0.15 s swell, the shrink (0.45 s for this card), then 0.1 s.
        h.StepSeconds(0.15 + 0.15 + 0.45 + 0.05);
        // At 0.8 s the shrink, which ended at 0.75 s, is complete and the page is still there, so
        // its final size and place can be compared with the card's. It goes at 0.85 s, before the
        // second check at 0.9 s.
        ASSERT_TRUE(ref) << "gone only 0.1 s after the shrink";
        EXPECT_EQ(page->RTThemeFrame->sizeDelta(), (Vector2{1000, 480}));
        EXPECT_NEAR(page->RTThemeFrame->position().y, RectOf(card)->position().y, 0.5f);
        h.StepSeconds(0.1);
        EXPECT_FALSE(ref);
        EXPECT_EQ(card->gameObject()->activeSelf(), !c.cardHidden);
        EXPECT_EQ(rollsOn, c.rolls);
        Destroy(card->gameObject());
        h.Step();
    }
}

// The row has two parents: ObservationPoint, where it rides on the grid, and OutObservationPoint,
// where it is held under the title bar. The test scrolls past the point of change and back, and
// checks parent, position and fade at each stop.
TEST_F(ThemePage, TheRowSticksUnderTheTitleBarAndTheCoverCopyFadesIn) {
    ThemeDataPtr theme = Theme("free", ThemeCostType::None, std::vector<int>(12, 0));
    ThemeItem* card = Card(theme, 300);
    OneThemePanel* page = Open(card, ThemeItemClickFrom::ThemePanel);
    h.StepSeconds(1.2);
    ASSERT_TRUE(page->flag_Observation);
    EXPECT_EQ(page->FlowTopRoot->parent(), page->ObservationPoint.Get());
    EXPECT_FALSE(page->TopImage->gameObject()->activeSelf());
    // Both positions are taken once the page has come to rest, as the base for the scrolled ones.
    // Scrolling by 100 raises row and cover by 100.
    const float rowAt = page->FlowTopRoot->position().y;
    const float frameAt = page->RTThemeFrame->position().y;

    // Scrolled by 100: row and cover ride on the grid.
    page->GraphScroll->SetContextOffset(100);
    // The scroll handler is called directly, so the row and the cover are placed for the new
    // offset without waiting for a frame.
    page->UpdateValueChange();
    EXPECT_NEAR(page->FlowTopRoot->position().y, rowAt + 100, 0.5f);
    EXPECT_NEAR(page->RTThemeFrame->position().y, frameAt + 100, 0.5f);

    // Scrolled past the title bar: the row stays under it, the cover copy is fading in.
    const float stick = page->OutObservationPoint->position().y;
    // stick - rowAt is the scroll at which the row reaches the bar. The fade begins 25 beyond
    // that, so the alpha is 126 / 504 = 0.25; counting the 25 as well would give about 0.30,
    // outside the tolerance. The title fades out by the same share, to 0.75.
    const float past = stick - rowAt + 25 + 126;  // 126: a quarter of the 504 cover
    page->GraphScroll->SetContextOffset(past);
    page->UpdateValueChange();
    EXPECT_EQ(page->FlowTopRoot->parent(), page->OutObservationPoint.Get());
    EXPECT_NEAR(page->FlowTopRoot->position().y, stick, 0.5f);
    ASSERT_TRUE(page->TopImage->gameObject()->activeSelf());
    EXPECT_NEAR(page->TopImage->color().a, 0.25f, 0.02f);
    EXPECT_NEAR(page->TextTheme->color().a, 0.75f, 0.02f);

    // Back at the top: the row scrolls with the grid again, the copy goes.
    page->GraphScroll->SetContextOffset(0);
    page->UpdateValueChange();
    EXPECT_EQ(page->FlowTopRoot->parent(), page->ObservationPoint.Get());
    EXPECT_NEAR(page->FlowTopRoot->position().y, rowAt, 0.5f);
    EXPECT_FALSE(page->TopImage->gameObject()->activeSelf());
}

TEST_F(ThemePage, LockedCellsOfferTheThemeUntilItIsBoughtAndAFreePictureAlwaysPlays) {
    // Picture 0 costs nothing; 1 and 2 need the theme; 2's preview never arrives.
    ThemeDataPtr theme = Theme("patterns", ThemeCostType::Token, {0, 5, 5}, "patterns_2");
    // The half-painted record exists before the page opens, so the free cell finds it and shows
    // 50%.
    DataManager::CreateGraphData("patterns_0")->CompletePercent = 0.5f;
    ThemeItem* card = Card(theme, 300);
    OneThemePanel* page = Open(card, ThemeItemClickFrom::ThemePanel);
    h.StepSeconds(1.2);
    // All three cells are there whether or not their previews arrive; the missing one keeps its
    // place.
    ASSERT_EQ(Cells(page).size(), 3u);
    ThemeGraphItem* free = CellOf(page, "patterns_0");
    ThemeGraphItem* locked = CellOf(page, "patterns_1");
    ThemeGraphItem* missing = CellOf(page, "patterns_2");
    ASSERT_TRUE(free && locked && missing);
    // The previews travel over loopback, so the number of frames they take is not fixed; the test
    // waits on the cells' own state instead of a set time.
    ASSERT_TRUE(StepUntil([&] {
        return !free->Waiting() && !locked->Waiting() && !missing->Waiting();
    })) << "the missing preview is given up, not awaited for ever";
    EXPECT_TRUE(free->GraphImage512->texture());
    EXPECT_FALSE(missing->GraphImage512->texture()) << "a placeholder";
    EXPECT_TRUE(page->BtnBuy->activeSelf());
    EXPECT_EQ(page->TextPrice->text(), "300");

    EXPECT_FALSE(free->LockImage->gameObject()->activeSelf());
    EXPECT_TRUE(free->ProgressRoot->activeSelf());
    EXPECT_EQ(free->TextProgress->text(), "50%");
    EXPECT_EQ(free->GraphImage512->material(), "HSVMaterial");
    EXPECT_TRUE(locked->LockImage->gameObject()->activeSelf());
    EXPECT_TRUE(missing->LockImage->gameObject()->activeSelf());

    // A tap on a locked cell offers the whole theme and opens nothing, even where the preview is
    // missing. Two taps make two offers.
    locked->OnClick();
    missing->OnClick();
    EXPECT_EQ(offered, (std::vector<std::string>{"patterns", "patterns"}));
    EXPECT_TRUE(opened.empty());
    free->OnClick();
    EXPECT_EQ(opened, (std::vector<std::string>{"patterns_0"}));
    // Counted once, for the free picture; the two offers before it did not close the page.
    EXPECT_EQ(closedAtOnce, 1) << "the page goes as the card opens";

    // Bought: every lock goes at once and every picture plays.
    DataManager::UnlockTheme("patterns");
    // No frame is stepped after the unlock, so the cells and the buy button must have changed
    // within the UnlockTheme call itself.
    for (auto* cell : Cells(page)) EXPECT_FALSE(cell->LockImage->gameObject()->activeSelf());
    EXPECT_FALSE(page->BtnBuy->activeSelf());
    locked->OnClick();
    missing->OnClick();
    EXPECT_EQ(opened, (std::vector<std::string>{"patterns_0", "patterns_1", "patterns_2"}));
    // Still the two offers from before the purchase: the same cells now open their pictures, the
    // one without a preview included.
    EXPECT_EQ(offered.size(), 2u);
}

}  // namespace
