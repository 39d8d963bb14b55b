/*
 * Lays a year out as twelve month cells and then regroups their parts into shared layers.
 * InitYearItem sizes the grid, forces a rebuild, lets the cells lay themselves out and starts a
 * routine that runs LayerPass two frames later. Each move is recorded in moved_, and PutBack
 * undoes the moves before the next layout. Raising ticket_ makes a routine that is still waiting
 * do nothing, and flagInit stops a year from being laid out twice.
 */
#include "screens/home/calendar/UCalendarYearItem.h"

#include <cmath>

#include "engine/routine/Routine.h"
#include "engine/ui/LayoutRebuilder.h"

void UCalendarYearItem::Show() {
    gameObject()->SetActive(true);
    InitYearItem(Data);
}

void UCalendarYearItem::Hide(bool flag_Deactive) {
    // A recycled view lays its year out again when it shows.
    ++ticket_;
    // Parts in the shared layers are no longer under their cells, so they go home before the cells
    // are deactivated; otherwise they would stay visible.
    PutBack();
    flagInit = false;
    for (auto& cell : _monthItems)
        if (auto* c = cell.Get()) c->gameObject()->SetActive(false);
    CWScrollItem<int>::Hide(flag_Deactive);
}

void UCalendarYearItem::OnDisable() {
    // Hidden with its panel: its cells have let their days go, so it lays its year out again.
    ++ticket_;
    // Moved parts stay in the layers here; the next InitYearItem calls PutBack before it lays out
    // anything.
    flagInit = false;
    for (auto& cell : _monthItems)
        if (auto* c = cell.Get()) c->gameObject()->SetActive(false);
}

float UCalendarYearItem::Height() const {
    return engine::RectOf(this)->rect().height;
}

// An inactive cell counts as free. The caller must activate the one it gets before asking again,
// or the same cell comes back. Returns null when a new cell is needed and the template or its
// parent is missing, or the template yields no cell.
UCalendarMonthItem* UCalendarYearItem::GetMonthItem() {
    for (auto& ref : _monthItems)
        if (auto* c = ref.Get(); c && !c->gameObject()->activeSelf()) return c;
    if (!monthTemplate || !monthParent) return nullptr;
    engine::GameObject* o = monthTemplate(monthParent->gameObject());
    auto* cell = o ? o->GetComponent<UCalendarMonthItem>() : nullptr;
    if (cell) _monthItems.emplace_back(cell);
    return cell;
}

void UCalendarYearItem::InitYearItem(int year) {
    if (flagInit) return;
    const float width = engine::RectOf(this)->rect().width;
    const float sp = static_cast<float>(spacingMonthItem);
    // For a width of 1080, spacing 10 and 3 columns, a side is (1080 - 50) / 3 = 343.3. The cells,
    // two gaps and two paddings then take 1070, which leaves one spacing spare.
    const float side = (width - (columnCount + 2) * sp) / columnCount;
    if (auto* grid = gridLayoutGroupMonth.Get()) {
        grid->cellSize = {side, side};
        grid->spacing = {sp, sp};
        grid->SetPadding({spacingMonthItem, spacingMonthItem, spacingMonthItem, spacingMonthItem});
        grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
        grid->SetConstraintCount(static_cast<int>(columnCount));
    }
    if (auto* text = textYear.Get()) text->SetText(std::to_string(year));
    PutBack();
    std::vector<UCalendarMonthItem*> cells;
    for (int month = 1; month <= 12; ++month) {
        UCalendarMonthItem* cell = GetMonthItem();
        if (!cell) break;
        cell->gameObject()->SetActive(true);
        // Grid order follows sibling order, so a reused cell is moved to its month's place.
        cell->gameObject()->SetSiblingIndex(month - 1);
        cells.push_back(cell);
    }
    // Sized by the grid before they lay themselves out.
    if (auto* parent = monthParent.Get()) {
        // columnCount is a float, so the division keeps its fraction and ceil counts a part-filled
        // row: 3 columns give 4 rows, 5 give 3.
        const int rows = static_cast<int>(std::ceil(12 / columnCount));
        parent->SetSizeDelta({parent->sizeDelta().x, static_cast<float>(rows) * (side + sp) + sp});
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(parent);
        auto* rt = engine::RectOf(this);
        rt->SetSizeDelta(
            {rt->sizeDelta().x, std::abs(parent->anchoredPosition().y) + parent->rect().height});
    }
    for (size_t i = 0; i < cells.size(); ++i)
        cells[i]->InitMonthItem(year, static_cast<int>(i) + 1);
    layered_ = false;
    const int ticket = ++ticket_;
    engine::Ref<UCalendarYearItem> self(this);
    // The item and ticket are passed as parameters because a coroutine keeps copies of those in
    // its frame, while captures would die with the temporary lambda.
    StartRoutine([](engine::Ref<UCalendarYearItem> s, int t) -> engine::Routine {
        co_await engine::WaitFrames(2);
        if (s && s->ticket_ == t) s->LayerPass();
    }(self, ticket));
    flagInit = true;
}

