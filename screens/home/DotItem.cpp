/*
 * Keeps one dot's colours and label in step with the pager by index alone. Msg_ReflashDot carries
 * a page index, and the dot lights when it equals the one InitDot stored, so dots need not know
 * each other. A tap only asks the pager to turn; the colours change when Select runs.
 */
#include "screens/home/DotItem.h"

#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/UGraphCategoryPageView.h"

using Torvesk::CWNotificationDelegateCenter;

void DotItem::Start() {
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_ReflashDot,
                                                   {this, &DotItem::doEventReflashDot});
    listening_ = true;
}

void DotItem::OnDestroy() {
    if (listening_)
        CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_ReflashDot,
                                                          {this, &DotItem::doEventReflashDot});
}

void DotItem::InitDot(GraphCategory c, int index, UGraphCategoryPageView* m, bool select) {
    category = c;
    index_ = index;
    manager = m;
    Select(select);
}

void DotItem::Select(bool f) {
    if (auto* l = localize.Get()) l->SetTerm(GraphCategoryName(category));
    if (auto* bg = Bg.Get()) bg->SetColor(f ? SelectBgColor : UnSelectBgColor);
    if (auto* text = Text.Get()) text->SetColor(f ? SelectTextColor : UnSelectTextColor);
}

void DotItem::OnClick() {
    if (auto* m = manager.Get()) m->GotoPage(index_, false);
}

// A message without an index reads as -1, which equals no index from 0 up, so the dot goes unlit.
void DotItem::doEventReflashDot(const Torvesk::Notification& notification) {
    if (!gameObject()->GetComponent<engine::Image>()) return;
    Select(notification.GetInt("index", -1) == index_);
}
