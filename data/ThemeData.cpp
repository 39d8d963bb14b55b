/*
 * Turns the theme, banner, popup and recommendation tables into JSON and back. Each FromJson takes
 * the whole text, gives nullopt unless it parses to an object, and otherwise fills a new table
 * entry by entry, where a field that does not read keeps its default. ToJson writes the same keys
 * and stores enums as integers, so a key has to change in both methods at once.
 */
#include "data/ThemeData.h"

using engine::Json;
using engine::JsonRead;

namespace {
std::optional<Json> ParseObject(const std::string& text) {
    auto parsed = engine::ParseJson(text);
    // Valid JSON that is not an object, such as a bare array or number, is refused too, so callers
    // can look up keys at once.
    if (!parsed || !parsed->is_object()) return std::nullopt;
    return parsed;
}

// Null entries are dropped, so the array can be shorter than the list and positions need not
// match.
Json GraphList(const std::vector<CGraphDataPtr>& list) {
    Json out = Json::array();
    for (auto& g : list)
        if (g) out.push_back(g->ToJson());
    return out;
}

std::vector<CGraphDataPtr> ReadGraphList(const Json& j, const char* key) {
    std::vector<CGraphDataPtr> list;
    engine::JsonForEach(j, key, [&](const Json& g) {
        // An entry that CGraphData refuses is left out, so the lists read here hold no nulls.
        if (auto entry = CGraphData::FromJson(g)) list.push_back(entry);
    });
    return list;
}
}  // namespace

Json ThemeDataMananger::ToJson() const {
    Json themes = Json::array();
    for (auto& t : ListTheme) {
        Json graphs = Json::array();
        // The themes themselves must not be null, while a missing picture is written as JSON null:
        // its entry still carries a cost and a theme ID.
        for (auto& g : t->ListGraph)
            graphs.push_back(Json{{"CostValue", g.CostValue},
                                  {"GraphData", g.GraphData ? g.GraphData->ToJson() : Json()},
                                  {"ThemeID", g.ThemeID}});
        themes.push_back(Json{{"ID", t->ID},
                              {"NameID", t->NameID},
                              {"CostType", static_cast<int>(t->CostType)},
                              {"CostValue", t->CostValue},
                              {"Location", static_cast<int>(t->Location)},
                              {"ListGraph", graphs}});
    }
    return Json{{"ListTheme", themes}, {"Version", Version}};
}

std::optional<ThemeDataMananger> ThemeDataMananger::FromJson(const std::string& text) {
    auto j = ParseObject(text);
    if (!j) return std::nullopt;
    ThemeDataMananger table;
    JsonRead(*j, "Version", table.Version);
    engine::JsonForEach(*j, "ListTheme", [&](const Json& t) {
        auto theme = std::make_shared<ThemeData>();
        JsonRead(t, "ID", theme->ID);
        JsonRead(t, "NameID", theme->NameID);
        JsonRead(t, "CostType", theme->CostType);
        JsonRead(t, "CostValue", theme->CostValue);
        JsonRead(t, "Location", theme->Location);
        engine::JsonForEach(t, "ListGraph", [&](const Json& g) {
            ThemeGraph graph;
            JsonRead(g, "CostValue", graph.CostValue);
            JsonRead(g, "ThemeID", graph.ThemeID);
            // Looked up only when present, as g is const and cannot gain the key. An entry without
            // a picture is still added, unlike in ReadGraphList.
            if (g.contains("GraphData")) graph.GraphData = CGraphData::FromJson(g["GraphData"]);
            theme->ListGraph.push_back(std::move(graph));
        });
        table.ListTheme.push_back(theme);
    });
    return table;
}

Json TopBanner::ToJson() const {
    Json list = Json::array();
    for (auto& b : ListTopBanner)
        list.push_back(Json{{"bannerType", static_cast<int>(b.bannerType)},
                            {"category", static_cast<int>(b.category)},
                            {"ImageUrl", b.ImageUrl},
                            {"Location", static_cast<int>(b.Location)},
                            {"StringHelper", b.StringHelper}});
    return Json{{"ListTopBanner", list}};
}

std::optional<TopBanner> TopBanner::FromJson(const std::string& text) {
    auto j = ParseObject(text);
    if (!j) return std::nullopt;
    TopBanner banner;
    engine::JsonForEach(*j, "ListTopBanner", [&](const Json& b) {
        // A fresh value for each element, so a field missing here cannot carry over from the
        // banner before.
        TopBannerData d;
        JsonRead(b, "bannerType", d.bannerType);
        JsonRead(b, "category", d.category);
        JsonRead(b, "ImageUrl", d.ImageUrl);
        JsonRead(b, "Location", d.Location);
        JsonRead(b, "StringHelper", d.StringHelper);
        banner.ListTopBanner.push_back(std::move(d));
    });
    return banner;
}

Json PopupDataManager::ToJson() const {
    Json list = Json::array();
    for (auto& p : ListData)
        list.push_back(Json{{"ID", p.ID}, {"popup", static_cast<int>(p.popup)}});
    return Json{{"Version", Version}, {"ListData", list}};
}

std::optional<PopupDataManager> PopupDataManager::FromJson(const std::string& text) {
    auto j = ParseObject(text);
    if (!j) return std::nullopt;
    PopupDataManager table;
    JsonRead(*j, "Version", table.Version);
    engine::JsonForEach(*j, "ListData", [&](const Json& p) {
        PopupData d;
        JsonRead(p, "ID", d.ID);
        JsonRead(p, "popup", d.popup);
        table.ListData.push_back(std::move(d));
    });
    return table;
}

// Index 1 gives ListGraph[0]. With two batches held, index 5 appends a third, which is afterwards
// found at index 3; 0 and negative numbers append as well. The batch is shared with the table, so
// pictures added to it show up in ToJson.
ListGraphDataPtr RecommendGraphData::GetGraphDatas(int index) {
    if (index - 1 >= 0 && index - 1 < static_cast<int>(ListGraph.size()))
        return ListGraph[static_cast<size_t>(index - 1)];
    ListGraph.push_back(std::make_shared<ListGraphData>());
    return ListGraph.back();
}

Json RecommendGraphData::ToJson() const {
    Json batches = Json::array();
    // Both levels use the key ListGraph: the outer holds the batches, the inner the pictures of
    // one batch.
    for (auto& b : ListGraph) batches.push_back(Json{{"ListGraph", GraphList(b->ListGraph)}});
    return Json{{"ListGraph", batches}};
}

std::optional<RecommendGraphData> RecommendGraphData::FromJson(const std::string& text) {
    auto j = ParseObject(text);
    if (!j) return std::nullopt;
    RecommendGraphData data;
    engine::JsonForEach(*j, "ListGraph", [&](const Json& b) {
        // A batch with no readable pictures is still added, which keeps the numbers GetGraphDatas
        // uses for the later ones.
        auto batch = std::make_shared<ListGraphData>();
        batch->ListGraph = ReadGraphList(b, "ListGraph");
        data.ListGraph.push_back(batch);
    });
    return data;
}
