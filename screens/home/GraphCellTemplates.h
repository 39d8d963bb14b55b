#pragma once
// The templates of the two picture cells.
#include <string>

namespace GraphCellTemplates {

inline const std::string kMainGraphItem = "Prefabs/UI/Item/MainGraphItem";
inline const std::string kConverItem = "Prefabs/UI/Item/GraphItem";

void Register();

}  // namespace GraphCellTemplates
