/*
 * Installs the static hook through which a month-today widget is filled: the hook turns a picture
 * into its id, and Init stores the texts and hands the catalogue entry to the widget's cell.
 */
#include "screens/home/HomeLists.h"

#include "content/TKGameManager.h"
#include "data/MonthDailyData.h"
#include "engine/log/Log.h"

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
    // A null picture arrives as an empty id. The texts are stored by then, but the cell is not
    // touched.
    if (cdata.empty()) {
        engine::Log::Error("UMonthToday init null");
        return;
    }
    if (auto* cell = Cell.Get())
        if (auto* content = TKGameManager::ShareInstance.Get())
            cell->InitItem(content->GetCGraphData(cdata));
}
