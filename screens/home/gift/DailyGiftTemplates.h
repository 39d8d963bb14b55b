#pragma once
// The object templates of the daily gift: the panel and its day cell.
#include <string>

namespace DailyGiftTemplates {

inline const std::string kPanel = "Prefabs/UI/Panel/DailyGiftPanel";
inline const std::string kCell = "Prefabs/UI/Item/DailyRewardItem";

void Register();

}  // namespace DailyGiftTemplates
