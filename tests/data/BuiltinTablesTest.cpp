/*
 * Walks the tables that a DataHarness loads and checks that the ids in them lead to picture files
 * on disk. The first test collects catalogue and theme ids as it goes, then uses those sets to
 * resolve the theme contents and the banners, so its loops depend on their order. The second moves
 * the harness clock to chosen dates and inspects the daily pictures of that month and the one
 * before. Both tests skip when a probe picture is absent.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <tuple>

#include "data/DataManager.h"
#include "engine/storage/Paths.h"
#include "tests/data/DataTestSupport.h"

namespace fs = std::filesystem;

namespace {

fs::path Packaged(const std::string& folder, const std::string& name) {
    return engine::Paths::Current().streamingAssets / "android/svg" / folder / name;
}

// A picture counts as present when three files exist: for id "x" these are svg/xs, sprite/x and
// sprite/x@512. The trailing "s" belongs to the file name.
bool HasPicture(const std::string& id) {
    return fs::exists(Packaged("svg", id + "s")) && fs::exists(Packaged("sprite", id)) &&
           fs::exists(Packaged("sprite", id + "@512"));
}

}  // namespace

// The tables the game ships with name only pictures it ships with.
TEST(BuiltinTables, NameOnlyPackagedPictures) {
    DataHarness h;
    if (!HasPicture("builtin_mandala_7")) GTEST_SKIP() << "the built-in pictures were not imported";
    const auto& catalogue = DataManager::CData->ListAllData;
    ASSERT_GE(catalogue.size(), 30u);
    // Filled by the catalogue loop and read by the theme and banner checks below, so that loop has
    // to run first.
    std::set<std::string> listed;
    for (const auto& e : catalogue) {
        EXPECT_TRUE(HasPicture(e->GraphID)) << e->GraphID;
        EXPECT_EQ(e->location, GraphLocation::Local) << e->GraphID;
        EXPECT_GT(e->blockCount, 0) << e->GraphID;
        listed.insert(e->GraphID);
    }

    ASSERT_GE(DataManager::ListGuideGraph.size(), 1u);
    for (const auto& g : DataManager::ListGuideGraph) {
        EXPECT_TRUE(HasPicture(g->GraphID)) << g->GraphID;
        EXPECT_GT(g->SvgWidth, 0) << g->GraphID;
    }

    ASSERT_GE(DataManager::ThemeManager->ListTheme.size(), 2u);
    std::set<std::string> themes;
    for (const auto& t : DataManager::ThemeManager->ListTheme) {
        themes.insert(t->ID);
        // A theme cover needs just the plain sprite, so HasPicture would ask for too much here.
        EXPECT_TRUE(fs::exists(Packaged("sprite", t->ID))) << t->ID << ": its cover";
        ASSERT_FALSE(t->ListGraph.empty()) << t->ID;
        for (const auto& g : t->ListGraph) {
            ASSERT_TRUE(g.GraphData) << t->ID;
            EXPECT_TRUE(listed.count(g.GraphData->GraphID)) << g.GraphData->GraphID;
            EXPECT_EQ(g.ThemeID, t->ID);
        }
    }
    EXPECT_TRUE(DataManager::IsUnLockTheme("theme_garden")) << "one theme is free";
    EXPECT_FALSE(DataManager::IsUnLockTheme("theme_patterns")) << "one is bought with tokens";

    ASSERT_FALSE(DataManager::TData->ListTopBanner.empty());
    for (const auto& b : DataManager::TData->ListTopBanner) {
        // ImageUrl holds a theme id on a Theme banner but a picture id on an Editor banner, whose
        // StringHelper names a catalogue entry. Other banner types pass unchecked.
        if (b.bannerType == TopBannerType::Theme) {
            EXPECT_TRUE(themes.count(b.ImageUrl)) << b.ImageUrl;
        }
        if (b.bannerType == TopBannerType::Editor) {
            EXPECT_TRUE(HasPicture(b.ImageUrl)) << b.ImageUrl;
            EXPECT_TRUE(listed.count(b.StringHelper)) << b.StringHelper;
        }
    }
}

// Daily pictures are packaged for every day of the built-in years: on the last day of a year
// and the first of the next, the month and the one before it open pictures the game ships.
TEST(BuiltinTables, DailyPicturesForTheCurrentAndPreviousMonth) {
    DataHarness h;
    if (!HasPicture("builtin_mandala_7")) GTEST_SKIP() << "the built-in pictures were not imported";
    // The second date makes the previous month fall in the year before, and the third makes it a
    // 28-day February.
    for (auto [y, m, d] : {std::tuple{2026, 12, 31}, {2027, 1, 1}, {2027, 3, 1}}) {
        h.wall().SetUnix(engine::WallClock::FromLocal(y, m, d, 12));
        SCOPED_TRACE(std::to_string(y * 10000 + m * 100 + d));
        auto today = DataManager::GetTodayMonthDaily();
        ASSERT_TRUE(today);
        EXPECT_TRUE(DataManager::MDData->IsCurrentMonth(*today));
        EXPECT_EQ(DataManager::MDData->GetCurrentMonthDay(), d);
        // January steps back to December of the year before: 2027, 1 gives 2026, 12.
        const int py = m == 1 ? y - 1 : y, pm = m == 1 ? 12 : m - 1;
        auto previous = DataManager::MDData->GetMonthDaily(py, pm);
        ASSERT_TRUE(previous);
        for (const DMonthDaily* month : {today.get(), previous.get()}) {
            ASSERT_EQ(month->GetListGraphCount(), month->Day);
            for (int i = 0; i < month->Day; ++i) {
                const auto& g = month->GetGraphData(i);
                // Ids are year, month and day with two digits for the last two: Year "2027", Month
                // "3" and i = 0 give 20270301. Since i counts from 0, i = 8 still needs the
                // padding ("09") and i = 9 does not ("10").
                EXPECT_EQ(g->GraphID, month->Year + (month->Month.size() < 2 ? "0" : "") +
                                          month->Month + (i < 9 ? "0" : "") +
                                          std::to_string(i + 1));
                EXPECT_TRUE(HasPicture(g->GraphID)) << g->GraphID;
                EXPECT_FALSE(DataManager::IsMonthDailyImageNeedAds(g->GraphID)) << g->GraphID;
            }
        }
    }
}
