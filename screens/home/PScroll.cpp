/*
 * Lays entries out in columns and gives covers to those inside the viewport. Entries and bounds
 * live in pools owned here, while ListData and ListItemBound hold plain pointers to them. Callers
 * fill ListData through SetCategory, AddData or AddItemData and then call InitData, which turns
 * entries into bounds, sizes the content and calls OnValueChange. From then on scrolling calls
 * OnValueChange, which hides covers that left the viewport so that they can serve cells coming in.
 * Y falls from 0 at the content's top edge, so positions further down are more negative.
 */
#include "screens/home/PScroll.h"

#include <fmt/format.h>
#include "data/DataManager.h"

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/ui/Templates.h"
#include "engine/ui/UITweens.h"
#include "framework/ListLayout.h"

using engine::RectOf;

// When FindGraph is set its answer is final, even a null one. Without it, a null result from one
// source moves the search on to the next.
CGraphDataPtr PScroll::Lookup(const std::string& id) {
    if (FindGraph) return FindGraph(id);
    if (DataManager::CData)
        if (auto found = DataManager::CData->Find(id)) return found;
    if (FindGuideGraph)
        if (auto found = FindGuideGraph(id)) return found;
    return DataManager::GetCGraphDataFromTheme(id);
}

void PScroll::Awake() {
    if (!scrollRect) scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
    if (auto* scroll = scrollRect.Get()) {
        if (!content) content = scroll->content;
        // SetScrollTop may run Awake again, and wired_ keeps that from adding a second listener.
        // The callback tests its captured Ref first, so it does nothing once the list is gone.
        if (!wired_) {
            engine::Ref<PScroll> self(this);
            scroll->onValueChanged.AddListener([self](engine::Vector2) {
                if (self) self->OnValueChange();
            });
            wired_ = true;
        }
    }
    if (auto* c = content.Get()) contentWidth = c->rect().width;
    viewTopPos = 0;
    // The visible band runs from 0 down to minus the view height: a view 1200 high gives 0 to
    // -1200.
    if (auto* view = ViewRect()) viewBottomPos = -view->rect().height;
    InitPool();
}

engine::RectTransform* PScroll::ViewRect() const {
    auto* scroll = scrollRect.Get();
    return scroll ? scroll->viewRect() : nullptr;
}

// Fills a pool only while it is empty, so repeated calls cost nothing. The unique_ptr elements
// keep the raw pointers in ListData and ListItemBound valid when a pool vector grows.
void PScroll::InitPool() {
    if (ListItemDataPool.empty())
        for (int i = 0; i < 50; ++i)
            ListItemDataPool.push_back(std::make_unique<PScrollItemData>());
    if (ListItemBoundPool.empty())
        for (int i = 0; i < 50; ++i)
            ListItemBoundPool.push_back(std::make_unique<PScrollItemBound>());
}

bool PScroll::Listed(const std::string& id) const {
    for (auto* entry : ListData)
        if (entry->GraphID.compare(id) == 0) return true;
    return false;
}

// The duplicate test needs just the id, so it runs before the lookup, and AddGraphData gets
// compare = false to avoid a second scan. An id that Lookup cannot resolve adds nothing.
void PScroll::AddData(const std::string& GraphID, bool compare) {
    if (compare && Listed(GraphID)) return;
    if (auto entry = Lookup(GraphID)) AddGraphData(entry, false, -1);
}

// Copies the id and size and does not keep cdata; OnValueChange looks the picture up again by id
// when a cell needs a cover. The entry has no place in the layout until InitData runs.
void PScroll::AddGraphData(const CGraphDataPtr& cdata, bool compare, int MonthDailyIndex) {
    if (!cdata) return;
    if (compare && Listed(cdata->GraphID)) return;
    InitPool();
    auto* entry = GetItemData();
    entry->GraphID = cdata->GraphID;
    entry->Width = cdata->SvgWidth;
    entry->Height = cdata->SvgHeight;
    entry->MonthDailyIndex = MonthDailyIndex;
    ListData.push_back(entry);
}

// The entry comes back already listed but blank. The caller fills in its size and flags before
// InitData, which reads them to place it.
PScrollItemData* PScroll::AddItemData() {
    InitPool();
    auto* entry = GetItemData();
    ListData.push_back(entry);
    return entry;
}

// The search of ListData matters for entries from AddItemData: they start blank, and without it
// the same one could be handed out twice. When no entry is free the pool grows by one.
PScrollItemData* PScroll::GetItemData() {
    // A free entry has no picture and is not listed (one-line entries may carry no picture).
    for (auto& entry : ListItemDataPool)
        if (entry->GraphID.empty() && !entry->OneLine && !entry->ItemExtraObject &&
            std::find(ListData.begin(), ListData.end(), entry.get()) == ListData.end())
            return entry.get();
    ListItemDataPool.push_back(std::make_unique<PScrollItemData>());
    return ListItemDataPool.back().get();
}

