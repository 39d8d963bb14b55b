// The once-a-day pop-up queue and the theme advert against a loopback content host, on the
// manual clock with a fixed wall clock.
#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/LanaguageConfigure.h"
#include "framework/TKHelper.h"
#include "screens/home/popup/ContinuePopupManager.h"
#include "screens/home/popup/PopUpTemplates.h"
#include "screens/home/popup/ThemePopUpPanel.h"
#include "screens/home/theme/ThemeItem.h"
#include "tests/content/ContentTestSupport.h"

namespace {

// A bundle holding one small picture under the entry name 0. If packing fails the result is an
// empty string, and the expectation inside reports it.
std::string AdvertBundle() {
    engine::BundleWriter w;
    EXPECT_TRUE(w.AddTexture("0", Png(16, 24, {20, 120, 200, 255})));
    return w.ToMemory().value_or("");
}

// The version matters as much as the ids, because the show counter is stored per table version.
std::shared_ptr<PopupDataManager> Table(int version, std::vector<std::string> ids) {
    auto table = std::make_shared<PopupDataManager>();
    table->Version = version;
    for (auto& id : ids) table->ListData.push_back({id, PopupType::Theme});
    return table;
}

class ThemePopUpTest : public ContentClientTest {
  protected:
    // The table and the served picture are in place before the queue is made and stepped, so
    // nothing can be looked up too early. The wall clock is fixed because the once-a-day check
    // compares calendar dates.
    void SetUp() override {
        engine::Log::SetEcho(false);
        h.wall().SetUnix(engine::WallClock::FromLocal(2026, 2, 25, 10));
        RegisterPopUpTemplates();
        ThemePopUpPanel::ForgetList();
        DataManager::PopupManager = Table(6, {"theme_sea"});
        MakeBundleClient();
        server.Put("/b/Android/En/pptheme_sea", AdvertBundle());
        canvas = engine::CreateUIObject("Canvas");
        queue = MakeQueue();
        h.Step();
    }
    // The table, the advert list, the page hook and the language are static and would otherwise
    // carry over into the next test. They are put back before the base class takes its own part
    // down.
    void TearDown() override {
        DataManager::PopupManager.reset();
        ThemePopUpPanel::ForgetList();
        ThemePopUpPanel::OpenThemePage = nullptr;
        LanaguageConfigure::sLanguage = SystemLanguage::English;
        ContentClientTest::TearDown();
    }
    // Also serves as a fresh start of the app: a second queue has its index at 0 again but finds
    // the day stamp the first one saved.
    ContinuePopupManager* MakeQueue() {
        auto* q = engine::GameObject::Create("ContinuePopupManager")
                      ->AddComponent<ContinuePopupManager>();
        q->Parent_PopUp = canvas;
        q->ListPopupOrder = {{ContinuePopupType::Theme}};
        return q;
    }
    // Null until the queue has made its first advert, which is why Showing tests the pointer
    // before it asks whether the object is active.
    ThemePopUpPanel* Advert() const { return queue->ThemePopUpManager.Get(); }
    bool Showing() const { return Advert() && Advert()->gameObject()->activeSelf(); }
    int Count(int version = 6) { return prefs().GetInt(ThemePopUpPanel::CountKey(version), 0); }
    engine::Settings& prefs() { return h.prefs(); }

