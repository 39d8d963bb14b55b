#pragma once
// Ids from the content server become file and bundle names; an entry whose id does not pass
// the id check is logged and dropped before its table reaches the game.
#include "data/CGraphData.h"
#include "data/ThemeData.h"
#include "engine/serialization/Json.h"

namespace ContentIds {

void Filter(MainGraphData& table);
void Filter(RecommendGraphData& table);
void Filter(ThemeDataMananger& table);
void Filter(TopBanner& table);
void Filter(PopupDataManager& table);
// The month-daily table goes on as JSON text: its pictures are filtered in the tree.
void FilterMonthDaily(engine::Json& table);

}  // namespace ContentIds
