/*
 * Turns ListData into placed records and binds pooled views to those in sight. Callers add data
 * and then run InitData, which measures, places the records, sets the content height and ends in
 * OnValueChange; scrolling and the Set scroll methods lead to that same pass. InitData appends to
 * ListItemBound without emptying it, so CleanData has to come before a list is filled and laid out
 * again. Subclasses adapt it through CalcItemHeight, Show, ExtenInit and SpawnItemDataObject.
 */
#pragma once
// The recycling multi-column vertical list. Every data item is laid out once into the column
// that ends highest and keeps a small record; item views exist only for records inside the
// viewport and are recycled as they scroll out. Records and views are never destroyed: the
// pools grow to the largest layout and the most views ever visible at once.
//
// Coordinates: the content is anchored at the viewport's top, y grows upward, so positions
// below the top are negative; a record's Pos is its item's centre.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/tween/Ease.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Templates.h"
#include "engine/ui/UITweens.h"
#include "framework/ListLayout.h"

// A reusable view of one data item. The pool keeps no separate free list: a view counts as free
// when it is inactive or parked at HidePosition, so overrides of Hide and Show must keep that
// state true.
template <class T>
class CWScrollItem : public engine::Behaviour {
  public:
    T Data{};

    virtual void InitData(T data) { Data = std::move(data); }
    virtual void Hide(bool flag_Deactive) {
        if (!gameObject() || gameObject()->IsDestroying()) return;
        if (flag_Deactive)
            gameObject()->SetActive(false);
        else
            HideWithoutDeactive();
    }
    // Parks the view far outside the viewport while it stays active, which avoids switching the
    // object off and on.
    virtual void HideWithoutDeactive() {
        engine::RectOf(this)->SetLocalPosition({HidePosition().x, HidePosition().y, 0});
    }
    virtual void Show() { gameObject()->SetActive(true); }

    static engine::Vector2 HidePosition() { return {1e8f, 1e8f}; }
    void Clean() { Data = T{}; }
};

// The placement of one data item, with its view while it is visible. UpPos is the upper edge and
// so the larger number.
template <class T>
struct CWScrollItemBound {
    float UpPos = 0, DownPos = 0;
    engine::Vector2 Pos;
    T Data{};
    bool HasData = false;  // integers have no empty value, so freedom is its own flag
    engine::Ref<CWScrollItem<T>> ItemObject;
};

template <class T>
class CWScrollView : public engine::Behaviour {
  public:
    using Item = CWScrollItem<T>;
    using Bound = CWScrollItemBound<T>;

    // Picks how views are hidden. GetItemObject looks only for the current kind of hiding, so
    // views hidden under the other setting are not found again.
    bool flag_Deactive = true;
    int ColCount = 1;
    int ColPadCount = 1;
    float SpacingX = 0, SpacingY = 0;
    float TopPadding = 0, BottomPadding = 0;
    bool AutoSpaceX = false;
    float ItemWidth = 100, ItemHeight = 100;
    float ItemPadWidth = 100, ItemPadHeight = 100;
    // Number of records shown by the latest visibility pass.
    int OnceShowCount = 0;
    std::string ItemObject;  // template path; the copy carries a CWScrollItem<T>
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::RectTransform> content;
    // One entry per column: x is the centre of its items, y the upper edge of the next item to be
    // placed.
    std::vector<engine::Vector2> ListColVerctor;
    // Records in use, in data order. The pool owns them through unique_ptr, so these pointers
    // survive its growth.
    std::vector<Bound*> ListItemBound;
    std::vector<std::unique_ptr<Bound>> ListItemBoundPool;
    std::vector<T> ListData;
    std::vector<engine::Ref<Item>> ListItemObjectPool;
    float viewTopPos = 0, viewBottomPos = 0;
    // Width for the next layout. InitData measures the content when this is not positive, and sets
    // it back to 0 when done.
    float contentWidth = 0;
    bool flag_init = false;