    engine::GameObject* canvas = nullptr;
    ContinuePopupManager* queue = nullptr;
};

// The present is 25 February, 10:00. The calendar date decides and not the hours passed: 23:00 the
// evening before is only 11 hours ago and still counts as another day, while 8:00 this morning
// does not. A stamp that lies in the future counts as a new day too.
TEST_F(ThemePopUpTest, ANewDayIsTestedPartByPart) {
    struct Case {
        std::optional<std::int64_t> stored;
        bool newDay;
    } cases[] = {
        {std::nullopt, true},                                    // a first start ever
        {engine::WallClock::FromLocal(2026, 3, 20, 9), true},    // the clock was set back
        {engine::WallClock::FromLocal(2026, 2, 25, 8), false},   // earlier today
        {engine::WallClock::FromLocal(2026, 2, 24, 23), true},   // yesterday
        {engine::WallClock::FromLocal(2025, 12, 31, 23), true},  // last year
    };
    for (const Case& c : cases) {
        if (c.stored) {
            // Stored as the app clock's seconds of that local time.
            engine::test::Harness* harness = &h;
            // SaveTime stamps the current time, so the clock is moved to the stored moment for
            // that one call and then put back, ready for MoreOneDay to compare.
            const std::int64_t saved = harness->wall().UnixNow();
            harness->wall().SetUnix(*c.stored);
            queue->SaveTime();
            harness->wall().SetUnix(saved);
        } else {
            // Removes the stamp, so the row stands for a first start wherever it is placed in the
            // table.
            prefs().DeleteKey(ContinuePopupManager::SaveKey);
        }
        EXPECT_EQ(queue->MoreOneDay(), c.newDay) << (c.stored ? *c.stored : 0);
    }
}

// Index points at the entry to try next. The discount entry is skipped at once and the first theme
// entry taken, which leaves it at 2 during the wait; the second theme entry moves it to 3, the end
// of the list.
TEST_F(ThemePopUpTest, TwoThemeEntriesShowTwoAdverts1sApartAndTheDayIsDoneAfter) {
    queue->ListPopupOrder = {
        {ContinuePopupType::Discount}, {ContinuePopupType::Theme}, {ContinuePopupType::Theme}};
    queue->ShowPopUp(1);
    h.StepSeconds(0.95);
    EXPECT_FALSE(Showing()) << "the first advert waits 1 s";
    EXPECT_EQ(queue->Index, 2) << "the discount entry was passed over";
    // Waits on a condition instead of a fixed time, as the picture comes over a real loopback
    // connection.
    ASSERT_TRUE(StepUntil([&] { return Showing() && Advert()->PictureShown(); }));
    EXPECT_EQ(Advert()->CurrentThemeID, "theme_sea");
    EXPECT_EQ(Count(), 1) << "counted once its picture showed";
    ASSERT_NE(Advert()->ThemeImage->sprite(), nullptr);
    // The texture carries the name of its bundle, not the entry name 0 it was packed under.
    EXPECT_EQ(Advert()->ThemeImage->sprite()->texture()->name(), "pptheme_sea");
    h.StepSeconds(0.7);
    EXPECT_FLOAT_EQ(engine::RectOf(Advert()->ThemeImage.Get())->localScale().x, 1.0f)
        << "grown to full size";

    Advert()->ClosedPanel();
    h.StepSeconds(0.95);
    EXPECT_FALSE(Showing());
    // 0.95 s and 0.1 s lie on either side of the one second wait, so an advert that came too early
    // or too late would fail.
    h.StepSeconds(0.1);
    EXPECT_TRUE(Showing()) << "the second advert 1 s after the first closed";
    ASSERT_TRUE(StepUntil([&] { return Advert()->PictureShown(); }));
    EXPECT_EQ(Advert()->CurrentThemeID, "theme_sea") << "the same first unplayable theme";
    EXPECT_EQ(Count(), 2);
    Advert()->ClosedPanel();
    h.StepSeconds(2);
    EXPECT_FALSE(Showing()) << "the list is used up";
    EXPECT_EQ(queue->Index, 3);

    // The next start on the same day finds the stamped day.
    engine::Destroy(queue->gameObject());
    h.Step();
    queue = MakeQueue();
    // The first queue stamped the day, so the new one offers nothing and does not even move its
    // index. The count of 2 stays as well.
    EXPECT_EQ(queue->GetNextPopUp(), nullptr);
    EXPECT_EQ(queue->Index, 0);
    EXPECT_EQ(Count(), 2);
}

TEST_F(ThemePopUpTest, AVersionShowsAtMostItsCountAndANewVersionStartsAgain) {
    // With a limit of 3 and a stored count of 3, none is left. The next table has a counter of its
    // own, which starts at 0.
    prefs().SetInt(ThemePopUpPanel::CountKey(6), 3);
    EXPECT_FALSE(ThemePopUpPanel::CanShowThemePopUp(3)) << "the fourth of version 6";
    DataManager::PopupManager = Table(7, {"theme_sea"});
    EXPECT_TRUE(ThemePopUpPanel::CanShowThemePopUp(3));
    EXPECT_EQ(Count(7), 0) << "allowing is not showing";
    ThemePopUpPanel::Clean();
    prefs().SetInt(ThemePopUpPanel::CountKey(7), 2);
    // Clean acts on the version of the current table: the 2 of version 7 becomes 0 and the 3 of
    // version 6 stays.
    ThemePopUpPanel::Clean();
    EXPECT_EQ(Count(7), 0);
    EXPECT_EQ(Count(6), 3) << "only the current version's counter is reset";
    DataManager::PopupManager.reset();
    EXPECT_FALSE(ThemePopUpPanel::CanShowThemePopUp(3)) << "no table";
}

TEST_F(ThemePopUpTest, APictureThatIsNotThereCountsNothingAndKeepsTheSpinner) {
    engine::LogCapture log;
    server.SetMode("/b/Android/En/pptheme_sea", ContentServer::Mode::NotFound);
    queue->ShowPopUp(1);
    // First the request, then the logged error: only after both is it certain that the picture has
    // failed and is not merely late. The half second that follows shows that this state lasts.
    ASSERT_TRUE(StepUntil([&] { return server.WasAsked("/b/Android/En/pptheme_sea"); }));
    ASSERT_TRUE(
        StepUntil([&] { return log.Contains("ShowNextTheme error is null En/pptheme_sea"); }));
    h.StepSeconds(0.5);
    ASSERT_TRUE(Showing());
    EXPECT_FALSE(Advert()->PictureShown());
    EXPECT_TRUE(Advert()->Wait->activeSelf()) << "the spinner keeps turning";
    EXPECT_EQ(Count(), 0);
}

TEST_F(ThemePopUpTest, IdsThatCannotNameABundleAreNeverRequested) {
    engine::LogCapture log;
    // The two unusable ids stand in front of the good one, so the advert must pass over them to
    // reach it. An id becomes part of the request path, En/pp plus the id, so the check has to
    // come before a request is made.
    DataManager::PopupManager = Table(6, {"..", ".hidden", "theme_sea"});
    queue->ShowPopUp(1);
    ASSERT_TRUE(StepUntil([&] { return Showing() && Advert()->PictureShown(); }));
    EXPECT_EQ(Advert()->CurrentThemeID, "theme_sea");
    for (const std::string& asked : server.Requests()) {
        EXPECT_EQ(asked.find(".."), std::string::npos) << asked;
        EXPECT_EQ(asked.find(".hidden"), std::string::npos) << asked;
    }
    EXPECT_TRUE(log.Contains("Rejected theme advert id"));
}

TEST_F(ThemePopUpTest, ATapOpensTheAdvertisedThemesPageAndAPlayableThemeIsNotAdvertised) {
    auto themes = std::make_shared<ThemeDataMananger>();
    for (const char* id : {"theme_sea", "theme_sky"}) {
        auto theme = std::make_shared<ThemeData>();
        theme->ID = id;
        theme->CostType = ThemeCostType::Token;
        theme->CostValue = 300;
        themes->ListTheme.push_back(theme);
    }
    DataManager::ThemeManager = themes;
    DataManager::PopupManager = Table(6, {"theme_sea", "theme_sky", "theme_gone"});
    server.Put("/b/Android/En/pptheme_sky", AdvertBundle());
    std::vector<std::string> opened;
    // The page grows out of the advert's card, which carries the advertised theme.
    ThemePopUpPanel::OpenThemePage = [&](ThemeItem* card) {
        // A card without a theme is recorded as an empty string, so it shows up as a wrong id in
        // the comparison below instead of crashing the test.
        opened.push_back(card && card->Data ? card->Data->ID : "");
    };
    // Unlocking makes the theme playable, so the first candidate drops out and the choice moves on
    // to the second.
    DataManager::UnlockTheme("theme_sea");
    queue->ListPopupOrder = {{ContinuePopupType::Theme}, {ContinuePopupType::Theme}};
    queue->ShowPopUp(1);
    ASSERT_TRUE(StepUntil([&] { return Showing() && Advert()->PictureShown(); }));
    EXPECT_EQ(Advert()->CurrentThemeID, "theme_sky") << "the bought theme is passed over";
    Advert()->OnClickTheme();
    EXPECT_EQ(opened, std::vector<std::string>{"theme_sky"});
    EXPECT_FALSE(Showing());

    // A theme the theme table does not hold is advertised, and its tap only closes.
    DataManager::UnlockTheme("theme_sky");
    // Just past the one second wait after the close. No picture is served for this id, so the test
    // asks only whether the panel shows, not whether its picture does.
    h.StepSeconds(1.1);
    ASSERT_TRUE(Showing());
    EXPECT_EQ(Advert()->CurrentThemeID, "theme_gone");
    Advert()->OnClickTheme();
    // There is no theme data to open a page with, so the list of opened pages keeps its one entry
    // while the advert still closes.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(Showing());
}

// The folder follows the interface language and the file is pp plus the id, so t1 gives ppt1. The
// three Chinese settings share one folder, and an unknown language falls back to English.
TEST(ThemePopUpPanel, TheAdvertPictureComesInTheInterfaceLanguage) {
    const std::pair<SystemLanguage, const char*> cases[] = {
        {SystemLanguage::English, "En/ppt1"},
        {SystemLanguage::Chinese, "Ch/ppt1"},
        {SystemLanguage::ChineseSimplified, "Ch/ppt1"},
        {SystemLanguage::ChineseTraditional, "Ch/ppt1"},
        {SystemLanguage::Unknown, "En/ppt1"}};
    for (auto [language, path] : cases) {
        LanaguageConfigure::sLanguage = language;
        EXPECT_EQ(ThemePopUpPanel::PicturePath("t1"), path);
    }
    // This test runs without the fixture, so it has to restore the language itself.
    LanaguageConfigure::sLanguage = SystemLanguage::English;
}

}  // namespace
