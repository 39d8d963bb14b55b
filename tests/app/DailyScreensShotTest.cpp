// The daily tab at 1080 x 1920 in English and Chinese: the month list, a pinned header, the
// calendar and a month's page. The PNGs go to $TESSERA_SCREENSHOT_DIR when it is set, else to
// the test's data folder; the test checks that the frames are not blank.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "engine/core/Clocks.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/text/TextSystem.h"
#include "engine/ui/Button.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/calendar/UCalendarDailyPanel.h"
#include "screens/home/calendar/UCalendarPanel.h"
#include "screens/home/daily/UAMontyDailyScroll.h"
#include "shell/UIManager.h"
#include "tests/app/GameShots.h"
#include "tests/app/NoUpdateNotes.h"

namespace fs = std::filesystem;

namespace {

TEST(DailyScreensShot, MonthListPinnedHeaderCalendarAndMonthPageInBothLanguages) {
    if (!game_shots::HavePictures()) GTEST_SKIP() << "the built-in pictures were not imported";
    game_shots::QuietOffscreen();
    NoUpdateNotes notes;
    for (const char* lang : game_shots::kLanguages) {
        SCOPED_TRACE(lang);
        setenv("LANG", lang, 1);
        engine::test::Harness h(1.0 / 60.0, engine::WallClock::FromLocal(2026, 3, 15, 9));
        UIManager* ui = game_shots::StartOnHome(h);  // with the day's gift taken
        ASSERT_TRUE(ui);
        // A few finished days for the checks, and February at its target for the gift.
        DMonthDailyPtr feb = DataManager::MDData->GetMonthDaily(2026, 2);
        DMonthDailyPtr mar = DataManager::MDData->GetMonthDaily(2026, 3);
        ASSERT_TRUE(feb && mar);
        for (int i = 0; i < feb->GetListGraphCount(); ++i) {
            DataManager::CreateGraphData(feb->ListGraph[i]->GraphID)->CompletePercent = 1;
            DataManager::AddMonthDailyComplete(*feb, feb->ListGraph[i]->GraphID);
        }
        for (int i : {1, 4, 8})
            DataManager::CreateGraphData(mar->ListGraph[i]->GraphID)->CompletePercent = 1;

        const game_shots::Shots shot(h, "daily", lang, 30);
        engine::GameObject* tab = ui->uCoverPanel->gameObject()->Find("BottomImage/BtnDaily");
        ASSERT_TRUE(tab);
        tab->GetComponent<engine::Button>()->onClick.Invoke();
        auto* list = ui->uCoverPanel->gameObject()->GetComponentInChildren<UAMontyDailyScroll>();
        ASSERT_TRUE(list);
        ASSERT_TRUE(h.StepUntil([&] { return list->gameObject()->activeInHierarchy(); }, 60));
        shot("month_list");
        {
            auto* view = dynamic_cast<OneMonthItem*>(list->ListItemBound[0]->ItemObject.Get());
            ASSERT_TRUE(view);
            auto* cell =
                dynamic_cast<MainGraphItem*>(view->Scroll->ListItemBound[0]->ItemObject.Get());
            ASSERT_TRUE(cell);
            EXPECT_TRUE(cell->MonthRoot->activeInHierarchy()) << "the day label shows";
            EXPECT_EQ(cell->TextDaily->text(), "14");
            EXPECT_TRUE(cell->TextDaily->IsActiveAndEnabled());
            EXPECT_TRUE(cell->TextDaily->enabled());
        }

        // March's bottom 100 above February's header: the header being pushed away.
        ASSERT_GE(list->ListItemBound.size(), 2u);
        list->SetContextOffset(-list->ListItemBound[1]->UpPos - 100);
        list->Refresh();
        shot("pinned_header");
        EXPECT_TRUE(list->PinnedMonth());

        ui->ShowCalendarPanel();
        ASSERT_TRUE(h.StepUntil([] { return UCalendarPanel::instance.Get() != nullptr; }, 120));
        h.Step(90);
        shot("calendar");

        Torvesk::CWNotificationDelegateCenter::dispatchEvent(
            MsgEvent::KeyShowCalendar,
            Torvesk::MakeNotificationData({{"year", 2026}, {"month", 3}}));
        UCalendarPanel::instance->OnClickClosed();
        h.Step(60);
        shot("month_page");
    }
    unsetenv("LANG");
}

}  // namespace