// A bound counts as free while ItemData is null, so the caller must set ItemData before asking for
// another.
PScrollItemBound* PScroll::GetItemBound() {
    for (auto& bound : ListItemBoundPool)
        if (!bound->ItemData) return bound.get();
    ListItemBoundPool.push_back(std::make_unique<PScrollItemBound>());
    return ListItemBoundPool.back().get();
}

// Takes over the vector but not the entries, which must stay alive for as long as they are listed.
void PScroll::SetData(std::vector<PScrollItemData*> list) {
    ListData = std::move(list);
    InitData();
}

void PScroll::SetCategory(GraphCategory category) {
    CleanData();
    // Stored before the catalogue check, so that Reflash can still fill the list if the catalogue
    // arrives later. This method changes ListData only; the layout waits for InitData.
    graphCategory = category;
    if (!DataManager::CData) return;
    if (auto* group = DataManager::CData->Group(category))
        for (auto& graph : *group)
            if (graph) AddData(graph->GraphID, false);
}

void PScroll::Reflash() {
    // With no category there is nothing to rebuild from, so a list filled by hand is left as it
    // is.
    if (graphCategory == GraphCategory::None) return;
    SetCategory(graphCategory);
    InitData();
}

void PScroll::CleanData() {
    for (auto* bound : ListItemBound) {
        if (auto* cover = bound->converItem.Get()) cover->Hide();
        bound->converItem.Reset();
        bound->ItemData = nullptr;
    }
    ListItemBound.clear();
    // Blanking these fields is what makes an entry free again for GetItemData. The extra object is
    // destroyed with it, so a caller that wants to keep one must take it off the entry first.
    for (auto* entry : ListData) {
        entry->GraphID.clear();
        entry->OneLine = entry->IgnoreLastSpaceY = false;
        entry->MonthDailyIndex = -1;
        entry->CalcSizeWithContentWidth = true;
        if (auto* extra = entry->ItemExtraObject.Get()) engine::Destroy(extra);
        entry->ItemExtraObject.Reset();
    }
    ListData.clear();
    for (auto& cover : ListItemObject)
        if (auto* c = cover.Get()) c->Hide();
}

// Keeps the column width and scales the height: with ItemWidth 300, artwork of 600 by 900 gives a
// cell of 300 by 450. The zero test also guards the division.
engine::Vector2 PScroll::CalcItem(const PScrollItemData& entry) const {
    if ((ShowGraph512 && ShowGraph512()) || entry.Width == 0) return {ItemWidth, ItemWidth};
    return {ItemWidth, ItemWidth * entry.Height / entry.Width};
}

// Runs once, when content is known. The order of the names must match the indexes used below to
// fill the four layer fields.
void PScroll::MakeLayers() {
    if (!ListLayer.empty() || !content) return;
    for (auto* name : {"ShadowLayer", "ImageLayer", "ContentLayer", "LoadingLayer"}) {
        auto* rt = RectOf(engine::CreateUIObject(name, content->gameObject()));
        rt->SetLocalScale({1, 1, 1});
        rt->SetPivot({0, 1});
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetAnchoredPosition({0, 0});
        ListLayer.emplace_back(rt);
    }
    ShadowLayer = ListLayer[0];
    ImageLayer = ListLayer[1];
    ContentLayer = ListLayer[2];
    LoadingLayer = ListLayer[3];
    ContentLayer->SetSizeDelta(content->rect().size());
}

