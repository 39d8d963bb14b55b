/*
 * Fills a recycling grid with one category's pictures and spreads each cell's parts over shared
 * drawing layers. SetCategory loads the entries and InitData lays them out and sizes the layers;
 * Reflash runs the two in that order. ExtenInit creates the layers, which must exist before
 * SpawnItemDataObject can move a new cell's parts into them. From then on the parts no longer
 * follow their cell by themselves, so Show copies its position to them.
 */
#include "screens/home/MainGraphScroll.h"

#include <algorithm>

#include "content/RecommendationSystem.h"
#include "content/TKGameManager.h"
#include "engine/log/Log.h"

using PaitingRecommendationSystem::RecommendationSystem;

void MainGraphScroll::SetCategory(GraphCategory category) {
    // Clearing and storing the category come before the checks below: if a service is absent the
    // grid is left empty, but a later Reflash still knows what to load.
    CleanData();
    graphCategory = category;
    TKGameManager* content = TKGameManager::ShareInstance.Get();
    const std::vector<CGraphDataPtr>* entries =
        content ? content->GetGraphListWithCategory(category) : nullptr;
    RecommendationSystem* recommender = RecommendationSystem::Instance.Get();
    if (!entries || !recommender) return;
    // The recommender decides the selection and order; each id is then looked up in the catalogue,
    // and ids without an entry are skipped.
    for (const CGraphDataPtr& shown : recommender->GetMainDisplayList(*entries))
        if (shown)
            if (CGraphDataPtr entry = content->GetCGraphData(shown->GraphID)) AddData(entry);
}

void MainGraphScroll::Reflash() {
    if (graphCategory == GraphCategory::None) return;
    SetCategory(graphCategory);
    InitData();
}

void MainGraphScroll::AddTopBanner(engine::RectTransform* TopBanner) {
    if (!TopBanner) return;
    // Runs before content is read. As a child of the content, the banner scrolls along with the
    // cells.
    InitPool();
    auto* c = content.Get();
    if (!c) return;
    TopBanner->gameObject()->SetParent(c->gameObject());
    TopBanner->SetLocalPosition({0, 0, 0});
}

MainGraphItem* MainGraphScroll::ShowItem(const std::string& GraphID) {
    for (Bound* bound : ListItemBound) {
        if (!bound->Data || bound->Data->GraphID != GraphID) continue;
        // An entry outside the visible range has no cell object. Positions run downwards as
        // negative values, so an UpPos of -900 scrolls to offset 900, and the max keeps the offset
        // from going below 0. OnValueChange is called directly so that the cell can be bound
        // before it is returned.
        if (!bound->ItemObject) {
            SetContextOffset(std::max(0.0f, -bound->UpPos));
            OnValueChange();
        }
        return static_cast<MainGraphItem*>(bound->ItemObject.Get());
    }
    return nullptr;
}

// The order of creation is the order of drawing, since later siblings are drawn over earlier ones.
// Calling this again adds nothing, because existing layers are skipped.
void MainGraphScroll::ExtenInit() {
    AddListLayer(*this, ShadowLayer, "ShadowLayer");
    AddListLayer(*this, ImageLayer, "ImageLayer");
    AddListLayer(*this, ContentLayer, "ContentLayer");
    AddListLayer(*this, LanguageLayer, "LanguageLayer");
    AddListLayer(*this, LoadingLayer, "LoadingLayer");
}

engine::RectTransform* CreateListLayer(engine::RectTransform* content, const std::string& name) {
    if (!content) return nullptr;
    engine::GameObject* layer = engine::CreateUIObject(name, content->gameObject());
    auto* r = engine::RectOf(layer);
    r->SetLocalScale({1, 1, 1});
    r->SetLocalPosition({0, 0, 0});
    r->SetPivot({0, 1});
    r->SetAnchors({0, 1}, {0, 1});
    r->SetAnchoredPosition({0, 0});
    return r;
}

void MainGraphScroll::InitData() {
    CWScrollView<CGraphDataPtr>::InitData();
    // The layers are anchored to a single point and do not stretch, so they take the content's
    // size once the base class has laid out the data.
    if (auto* c = content.Get())
        for (auto& layer : ListLayer)
            if (auto* l = layer.Get()) l->SetSizeDelta(c->rect().size());
    OnValueChange();
}

MainGraphScroll::Item* MainGraphScroll::SpawnItemDataObject() {
    Item* item = CWScrollView<CGraphDataPtr>::SpawnItemDataObject();
    auto* cell = dynamic_cast<MainGraphItem*>(item);
    // Cells of another type are returned whole, and so is a cell when the content layer does not
    // exist.
    if (!cell) return item;
    auto* contentLayer = ContentLayer.Get();
    if (!contentLayer) {
        engine::Log::Error("Error null");
        return item;
    }
    auto move = [](engine::GameObject* part, engine::RectTransform* layer) {
        if (part && layer) part->SetParent(layer->gameObject());
    };
    move(cell->gameObject(), contentLayer);
    if (auto* image = cell->GraphImage.Get(); image && ImageLayer) {
        image->SetParent(ImageLayer->gameObject(), 0);
    }
    if (auto* spinner = cell->LoadingImage.Get(); spinner && LoadingLayer) {
        spinner->SetParent(LoadingLayer->gameObject());
        // Only a starting position: Show moves the spinner onto its cell.
        engine::RectOf(spinner)->SetLocalPosition({0, 0, 0});
    }
    move(cell->ShadowRoot.Get(), ShadowLayer.Get());
    move(cell->LanguageRoot.Get(), LanguageLayer.Get());
    return item;
}

void MainGraphScroll::Show(Item* item, const CGraphDataPtr&) {
    // The collection's cells keep their parts together: nothing to align.
    auto* cell = dynamic_cast<MainGraphItem*>(item);
    if (!cell) return;
    // Copying the anchored position is enough because the layers sit on the content's top-left
    // corner with no offset of their own.
    const engine::Vector2 at = engine::RectOf(cell)->anchoredPosition();
    for (auto* part : {cell->GraphImage.Get(), cell->LoadingImage.Get()})
        if (part) engine::RectOf(part)->SetAnchoredPosition(at);
    if (auto* image = cell->GraphImage.Get()) {
        // Shadow and label follow the picture, not the cell directly, so without a picture object
        // they are not moved.
        const engine::Vector2 imageAt = engine::RectOf(image)->anchoredPosition();
        for (auto* part : {cell->ShadowRoot.Get(), cell->LanguageRoot.Get()})
            if (part) engine::RectOf(part)->SetAnchoredPosition(imageAt);
    }
}
