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

  private:
    void CreateLayer(engine::Ref<engine::RectTransform>& rt, const std::string& LayerName);
};
