#pragma once
// The grid of a theme's pictures. Like parts of all cells are drawn together: the pictures, the
// cell bodies and the spinners move into three layers under the content, in that order.
#include <string>
#include <vector>

#include "data/ThemeData.h"
#include "framework/CWScrollView.h"

class ThemeGraphScroll : public CWScrollView<ThemeGraph> {
  public:
    engine::Ref<engine::RectTransform> ImageLayer, ContentLayer, LoadingLayer;
    std::vector<engine::Ref<engine::RectTransform>> ListLayer;

    void InitData() override;
    void ExtenInit() override;
    Item* SpawnItemDataObject() override;
    void Show(Item* cell, const ThemeGraph& data) override;
};
