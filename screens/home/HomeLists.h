#pragma once
// The top-banner cells and today's daily picture.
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

class UMonthToday : public engine::Behaviour {
  public:
    std::string DayText, MonthTerm, GraphID;
    engine::Ref<ConverItem> Cell;
    // Installs the calendar's hook that fills this kind of widget (MonthDailyData::SetCurrentDay).
    void Awake() override;
    void Init(const std::string& cdata, const std::string& StrText, const std::string& StrMonth);
};