    void Awake() override { InitPool(); }

    // Height of an item's record.
    virtual float CalcItemHeight(const T&) { return ItemHeight; }

    virtual void InitData() {
        InitPool();
        FindScroll();
        auto* c = content.Get();
        if (!c) {
            engine::Log::Error("CWScrollView " + gameObject()->name() + ": no content");
            return;
        }
        if (contentWidth <= 0) contentWidth = c->rect().width;
        c->SetSizeDelta({c->sizeDelta().x, 0});
        if (auto* view = ViewRect()) viewBottomPos = -view->rect().height;
        viewTopPos = 0;

        // The pad values overwrite the plain ones for good, and they are also chosen when there is
        // no root to ask.
        if (!ListScreenShape::HasRoot() || ListScreenShape::CanvasScale() > 0) {
            ItemWidth = ItemPadWidth;
            ItemHeight = ItemPadHeight;
            ColCount = ColPadCount;
        }
        // A negative width means the full width of the list's own rect.
        if (ItemWidth < 0) ItemWidth = engine::RectOf(this)->rect().width;

        ColumnSettings settings{contentWidth, ColCount,   ItemWidth,  ItemHeight, SpacingX,
                                SpacingY,     TopPadding, AutoSpaceX, true};
        const ColumnLayout layout = PlaceColumns(settings);
        if (!layout.shrinkLog.empty()) engine::Log::Info(layout.shrinkLog);
        // The fitted values replace the configured ones: views are sized with them, and a later
        // layout starts from them.
        ColCount = layout.colCount;
        ItemWidth = layout.itemWidth;
        ItemHeight = layout.itemHeight;
        SpacingX = layout.spacingX;
        SpacingY = layout.spacingY;
        ListColVerctor = layout.columns;

        float height = TopPadding;
        for (auto& data : ListData) {
            const float h = CalcItemHeight(data);
            ItemHeight = h;
            auto& column = ListColVerctor[GetTopVerctorIndex()];
            Bound* bound = GetItemBound();
            bound->Data = data;
            bound->HasData = true;
            // With column.y -20, height 100 and SpacingY 10, Pos.y is -70, the edges are -20 and
            // -120, and the next item starts at -130.
            bound->Pos = {column.x, column.y - h / 2};
            bound->UpPos = bound->Pos.y + h / 2;
            bound->DownPos = bound->Pos.y - h / 2;
            ListItemBound.push_back(bound);
            column.y = bound->DownPos - SpacingY;
            // The content reaches to the lowest column end, its trailing spacing included: a
            // column.y of -130 with BottomPadding 30 gives 160.
            if (BottomPadding - column.y > height) height = BottomPadding - column.y;
        }
        c->SetSizeDelta({c->sizeDelta().x, height});
        SetEnabled(true);
        contentWidth = 0;
        OnValueChange();
    }

    // Run for every visible record on every pass, after its view is placed and shown.
    virtual void Show(Item*, const T&) {}
    // Run once by InitPool.
    virtual void ExtenInit() {}

    virtual Item* SpawnItemDataObject() {
        auto* object = engine::Templates::Get().Instantiate(
            ItemObject, content.Get() ? content->gameObject() : gameObject());
        if (!object) return nullptr;
        object->SetAsLastSibling();
        object->SetActive(true);
        auto* rt = engine::RectOf(object);
        rt->SetLocalScale({1, 1, 1});
        // A central pivot and anchors at the top left make the anchored position equal to a
        // record's Pos.
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchors({0, 1}, {0, 1});
        rt->SetLocalPosition({0, 0, 0});
        auto* item = object->GetComponent<Item>();
        if (!item) {
            engine::Log::Error("CWScrollView: template " + ItemObject + " has no list item");
            engine::Destroy(object);
            return nullptr;
        }
        ListItemObjectPool.emplace_back(item);
        // A new view enters the pool hidden, like a recycled one; OnValueChange places, fills and
        // shows it.
        item->Hide(flag_Deactive);
        return item;
    }

