/*
 * Runs banner pages made from the registered templates against a test content server and checks
 * which pictures they request and which cards they add. Most tests make single pages through the
 * fixture, while one lets the carousel build them. Downloads run side by side, so a test first
 * puts the server's answers in place, then creates the pages, calls Settle and only then looks at
 * the pages and the recorded requests.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Templates.h"
#include "framework/LanaguageConfigure.h"
#include "screens/home/ConverItem.h"
#include "screens/home/CoverPanel.h"
#include "screens/home/CoverPanelBuilder.h"
#include "screens/home/PageViews.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "screens/home/banner/BannerItem.h"
#include "screens/home/banner/BannerTemplates.h"
#include "screens/home/daily/UMonthToday.h"
#include "tests/content/ContentTestSupport.h"

using namespace engine;

namespace {

std::string PictureBundle(Color32 c) {
    BundleWriter w;
    // The texture is called "0" in the bundle, yet a loaded banner reports "tbsummer", so its name
    // comes from the request and not from here.
    EXPECT_TRUE(w.AddTexture("0", Png(8, 4, c)));
    return w.ToMemory().value_or("");
}

TopBannerData Entry(TopBannerType type, const std::string& image, GraphLocation where) {
    TopBannerData d;
    d.bannerType = type;
    d.ImageUrl = image;
    d.Location = where;
    return d;
}

class BannerItemTest : public ContentClientTest {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        manager = GameObject::Create("TKGameManager")->AddComponent<TKGameManager>();
        manager->settings.RequestTimeout = 5;
        // Requests go below this path as language folder, then "tb" and the image name: "summer"
        // in English becomes /b/En/tbsummer.
        manager->settings.ServerPath = server.Base() + "/b/";
        canvas = CreateUIObject("Canvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        BannerTemplates::Register();
        h.Step();
    }
    void TearDown() override {
        // These statics are shared by all tests in the program, and some hooks capture a test's
        // locals, so they must not outlive the test.
        BannerItem::GetLocalSprite = nullptr;
        LoopPageView::InitBannerPage = nullptr;
        CoverPanel::OpenBannerTheme = nullptr;
        LanaguageConfigure::sLanguage = SystemLanguage::English;
        DataManager::TData.reset();
        TKGameManager::ListCSptire.clear();
        ContentClientTest::TearDown();
    }
    BannerItem* Page(const TopBannerData& data) {
        GameObject* o = Templates::Get().Instantiate(CoverPanelBuilder::kBannerPage, canvas);
        // The size is set before InitBannerItem, since the daily and theme cards are measured
        // against a page of 600 by 245.
        RectOf(o)->SetSizeDelta({600, 245});
        auto* banner = o->GetComponent<BannerItem>();
        banner->InitBannerItem(data);
        return banner;
    }
    GameObject* canvas = nullptr;
};

TEST_F(BannerItemTest, OneEntryFillsThreePagesOfTheCarousel) {
    DataManager::TData = std::make_shared<TopBanner>();
    DataManager::TData->ListTopBanner = {Entry(TopBannerType::New, "only", GraphLocation::Local)};
    GameObject* view = CreateUIObject("Carousel", canvas);
    RectOf(view)->SetSizeDelta({1080, 350});
    GameObject* content = CreateUIObject("Content", view);
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->content = RectOf(content);
    auto* loop = view->AddComponent<LoopPageView>();
    loop->MainScroll = scroll;
    // No dot template or dot root is given, so the carousel has to build its pages without dots.
    loop->BannerPrefbas = CoverPanelBuilder::kBannerPage;
    loop->BannerRoot = content;
    loop->viewport = RectOf(view);
    loop->content = RectOf(content);
    loop->GridWith = loop->ViewWidth = 600;
    loop->ItemHeight = 245;
    h.Step();
    ASSERT_EQ(loop->ListItem.size(), 3u);
    for (auto& item : loop->ListItem) {
        auto* banner = item->gameObject()->GetComponent<BannerItem>();
        ASSERT_TRUE(banner);
        EXPECT_EQ(banner->_data.ImageUrl, "only");
    }
}

TEST_F(BannerItemTest, PicturesComeFromThePackageOrFromTheLanguagesServerBundle) {
    auto packaged = Sprite::Create("pk", Texture2D::Create(2, 2), {0, 0, 2, 2}, {1, 1});
    BannerItem::GetLocalSprite = [&](const std::string& name) {
        return name == "local_pic" ? packaged : nullptr;
    };
    BannerItem* local = Page(Entry(TopBannerType::New, "local_pic", GraphLocation::Local));
    EXPECT_EQ(local->image->sprite(), packaged);
    EXPECT_EQ(local->image->overrideSprite(), packaged);

    server.Put("/b/En/tbsummer", PictureBundle({10, 200, 10, 255}));
    server.Put("/b/Ch/tbsummer", PictureBundle({200, 10, 10, 255}));
    server.SetMode("/b/En/tbgone", ContentServer::Mode::NotFound);
    BannerItem* english = Page(Entry(TopBannerType::New, "summer", GraphLocation::Internet));
    BannerItem* missing = Page(Entry(TopBannerType::New, "gone", GraphLocation::Internet));
    // The switch comes before Settle, when the two English downloads have not been waited for. The
    // requests checked below show that each page uses the language in force when it was created.
    LanaguageConfigure::sLanguage = SystemLanguage::ChineseSimplified;
    BannerItem* chinese = Page(Entry(TopBannerType::New, "summer", GraphLocation::Internet));
    Settle();
    ASSERT_TRUE(english->flag_load);
    ASSERT_TRUE(english->image->sprite());
    EXPECT_EQ(english->image->sprite()->texture()->name(), "tbsummer");
    EXPECT_TRUE(chinese->flag_load);
    EXPECT_FALSE(missing->flag_load) << "a failed download leaves the page without a picture";
    EXPECT_FALSE(missing->image->sprite());
    auto asked = Asked("/b/");
    std::sort(asked.begin(), asked.end());  // the downloads run side by side
    EXPECT_EQ(asked, (std::vector<std::string>{"/b/Ch/tbsummer", "/b/En/tbgone", "/b/En/tbsummer"}))
        << "the packaged banner asks nothing";

    server.ClearRequests();
    // The same data is given again while the language is Chinese. As flag_load is already true,
    // the page asks for nothing, not even the Chinese picture.
    english->InitBannerItem(english->_data);
    Settle();
    EXPECT_TRUE(server.Requests().empty()) << "a loaded page does not ask again";
}

TEST_F(BannerItemTest, ServerNamesThatAreNoIdsAreNeverRequested) {
    // The capture starts before the pages are made, so messages logged during InitBannerItem are
    // caught as well.
    LogCapture log;
    // The name becomes part of the request path, so one with a space or with path signs such as
    // "../x" is turned away before a request is made.
    for (const char* name : {"a b", "../x", ""})
        Page(Entry(TopBannerType::New, name, GraphLocation::Internet));
    Settle();
    EXPECT_TRUE(server.Requests().empty());
    EXPECT_TRUE(log.Contains("top-banner picture"));
}

TEST_F(BannerItemTest, ADailyBannerShowsOnlyTodaysCard) {
    BannerItem* banner =
        Page(Entry(TopBannerType::MonthDaily, "daily_pic", GraphLocation::Internet));
    Settle();
    EXPECT_TRUE(server.Requests().empty()) << "no picture is loaded";
    EXPECT_FLOAT_EQ(banner->image->color().a, 0) << "the banner picture is transparent";
    GameObject* card = banner->gameObject()->Find("TodayCard");
    ASSERT_TRUE(card);
    EXPECT_TRUE(card->GetComponent<UMonthToday>());
    EXPECT_TRUE(card->activeSelf());
    EXPECT_FLOAT_EQ(RectOf(card)->localScale().x, 1) << "the card fits the page";
}

TEST_F(BannerItemTest, AThemeBannerKeepsACoveringCardForTheBannerAction) {
    server.Put("/b/En/tbtheme_x", PictureBundle({10, 10, 200, 255}));
    BannerItem* banner = Page(Entry(TopBannerType::Theme, "theme_x", GraphLocation::Internet));
    Settle();
    GameObject* card = banner->ScriptThemeItem.Get();
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->activeSelf()) << "the banner action brings it in";
    EXPECT_EQ(card->Parent(), banner->gameObject());
    EXPECT_GE(RectOf(card)->localScale().x, 1) << "it covers the page";
    // The card sits more than one page height up, so it stays out of the page even when active,
    // until it is moved down.
    EXPECT_GT(RectOf(card)->anchoredPosition().y, 245) << "above the visible page";
    EXPECT_TRUE(server.WasAsked("/b/En/tbtheme_x")) << "a theme banner shows its picture too";

    GameObject* home = CreateUIObject("Home", canvas);
    home->AddComponent<CoverPanel>();
    BannerItem* opened = nullptr;
    // OnClick passes the banner itself to the hook, so the receiver can get at its ScriptThemeItem
    // card. The CoverPanel is in the scene before the click.
    CoverPanel::OpenBannerTheme = [&](BannerItem* b) { opened = b; };
    banner->OnClick();
    EXPECT_EQ(opened, banner);
}

}  // namespace
