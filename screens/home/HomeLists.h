#pragma once
// The top-banner cells.
#include <string>
#include <vector>

#include "data/ThemeData.h"
#include "engine/core/Engine.h"
#include "screens/home/ConverItem.h"
#include "screens/home/UGraphCategoryPageView.h"

// One cell of the top-banner carousel; it keeps its record.
class BannerItem : public engine::Behaviour {
  public:
    std::string BannerID;
    TopBannerData Data;
    void InitBannerItem(const std::string& data) { BannerID = data; }
    void InitBannerItem(const TopBannerData& data) {
        Data = data;
        BannerID = data.ImageUrl;
    }
};