    // Runs from Awake or from the first InitData, whichever comes first.
    void InitPool() {
        if (flag_init) return;
        FindScroll();
        if (auto* c = content.Get()) contentWidth = c->rect().width;
        if (auto* view = ViewRect()) {
            viewTopPos = 0;
            viewBottomPos = -view->rect().height;
        }
        if (auto* scroll = scrollRect.Get(); scroll && !wired_) {
            // The listener holds a Ref rather than a bare pointer, so a scroll event after the
            // list is gone does nothing.
            engine::Ref<CWScrollView> self(this);
            scroll->onValueChanged.AddListener([self](engine::Vector2) {
                if (self) self->OnValueChange();
            });
            wired_ = true;
        }
        ExtenInit();
        // Only records are made ahead; views are spawned when a pass needs them.
        if (ListItemBoundPool.empty())
            for (int i = 0; i < 50; ++i) SpawnItemBound();
        flag_init = true;
    }

    void AddData(T data) { ListData.push_back(std::move(data)); }
    std::vector<T>& GetData() { return ListData; }

    // Releases every record and view for reuse. Clearing HasData and firstFree_ together lets
    // GetItemBound hand out records from the start again.
    void CleanData() {
        for (auto* bound : ListItemBound) {
            if (auto* item = bound->ItemObject.Get()) item->Hide(flag_Deactive);
            bound->Data = T{};
            bound->HasData = false;
            bound->ItemObject.Reset();
        }
        ListItemBound.clear();
        ListData.clear();
        firstFree_ = 0;
        // Covers the unbound views too, so that none keeps old data.
        for (auto& ref : ListItemObjectPool)
            if (auto* item = ref.Get()) {
                item->Clean();
                item->Hide(flag_Deactive);
            }
    }

    void SetContextWidth(float ContextWidth) {
        contentWidth = ContextWidth;
        if (auto* scroll = gameObject()->GetComponent<engine::ScrollRect>()) {
            scrollRect = scroll;
            if (auto* c = scroll->content.Get()) {
                content = c;
                c->SetSizeDelta({contentWidth, 0});
                c->SetAnchoredPosition({0, 0});
            }
        }
    }
    void SetContent(engine::RectTransform* rect) { content = rect; }
    void SetTopPadding(float v) { TopPadding = v; }
    void SetBottomPadding(float v) { BottomPadding = v; }
    // Lasts until the next InitData, which measures the viewport again if it finds one.
    void SetViewBottomPos(float v) { viewBottomPos = v; }

    void SetScrollTop(float time) { MoveContent(0, time, false); }
    void SetScrollBottom(float time) { SetScrollOffset(1, time); }
    // procent is a share of the content's full height: 0.5 of 2000 moves the content up by 1000.
    void SetScrollOffset(float procent, float time) {
        if (!scrollRect) InitPool();
        const float h = content ? content->rect().height : 0;
        MoveContent(h * procent, time, true);
    }
    void SetContextOffset(float y) {
        if (auto* c = content.Get()) c->SetAnchoredPosition({0, y});
    }
    float GetContextOffset() const { return content ? content->localPosition().y : 0; }
    // Only ever increases the distance: with TopPadding 200 and dotHeight 50, an offset of 100
    // becomes 150, while 180 stays.
    void SetMoreThanTopBannerHeight(float dotHeight) {
        if (TopPadding - dotHeight > std::abs(GetContextOffset()))
            SetContextOffset(TopPadding - dotHeight);
    }
    void ShowHideView(bool f) {
        if (auto* view = ViewRect()) view->gameObject()->SetActive(f);
    }

