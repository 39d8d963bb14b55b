#pragma once
// Reward entries and their views: givers hand lists of entries to the reward tip, whose views
// the fly-in copies into the counters before the entries are credited.
#include <string>
#include <vector>

#include "data/DailyGiftData.h"
#include "data/ToolType.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

struct HolidayItems {
    Enum_HolidayItemsType ItemsType = Enum_HolidayItemsType::None;
    int Value = 0;
};

struct UHolidayItems {
    HolidayItems Data;
    engine::Ref<engine::GameObject> Target;  // the icon the fly-in copies
    std::vector<engine::Ref<engine::Text>> ListText;
};

// The counter a kind of reward goes to: the tool kinds map to their tools, anything else to
// ToolType::None.
ToolType ToolOfItemsType(Enum_HolidayItemsType type);

// Adds the entry to the player's tokens or tool counts; kinds with nothing to add do nothing.
void CreditHolidayItems(const HolidayItems& item);
