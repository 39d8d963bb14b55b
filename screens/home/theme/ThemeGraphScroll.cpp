/*
 * Spreads the parts of each spawned cell over three layers and keeps them together by position.
 * ExtenInit makes the layers, SpawnItemDataObject moves the parts into them, and Show lines the
 * parts up with their cell again.
 */
#include "screens/home/theme/ThemeGraphScroll.h"

#include "engine/log/Log.h"
#include "screens/home/MainGraphScroll.h"
#include "screens/home/theme/ThemeGraphItem.h"

void ThemeGraphScroll::ExtenInit() {
    AddListLayer(*this, ImageLayer, "ImageLayer");
    AddListLayer(*this, ContentLayer, "ContentLayer");
    AddListLayer(*this, LoadingLayer, "LoadingLayer");
}

void ThemeGraphScroll::InitData() {
    CWScrollView<ThemeGraph>::InitData();
    // The layers copy the content's size as it stands after the base call, so this loop must not
    // move ahead of it.
    if (auto* c = content.Get())
        for (auto& layer : ListLayer)
            if (auto* l = layer.Get()) l->SetSizeDelta(c->rect().size());
    OnValueChange();
}

ThemeGraphScroll::Item* ThemeGraphScroll::SpawnItemDataObject() {
    Item* item = CWScrollView<ThemeGraph>::SpawnItemDataObject();
    auto* cell = dynamic_cast<ThemeGraphItem*>(item);
    if (!cell) return item;
    auto* contentLayer = ContentLayer.Get();
    if (!contentLayer) {
        engine::Log::Error("ThemeGraphScroll: no content layer");
        return item;
    }
    cell->gameObject()->SetParent(contentLayer->gameObject());
    if (auto* image = cell->GraphImage.Get(); image && ImageLayer)
        image->SetParent(ImageLayer->gameObject(), 0);
    if (auto* spinner = cell->LoadingImage.Get(); spinner && LoadingLayer) {
        spinner->SetParent(LoadingLayer->gameObject());
        engine::RectOf(spinner)->SetLocalPosition({0, 0, 0});
    }
    return item;
}

void ThemeGraphScroll::Show(Item* item, const ThemeGraph&) {
    auto* cell = dynamic_cast<ThemeGraphItem*>(item);
    if (!cell) return;
    const engine::Vector2 at = engine::RectOf(cell)->anchoredPosition();
    // Picture and spinner are no longer children of the cell and do not move with it, so they are
    // given its anchored position here.
    for (auto* part : {cell->GraphImage.Get(), cell->LoadingImage.Get()})
        if (part) engine::RectOf(part)->SetAnchoredPosition(at);
}