void PScroll::InitData() {
    if (!scrollRect) scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
    if (!content)
        if (auto* scroll = scrollRect.Get()) content = scroll->content;
    auto* c = content.Get();
    if (!c) {
        engine::Log::Error("PScroll " + gameObject()->name() + ": no content");
        return;
    }
    // Zero means that no width was set. InitData clears contentWidth when it is done, so a width
    // from SetContextWidth lasts for one layout and the next one measures the content again.
    if (contentWidth <= 0) contentWidth = c->rect().width;
    c->SetSizeDelta({c->sizeDelta().x, 0});
    viewTopPos = 0;
    if (auto* view = ViewRect()) viewBottomPos = -view->rect().height;
    MakeLayers();
    if (ListScreenShape::CanvasScale() > 0) {
        ItemWidth = 280;
        ColCount = 3;
    }
    ColumnSettings settings{contentWidth, ColCount,   ItemWidth,  ItemWidth, SpacingX,
                            SpacingY,     TopPadding, AutoSpaceX, false};
    const ColumnLayout layout = PlaceColumns(settings);
    // The placement may change the column count and spacing, and the results replace the
    // configured values. SpacingY always follows SpacingX here, whatever it was before.
    ColCount = layout.colCount;
    SpacingX = layout.spacingX;
    SpacingY = SpacingX;
    ListColVerctor = layout.columns;

    // Old bounds go back to the pool before new ones are taken, and their covers are hidden first
    // so that they can be reused.
    for (auto* bound : ListItemBound) {
        if (auto* cover = bound->converItem.Get()) cover->Hide();
        bound->converItem.Reset();
        bound->ItemData = nullptr;
    }
    ListItemBound.clear();

    float r = -TopPadding;
    float height = 0;
    for (auto* entry : ListData) {
        float h = CalcItem(*entry).y;
        const int col = GetTopColumn(ListColVerctor);
        engine::Vector2 centre;
        if (entry->OneLine) {
            h = entry->Height;
            if (entry->CalcSizeWithContentWidth) entry->Width = contentWidth;
            // IgnoreLastSpaceY moves the entry up by SpacingY, which cancels the gap left under
            // the entry before it.
            centre = {0, r - h / 2 + (entry->IgnoreLastSpaceY ? SpacingY : 0)};
        } else {
            centre = {ListColVerctor[col].x, ListColVerctor[col].y - h / 2};
        }
        auto* bound = GetItemBound();
        bound->ItemData = entry;
        bound->pos = centre;
        bound->UpPos = centre.y + h / 2;
        bound->DownPos = centre.y - h / 2;
        ListItemBound.push_back(bound);
        // With SpacingY 20, a cell 100 high starting at 0 has its centre at -50 and DownPos at
        // -100, so the next one starts at -120. A one-line entry moves all columns to that level.
        const float v = bound->DownPos - SpacingY;
        if (entry->OneLine)
            for (auto& column : ListColVerctor) column.y = v;
        else
            ListColVerctor[col].y = v;
        // v is negative, so subtracting it gives a height: BottomPadding 40 and v -500 need 540.
        if (BottomPadding - v > height) height = BottomPadding - v;
        r = v;
    }
    ContentLayer->SetSizeDelta({ContentLayer->sizeDelta().x, height});
    // Undoes the disabling done by HideUpdate.
    SetEnabled(true);
    contentWidth = 0;
    c->SetSizeDelta(ContentLayer->rect().size());
    for (auto& layer : ListLayer)
        if (auto* l = layer.Get()) l->SetSizeDelta(c->rect().size());
    OnValueChange();
}

ConverItem* PScroll::GetNewConverItem() {
    // An inactive object marks a free cover. The caller has to show the cover it gets before
    // asking again, or the same one could be returned twice.
    for (auto& ref : ListItemObject)
        if (auto* cover = ref.Get(); cover && !cover->gameObject()->activeSelf()) return cover;
    auto* parent = ContentLayer ? ContentLayer->gameObject() : content->gameObject();
    auto* object = engine::Templates::Get().Instantiate(ItemObject, parent);
    if (!object) return nullptr;
    auto* cover = object->GetComponent<ConverItem>();
    if (!cover) {
        engine::Log::Error("PScroll: template " + ItemObject + " has no ConverItem");
        engine::Destroy(object);
        return nullptr;
    }
    object->SetAsLastSibling();
    object->SetActive(true);
    auto* rt = RectOf(object);
    rt->SetLocalScale({1, 1, 1});
    // A centred pivot with top-left anchors matches bound->pos, which is a cell centre measured
    // from the content's top-left corner.
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchors({0, 1}, {0, 1});
    ListItemObject.emplace_back(cover);
    // Pictures and spinners of every cover draw in their own layers, so each layer batches.
    if (auto* image = cover->GraphImage.Get(); image && ImageLayer)
        image->SetParent(ImageLayer->gameObject(), 0);
    if (auto* loading = cover->LoadingImage.Get(); loading && LoadingLayer)
        loading->SetParent(LoadingLayer->gameObject());
    return cover;
}

