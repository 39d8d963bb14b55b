/*
 * Lays out one month of the list as a block: the header, today's card when the month is the
 * current one, then the grid of pictures. InitData decides whether a layout is due, Reflash does
 * it and takes the block's height from the grid's content, and Height hands that result to the
 * list.
 */
#include "screens/home/daily/OneMonthItem.h"

#include <algorithm>

#include "data/DataManager.h"
#include "screens/home/daily/DailyRules.h"

void OneMonthItem::InitData(DMonthDailyPtr data) {
    // A view scrolled out and back to its month keeps its layout until the list is rebuilt.
    if (data && data == Data && builtFor_ == Generation) return;
    Data = std::move(data);
    builtFor_ = Generation;
    rectTransform = engine::RectOf(this);
    Reflash();
}

void OneMonthItem::Reflash() {
    if (!Data) return;
    UMonthHead* head = ScriptHead.Get();
    UMonthToday* today = ScriptToday.Get();
    OneMonthScroll* grid = Scroll.Get();
    if (!grid) return;
    const float h = head ? engine::RectOf(head)->rect().height : 0;
    if (head) {
        head->data = Data;
        head->ReflashUI();
    }
    MonthDailyData* table = DataManager::MDData.get();
    const bool current = table && table->IsCurrentMonth(*Data);
    const int count = Data->GetListGraphCount();
    int start = 0;
    if (current) {
        // Days count from one and records from zero: on day 12 the card gets record 11.
        const int d = table->GetCurrentMonthDay();
        if (today) {
            today->gameObject()->SetActive(true);
            today->Init(Data->GetGraphData(d - 1), std::to_string(d), "m" + Data->Month + "l");
        }
        start = daily_rules::MonthStartIndex(true, d, count);
        // Keeps the cells clear of what lies above them: a 160 header and a 760 card give 160 + 20
        // + 760 + 30 = 970, against 190 for a month without the card.
        grid->TopPadding = h + 20 + (today ? engine::RectOf(today)->rect().height : 0) + 30;
    } else {
        if (today) today->gameObject()->SetActive(false);
        start = daily_rules::MonthStartIndex(false, 0, count);
        grid->TopPadding = h + 30;
    }
    grid->CleanDays();
    const float width = rectTransform ? rectTransform->rect().width : 0;
    grid->contentWidth = width;
    if (auto* c = grid->content.Get()) c->SetSizeDelta({width, c->sizeDelta().y});
    // Records run from the newest day down, so record i shows day (records - i).
    start = std::min(start, count - 1);
    // Record i goes in as day i + 1, so counting down puts later days first. An empty month has
    // start below 0 and adds nothing.
    for (int i = start; i >= 0; --i) grid->AddDay(Data->GetGraphData(i), i + 1);
    grid->viewTopPos = grid->viewBottomPos = 0;  // no cells until the list shows them
    grid->InitData();
    const float height = grid->content ? grid->content->rect().height : grid->TopPadding;
    if (auto* rt = rectTransform.Get()) rt->SetSizeDelta({rt->sizeDelta().x, height});
}

float OneMonthItem::Height() const {
    return rectTransform ? rectTransform->rect().height : 0;
}

// Undoes the list's pinning by moving the header back to the block's own origin; a header already
// at home is left alone.
void OneMonthItem::TakeBackHead() {
    UMonthHead* head = ScriptHead.Get();
    if (!head || head->gameObject()->Parent() == gameObject()) return;
    head->gameObject()->SetParent(gameObject());
    engine::RectOf(head)->SetAnchoredPosition({0, 0});
}
