/*
 * Removes entries with refused ids from the tables, in place and without changing the order of the
 * rest. Typed tables drop null pointers together with bad ids, while the monthly table is walked
 * as JSON, so each level's shape is tested before it is read. A theme, batch or month whose
 * pictures are all dropped stays in its table with an empty list.
 */
#include "content/ContentIds.h"

#include "engine/storage/IdValidator.h"

using engine::IdValidator;

namespace ContentIds {
namespace {
// The null test comes first, so the id is never read through an empty pointer. what only labels
// the kind of entry for the check.
void FilterGraphs(std::vector<CGraphDataPtr>& list, const char* what) {
    std::erase_if(
        list, [&](const CGraphDataPtr& e) { return !e || !IdValidator::Check(e->GraphID, what); });
}
}  // namespace

void Filter(MainGraphData& table) {
    FilterGraphs(table.ListAllData, "catalogue picture");
}

// A null batch is skipped, not removed.
void Filter(RecommendGraphData& table) {
    for (auto& batch : table.ListGraph)
        if (batch) FilterGraphs(batch->ListGraph, "recommended picture");
}

void Filter(ThemeDataMananger& table) {
    // Themes go first: after this no pointer in the list is null, which the loop below relies on.
    std::erase_if(table.ListTheme,
                  [](const ThemeDataPtr& t) { return !t || !IdValidator::Check(t->ID, "theme"); });
    for (auto& theme : table.ListTheme)
        std::erase_if(theme->ListGraph, [](const ThemeGraph& g) {
            return !g.GraphData || !IdValidator::Check(g.GraphData->GraphID, "theme picture");
        });
}

void Filter(TopBanner& table) {
    // Banners without a picture (a sign-in banner) have nothing to name.
    std::erase_if(table.ListTopBanner, [](const TopBannerData& b) {
        return !b.ImageUrl.empty() && !IdValidator::Check(b.ImageUrl, "top banner picture");
    });
}

void Filter(PopupDataManager& table) {
    std::erase_if(table.ListData,
                  [](const PopupData& p) { return !IdValidator::Check(p.ID, "pop-up"); });
}

void FilterMonthDaily(engine::Json& table) {
    // A table of another shape is left as it is.
    if (!table.is_object() || !table.contains("ListData") || !table["ListData"].is_array()) return;
    for (auto& month : table["ListData"]) {
        if (!month.is_object() || !month.contains("ListGraph") || !month["ListGraph"].is_array())
            continue;
        auto& list = month["ListGraph"];
        for (auto it = list.begin(); it != list.end();) {
            const engine::Json* id =
                it->is_object() && it->contains("GraphID") ? &(*it)["GraphID"] : nullptr;
            // The type is tested before get, which would throw on an id that is not a string. A
            // picture without an id is dropped too.
            bool ok = id && id->is_string() &&
                      IdValidator::Check(id->get<std::string>(), "daily picture");
            // erase returns the element after the removed one, so the iterator must not also be
            // advanced, or the next picture would go unchecked.
            it = ok ? it + 1 : list.erase(it);
        }
    }
}

}  // namespace ContentIds