void PScroll::OnValueChange() {
    const float y0 = content ? content->anchoredPosition().y : 0;
    for (auto* bound : ListItemBound) {
        auto* entry = bound->ItemData;
        // Adding the content offset turns list positions into view positions. In a view 1200 high,
        // a cell from -1500 to -1800 is hidden at offset 0 and shows once the offset reaches 300.
        if (bound->UpPos + y0 < viewBottomPos || bound->DownPos + y0 > viewTopPos) {
            if (auto* cover = bound->converItem.Get()) cover->Hide();
            bound->converItem.Reset();
            if (auto* extra = entry->ItemExtraObject.Get()) {
                extra->SetActive(false);
                extra->SetParent(content->gameObject());
            }
            continue;
        }
        // An extra object takes the place of a cover, so the entry never reaches the cover code
        // below.
        if (auto* extra = entry->ItemExtraObject.Get()) {
            extra->SetActive(true);
            extra->SetParent(content->gameObject());
            auto* rt = RectOf(extra);
            rt->SetAnchors({0, 1}, {0, 1});
            rt->SetSizeDelta({entry->Width, entry->Height});
            rt->SetAnchoredPosition(bound->pos);
            continue;
        }
        const auto size = CalcItem(*entry);
        ConverItem* cover = bound->converItem.Get();
        // Picture setup happens only when a cell receives a cover; a cell that stays visible keeps
        // its cover and skips this work.
        if (!cover) {
            cover = GetNewConverItem();
            if (!cover) continue;
            bound->converItem = cover;
            cover->Show();
            RectOf(cover)->SetSizeDelta(size);
            RectOf(cover)->SetAnchoredPosition(bound->pos);
            if (auto graph = Lookup(entry->GraphID))
                cover->InitItem(graph, {entry->Width, entry->Height});
            if (auto* image = cover->GraphImage.Get()) RectOf(image)->SetSizeDelta(size);
        }
        if (entry->MonthDailyIndex > 0) cover->SetMonthDaily(entry->MonthDailyIndex);
        if (HideShadow) cover->HideShadow();
        cover->SetImageFrameColor(ItemFrameColor);
        const auto at = RectOf(cover)->anchoredPosition();
        // Parts moved into the shared layers no longer follow the cover, so its position is copied
        // to them. Parts still under the cover move with it and are skipped.
        for (auto* part : {cover->GraphImage.Get(), cover->LoadingImage.Get()})
            if (part && part->Parent() != cover->gameObject()) {
                auto* rt = RectOf(part);
                rt->SetAnchors({0, 1}, {0, 1});
                rt->SetAnchoredPosition(at);
            }
    }
}

void PScroll::HideUpdate() {
    SetEnabled(false);
    for (auto* bound : ListItemBound)
        if (auto* cover = bound->converItem.Get()) cover->Hide();
}

// Call this before InitData, which uses the width and then clears it. The content also returns to
// the top with zero height.
void PScroll::SetContextWidth(float w) {
    contentWidth = w;
    if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>()) {
        scrollRect = scroll;
        if (auto* c = scroll->content.Get()) {
            content = c;
            c->SetSizeDelta({contentWidth, 0});
            c->SetAnchoredPosition({0, 0});
        }
    }
}

void PScroll::SetContextOffset(float y) {
    if (auto* c = content.Get()) c->SetAnchoredPosition({0, y});
}

float PScroll::GetContextOffset() const {
    return content ? content->localPosition().y : 0;
}

// Enforces a minimum offset: with TopPadding 500 and dotHeight 100, an offset of 150 becomes 400,
// while 450 stays.
void PScroll::SetMoreThanTopBannerHeight(float dotHeight) {
    if (TopPadding - dotHeight > std::abs(GetContextOffset()))
        SetContextOffset(TopPadding - dotHeight);
}

void PScroll::ShowHideView(bool f) {
    if (auto* view = ViewRect()) view->gameObject()->SetActive(f);
}

// Scrolling stops first, so that leftover movement does not work against the jump or the tween. A
// time of zero or less jumps at once.
void PScroll::SetScrollTop(float time) {
    if (!scrollRect) Awake();
    auto* c = content.Get();
    if (!c) return;
    if (auto* scroll = scrollRect.Get()) scroll->StopMovement();
    if (time > 0)
        engine::UITweens::AnchorPos(c, {0, 0}, time);
    else
        c->SetAnchoredPosition({0, 0});
}

void PScroll::AddTopBanner(engine::RectTransform* banner) {
    if (!banner || !content) return;
    banner->gameObject()->SetParent(content->gameObject());
    // The position is relative to the parent, so it is zeroed after the banner has moved under the
    // content.
    banner->SetLocalPosition({0, 0, 0});
}

engine::Vector3 PScroll::FindItemExtraObjectBoundUpDownWorldPos(
    const engine::GameObject* object) const {
    auto* c = content.Get();
    if (!object || !c) return {};
    for (auto* bound : ListItemBound) {
        // ItemData needs no null test: InitData sets it before listing a bound, and the loops that
        // clear it empty ListItemBound straight afterwards.
        if (bound->ItemData->ItemExtraObject.Get() != object) continue;
        const engine::Vector2 point{0, bound->UpPos + c->rect().height};
        engine::Vector3 world;
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(
            c, point, engine::Camera::main(), world);
        engine::Log::Info(
            fmt::format("FindItemExtraObjectBoundUpDownWorldPos ({}, {}) -> ({}, {}, {})", point.x,
                        point.y, world.x, world.y, world.z));
        return world;
    }
    return {};
}
