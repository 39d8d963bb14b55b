#pragma once
// The shop page's template, "Prefabs/UI/Panel/ShopPanel": its sections and packs.
#include <string>
#include <vector>

#include "data/ToolType.h"
#include "screens/home/shop/UShopPanel.h"
#include "screens/widgets/HolidayItems.h"

struct ShopPack {
    ToolType Tool = ToolType::None;  // the tool in the label; None: a gift of several kinds
    int Value = 0;
    int Price = 0;
    std::vector<HolidayItems> Items;
    std::string Term;  // a gift's name
};

struct ShopSection {
    ShopTag Tag = ShopTag::Gift;
    std::string Term;  // the title
    std::vector<ShopPack> Packs;
};

// The sections in page order.
const std::vector<ShopSection>& ShopSections();
void RegisterShopTemplate();
