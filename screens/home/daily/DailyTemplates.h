#pragma once
// The daily tab's object trees: the month list with its top bar and pinned-header frame, the
// month view, the month header and the today card.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

class MainGraphScroll;
class UAMontyDailyScroll;
namespace engine {
class RectTransform;
class ScrollRect;
}  // namespace engine
class UMonthHead;
class UMonthToday;

namespace DailyTemplates {

inline const std::string kOneMonthItem = "Prefabs/UI/Item/OneMonthItem";
inline constexpr float kHeadHeight = 160;
inline constexpr float kTopBarHeight = 150;
inline constexpr float kTodayHeight = 760;
inline constexpr float kCell = 320;

void Register();
// Hangs `o` from its parent's top-left corner, at this size and offset.
engine::RectTransform* TopLeft(engine::GameObject* o, engine::Vector2 size,
                               engine::Vector2 at = {});
// A vertical scroll view on `o` with a clipping viewport and a content hanging from its
// top-left corner.
engine::ScrollRect* VerticalScroll(engine::GameObject* o);
// The daily picture grids' cells: three columns of the home grid's cells.
void SetPictureGrid(MainGraphScroll* grid);
// The tab's panel on the home object (stretched), with the list inside.
engine::GameObject* BuildDailyTab(engine::GameObject* home, UAMontyDailyScroll** list = nullptr);
// A month header across `width`, and a today card; both hang from their parent's top edge.
UMonthHead* BuildMonthHead(engine::GameObject* parent, float width);
UMonthToday* BuildMonthToday(engine::GameObject* parent, float width);

}  // namespace DailyTemplates
