/*
 * Lists either the open or the locked themes, as the switch says. Reflash does the main work: it
 * lays the page out on its first run, reads the switch, filters the themes and rebuilds the scroll
 * list. A tap on the switch and the unlock message both end there, so the switch's status is what
 * decides which side is shown.
 */
#include "screens/home/theme/ThemePanel.h"

#include <fmt/format.h>
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/theme/ThemeHooks.h"

using Torvesk::CWNotificationDelegateCenter;

// Keeps the manager's order and skips null entries. Without a manager the result is empty, and
// Reflash then shows the empty notice.
std::vector<ThemeDataPtr> ThemePanel::ThemesFor(bool open) {
    std::vector<ThemeDataPtr> list;
    if (!DataManager::ThemeManager) return list;
    for (const ThemeDataPtr& theme : DataManager::ThemeManager->ListTheme)
        if (theme && DataManager::IsUnLockTheme(theme->ID) == open) list.push_back(theme);
    return list;
}

void ThemePanel::Awake() {
    ShareInstance = this;
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_ThemeUnlock,
                                                   {this, &ThemePanel::doEventUnlockTheme});
    listening_ = true;
}

void ThemePanel::OnDestroy() {
    if (listening_)
        CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_ThemeUnlock,
                                                          {this, &ThemePanel::doEventUnlockTheme});
    listening_ = false;
}

void ThemePanel::Layout() {
    // The layout may run only once, because it adds the safe area to the frame's present height
    // and a second run would add it again.
    if (flag_init) return;
    flag_init = true;
    const float bottom = ThemeHooks::BottomBar();
    float top = 0;
    if (auto* frame = TopFrame.Get()) {
        frame->SetSizeDelta({frame->sizeDelta().x, frame->sizeDelta().y + ThemeHooks::SafeTop()});
        top = frame->rect().height;
    }
    // The list gets what the top frame and the bottom bar leave: a page 1334 high with 144 above
    // and 98 below gives a list of 1092, starting 144 down.
    const engine::Vector2 page = engine::RectOf(this)->rect().size();
    if (auto* scroll = Scroll.Get()) {
        scroll->SetContextWidth(page.x);
        auto* list = engine::RectOf(scroll);
        list->SetSizeDelta({page.x, page.y - top - bottom});
        list->SetAnchoredPosition({0, -top});
    }
    if (auto* sw = SwitchButton.Get()) {
        // The switch keeps this handler, so it holds a Ref to the panel and checks it on each
        // call.
        engine::Ref<ThemePanel> self(this);
        sw->ActionSwitch = [self](bool flag) {
            if (auto* me = self.Get()) me->OnClickSwitchButton(flag);
        };
        sw->SetStatus(sw->GetStatus(), true);  // the knob on its side
    }
}

void ThemePanel::Reflash() {
    Layout();
    // Without a switch the panel lists the locked themes.
    const bool open = SwitchButton && SwitchButton->GetStatus();
    const engine::Color white = engine::Color::white(), black{0, 0, 0, 1};
    if (auto* t = TextLock.Get()) t->SetColor(open ? black : white);
    if (auto* t = TextUnLock.Get()) t->SetColor(open ? white : black);
    ListTheme = ThemesFor(open);
    if (auto* scroll = Scroll.Get()) {
        // The old entries go first, or the new themes would join those of the other side.
        scroll->CleanData();
        for (const ThemeDataPtr& theme : ListTheme) scroll->AddData(theme);
        scroll->InitData();
        scroll->SetScrollTop(0);
    }
    engine::Log::Info(
        fmt::format("ThemePanel: {} {} themes listed", ListTheme.size(), open ? "open" : "locked"));
    if (auto* tips = EmptyTips.Get()) {
        tips->SetTerm(open ? "theme_empty_open" : "theme_empty_locked");
        tips->gameObject()->SetActive(ListTheme.empty());
    }
}

void ThemePanel::OnClickSwitchButton(bool) {
    Reflash();
}

void ThemePanel::doEventUnlockTheme(const Torvesk::Notification&) {
    // A bought theme moves to the open themes, and the list follows it there.
    if (auto* sw = SwitchButton.Get()) sw->SetStatus(true, false);
    Reflash();
}
