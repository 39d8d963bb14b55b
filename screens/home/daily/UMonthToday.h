#pragma once
// The today card: today's daily picture, large, with the day number and the month's name.
#include <string>

#include "data/CGraphData.h"
#include "engine/core/Engine.h"
#include "engine/ui/Text.h"
#include "framework/Localization.h"
#include "screens/home/ConverItem.h"

class UMonthToday : public engine::Behaviour {
  public:
    engine::Ref<engine::Text> TextDaily, TextMonth;
    engine::Ref<Localize> Month_Localize;
    engine::Ref<ConverItem> Item;

    // Installs the data layer's way of filling a card (MonthDailyData::SetCurrentDay).
    static void InstallHook();
    void Awake() override { InstallHook(); }
    void Init(const CGraphDataPtr& cdata, const std::string& StrText, const std::string& StrMonth);
    // The picture it shows, null before the first.
    CGraphDataPtr Picture() const { return picture_; }

  private:
    CGraphDataPtr picture_;
};