// Moves a part into a layer at a world position, keeping its current size. A missing part or layer
// is skipped and leaves no record.
void UCalendarYearItem::MoveInto(engine::GameObject* part, engine::RectTransform* layer,
                                 engine::Vector3 at) {
    if (!part || !layer) return;
    auto* rt = engine::RectOf(part);
    moved_.push_back({part, part->Parent(), part->SiblingIndex(), rt->anchorMin(), rt->anchorMax(),
                      rt->pivot(), rt->anchoredPosition(), rt->sizeDelta()});
    // The size is read while the old anchors still apply; with both anchors at the centre,
    // sizeDelta alone then gives the same size, even for a part that was stretched.
    const engine::Vector2 size = rt->rect().size();
    part->SetParent(layer->gameObject());
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetSizeDelta(size);
    rt->SetPosition(at);
}

void UCalendarYearItem::LayerPass() {
    for (auto& ref : _monthItems) {
        UCalendarMonthItem* cell = ref.Get();
        if (!cell || !cell->gameObject()->activeSelf()) continue;
        auto world = [](auto& r) {
            return r ? engine::RectOf(r.Get())->position() : engine::Vector3{};
        };
        const engine::Vector3 cellAt = engine::RectOf(cell)->position();
        MoveInto(cell->completeMask.Get(), monthBtnParent.Get(), cellAt);
        MoveInto(cell->btnClick ? cell->btnClick->gameObject() : nullptr, monthBtnParent.Get(),
                 cellAt);
        // The red dot over the mask.
        if (auto* dot = cell->Tips.Get())
            MoveInto(dot, monthBtnParent.Get(), engine::RectOf(dot)->position());
        MoveInto(cell->dayRoot ? cell->dayRoot->gameObject() : nullptr, monthDayRootParent.Get(),
                 world(cell->childRoot));
        MoveInto(cell->textMonth ? cell->textMonth->gameObject() : nullptr,
                 monthTextMonthParent.Get(), world(cell->anchorsTextMonth));
        MoveInto(cell->textProgress ? cell->textProgress->gameObject() : nullptr,
                 monthTextProgressParent.Get(), world(cell->anchorsTextProgress));
        MoveInto(cell->highLightToday.Get(), monthHighLightParent.Get(),
                 world(cell->anchorsHighLightToday));
        MoveInto(cell->childRoot ? cell->childRoot->gameObject() : nullptr, monthCheckParent.Get(),
                 world(cell->childRoot));
    }
    layered_ = true;
}

// Undoes the moves last to first, so each saved sibling index is applied to the order it was read
// from. The parent is restored before the anchors, since they are relative to it. Parts or parents
// destroyed meanwhile are skipped, and a second call finds nothing to do.
void UCalendarYearItem::PutBack() {
    for (auto it = moved_.rbegin(); it != moved_.rend(); ++it) {
        engine::GameObject* part = it->part.Get();
        engine::GameObject* parent = it->parent.Get();
        if (!part || !parent) continue;
        part->SetParent(parent, it->sibling);
        auto* rt = engine::RectOf(part);
        rt->SetAnchors(it->anchorMin, it->anchorMax);
        rt->SetPivot(it->pivot);
        rt->SetSizeDelta(it->size);
        rt->SetAnchoredPosition(it->position);
    }
    moved_.clear();
    layered_ = false;
}

// The same height for any year: a width of 1080 gives 1080 / 3 * 4 + 120 = 1560.
float UCalendarScroll::CalcItemHeight(const int&) {
    const float width = ItemWidth > 0 ? ItemWidth : engine::RectOf(this)->rect().width;
    return std::abs(width) / 3 * 4 + 100 + 20;
}
