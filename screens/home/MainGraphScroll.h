#pragma once
// The grid of one category, in the recommender's order. Like parts of all cells are drawn
// together: the cells' parts move into five layers under the content (shadows, pictures, cell
// bodies, labels, spinners, drawn in that order).
#include <string>
#include <vector>

#include "data/GraphCategory.h"
#include "screens/home/MainGraphItem.h"

// A drawing layer of a list's content: a new object under `content`, hung from its top-left
// corner with no offset, so that parts moved into it keep their cell's coordinates.
engine::RectTransform* CreateListLayer(engine::RectTransform* content, const std::string& name);

// Creates the layer `rt` of a layered list unless it exists, and appends it to `ListLayer`.
template <class List>
void AddListLayer(List& list, engine::Ref<engine::RectTransform>& rt, const std::string& name) {
    if (rt) return;
    if (!list.content)
        if (auto* scroll = list.gameObject()->template GetComponent<engine::ScrollRect>())
            list.content = scroll->content;
    rt = CreateListLayer(list.content.Get(), name);
    if (rt) list.ListLayer.push_back(rt);
}

class MainGraphScroll : public CWScrollView<CGraphDataPtr> {
  public:
    GraphCategory graphCategory = GraphCategory::None;
    engine::Ref<engine::RectTransform> ShadowLayer, ImageLayer, ContentLayer, LanguageLayer,
        LoadingLayer;
    std::vector<engine::Ref<engine::RectTransform>> ListLayer;

    void SetCategory(GraphCategory category);
    void Reflash();
    void AddTopBanner(engine::RectTransform* TopBanner);
    // Scrolls the cell of this picture into view and returns it; null when the grid does not
    // hold the picture.
    MainGraphItem* ShowItem(const std::string& GraphID);

    void InitData() override;
    void ExtenInit() override;
    Item* SpawnItemDataObject() override;
    void Show(Item* cell, const CGraphDataPtr& data) override;
};
