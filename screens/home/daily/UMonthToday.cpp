/*
 * Fills the today card with a day number, a month term and a picture. Init is called directly by
 * OneMonthItem or by the data layer through the hook that InstallHook sets.
 */
#include "screens/home/daily/UMonthToday.h"

#include "data/MonthDailyData.h"
#include "engine/log/Log.h"

void UMonthToday::InstallHook() {
    // The lambda captures nothing, so each card's Awake can install it again with the same effect.
    MonthDailyData::InitMonthToday = [](UMonthToday& widget, const CGraphDataPtr& picture,
                                        const std::string& day, const std::string& monthTerm) {
        widget.Init(picture, day, monthTerm);
    };
}

void UMonthToday::Init(const CGraphDataPtr& cdata, const std::string& StrText,
                       const std::string& StrMonth) {
    if (auto* day = TextDaily.Get()) day->SetText(StrText);
    if (auto* term = Month_Localize.Get()) term->SetTerm(StrMonth);
    // The texts are already set by now; the picture and its cell keep their earlier content.
    if (!cdata) {
        engine::Log::Error("UMonthToday init null");
        return;
    }
    picture_ = cdata;
    if (auto* cell = Item.Get())
        cell->InitItem(cdata,
                       {static_cast<float>(cdata->SvgWidth), static_cast<float>(cdata->SvgHeight)});
}