    // The visibility pass.
    void OnValueChange() {
        OnceShowCount = 0;
        // An inactive list keeps its bindings untouched and reports a count of 0.
        if (!gameObject()->activeInHierarchy()) return;
        const float y0 = scrollRect && content ? content->anchoredPosition().y : 0;
        for (auto* bound : ListItemBound) {
            const float top = bound->UpPos + y0, bottom = bound->DownPos + y0;
            Item* item = bound->ItemObject.Get();
            // With a viewport 500 high, edges -600 and -700 are out of sight at y0 0; at y0 150
            // they become -450 and -550 and the record shows. An edge that just touches still
            // counts as visible.
            if (top < viewBottomPos || bottom > viewTopPos) {
                if (item) {
                    item->Hide(flag_Deactive);
                    bound->ItemObject.Reset();
                }
                continue;
            }
            // A view already bound is not filled again; changes to a visible record reach it only
            // through the Show hook below.
            if (item) {
                item->Show();
                engine::RectOf(item)->SetAnchoredPosition(bound->Pos);
            } else {
                item = GetItemObject();
                // The record stays unbound and is tried again on the next pass.
                if (!item) continue;
                bound->ItemObject = item;
                const float h = CalcItemHeight(bound->Data);
                ItemHeight = h;
                auto* rt = engine::RectOf(item);
                rt->SetSizeDelta({ItemWidth, h});
                rt->SetAnchoredPosition(bound->Pos);
                // With flag_Deactive on, the view still looks free until Show, so InitData must
                // not start another pass.
                item->InitData(bound->Data);
                item->Show();
            }
            Show(item, bound->Data);
            ++OnceShowCount;
        }
    }

    Item* GetItemObject() {
        for (auto& ref : ListItemObjectPool) {
            auto* item = ref.Get();
            if (!item) continue;
            if (flag_Deactive) {
                if (!item->gameObject()->activeSelf()) return item;
            } else {
                const auto p = engine::RectOf(item)->localPosition();
                if (p.x >= Item::HidePosition().x && p.y >= Item::HidePosition().y) return item;
            }
        }
        return SpawnItemDataObject();
    }

    Bound* GetItemBound() {
        // Records are freed only all at once by CleanData, so the first free one never lies
        // before the last one handed out.
        for (; firstFree_ < ListItemBoundPool.size(); ++firstFree_)
            if (!ListItemBoundPool[firstFree_]->HasData)
                return ListItemBoundPool[firstFree_++].get();
        Bound* bound = SpawnItemBound();
        // The new record is the last in the pool and is already taken, so the search resumes
        // behind it.
        firstFree_ = ListItemBoundPool.size();
        return bound;
    }
    Bound* SpawnItemBound() {
        ListItemBoundPool.push_back(std::make_unique<Bound>());
        return ListItemBoundPool.back().get();
    }
    int GetTopVerctorIndex() const { return GetTopColumn(ListColVerctor); }

  protected:
    engine::RectTransform* ViewRect() const {
        auto* scroll = scrollRect.Get();
        return scroll ? scroll->viewRect() : nullptr;
    }

  private:
    // Fills only empty references, so a content set through SetContent is kept.
    void FindScroll() {
        if (!scrollRect) scrollRect = gameObject()->GetComponent<engine::ScrollRect>();
        if (!content)
            if (auto* scroll = scrollRect.Get()) content = scroll->content;
    }
    void MoveContent(float y, float time, bool sine) {
        if (!scrollRect) InitPool();
        auto* c = content.Get();
        if (!c) return;
        // Leftover scroll movement would otherwise work against the new position.
        if (auto* scroll = scrollRect.Get()) scroll->StopMovement();
        if (time > 0) {
            auto tween = engine::UITweens::AnchorPos(c, {0, y}, time);
            if (sine) tween->SetEase(engine::Ease::InOutSine);
        } else {
            c->SetAnchoredPosition({0, y});
        }
        // With a positive time this pass runs before the tween has finished; records that come
        // into view later rely on the onValueChanged listener.
        OnValueChange();
    }

    size_t firstFree_ = 0;
    // flag_init is public and may be cleared to run InitPool again; this keeps the listener from
    // being added twice.
    bool wired_ = false;
};
