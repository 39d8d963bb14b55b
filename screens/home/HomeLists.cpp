#include "screens/home/HomeLists.h"

#include "data/MonthDailyData.h"
#include "engine/log/Log.h"

void UGraphCategoryPageView::SetTopBannerToRoot() {
    if (auto* banner = TopBanner.Get(); banner && TopRoot) banner->SetParent(TopRoot.Get());
}

void UGraphCategoryPageView::SetCurrentPageView(int index) {
    if (index < 0 || index >= int(ListPerGraph.size())) {
        engine::Log::Error("UGraphCategoryPageView: no page " + std::to_string(index));
        return;
    }
    Current = ListPerGraph[index];
    auto* page = Current.Get();
    if (!page) return;
    page->SetActive(true);
    if (auto* banner = TopBanner.Get()) banner->SetParent(page, 0);
}

void UMonthToday::Awake() {
    MonthDailyData::InitMonthToday = [](UMonthToday& widget, const CGraphDataPtr& picture,
                                        const std::string& day, const std::string& monthTerm) {
        widget.Init(picture ? picture->GraphID : std::string(), day, monthTerm);
    };
}

void UMonthToday::Init(const std::string& cdata, const std::string& StrText,
                       const std::string& StrMonth) {
    DayText = StrText;
    MonthTerm = StrMonth;
    GraphID = cdata;
    if (cdata.empty()) {
        engine::Log::Error("UMonthToday init null");
        return;
    }
    if (auto* cell = Cell.Get()) cell->InitItem(cdata);
}
