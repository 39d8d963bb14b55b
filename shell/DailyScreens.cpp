/*
 * Registers the daily and calendar templates, fills the hooks through which the daily screens
 * reach the UI root, and adds the daily tab to the home screen. The tab's builder runs later, when
 * the home screen is built, and leaves the list it made in a shared reference. `Wire` reads that
 * reference, so it has an effect only after the tab has been built.
 */
#include "shell/DailyScreens.h"

#include "engine/core/GameObject.h"
#include "framework/ButtonSpine.h"
#include "screens/home/CoverPanel.h"
#include "screens/home/CoverPanelBuilder.h"
#include "screens/home/calendar/CalendarTemplates.h"
#include "screens/home/daily/DailyHooks.h"
#include "screens/home/daily/DailyTemplates.h"
#include "screens/home/daily/UAMontyDailyScroll.h"
#include "shell/UIManager.h"

namespace DailyScreens {
namespace {
// Shared by the tab's builder, which sets it, and `Wire`, which reads it. It lives inside a
// function, so it is created on first use.
engine::Ref<UAMontyDailyScroll>& List() {
    static engine::Ref<UAMontyDailyScroll> list;
    return list;
}
}  // namespace

void Install(UIManager* ui) {
    DailyTemplates::Register();
    CalendarTemplates::Register();
    engine::Ref<UIManager> uiRef(ui);
    // The hooks are static and can outlive the UI root, so they hold a reference that is tested on
    // use.
    DailyHooks::ShowCalendarPanel = [uiRef] {
        if (uiRef) uiRef->ShowCalendarPanel();
    };
    DailyHooks::ShowMonthReward = [uiRef](const DMonthDailyPtr& month) {
        if (uiRef) uiRef->ShowTipPanel(TipType::MonthReward, {{"DMonthDaily", month}});
    };
    DailyHooks::SafeAreaTopHeight = [uiRef] { return uiRef ? uiRef->SafeAreaTopHeight() : 0.0f; };
    DailyHooks::BottomFrameHeight = [] { return CoverPanelBuilder::kBottomBarHeight; };
    CoverPanelBuilder::AddTab({"BtnDaily", "tab_daily", CoverPanelBuilder::kOrderDaily,
                               [](engine::GameObject* home) {
                                   UAMontyDailyScroll* list = nullptr;
                                   engine::GameObject* root =
                                       DailyTemplates::BuildDailyTab(home, &list);
                                   CalendarTemplates::BuildMonthPage(root);
                                   List() = list;
                                   return root;
                               },
                               nullptr});
}

// Does nothing without a cover or a built list, and leaves the list alone when the cover has no
// daily button.
void Wire(CoverPanel* cover) {
    UAMontyDailyScroll* list = List().Get();
    if (!cover || !list) return;
    if (engine::GameObject* button = cover->gameObject()->Find("BottomImage/BtnDaily"))
        list->SetButtonSpine(button->GetComponent<ButtonSpine>());
}

}  // namespace DailyScreens
