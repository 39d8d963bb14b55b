/*
 * Maps a reward kind to its tool and credits the entry through DataManager, diamonds as tokens and
 * tools as counts.
 */
#include "screens/widgets/HolidayItems.h"

#include "data/DataManager.h"
#include "engine/log/Log.h"

ToolType ToolOfItemsType(Enum_HolidayItemsType type) {
    switch (type) {
        case Enum_HolidayItemsType::Hint:
            return ToolType::Hint;
        case Enum_HolidayItemsType::Bucket:
            return ToolType::Bucket;
        case Enum_HolidayItemsType::Dropper:
            return ToolType::Dropper;
        case Enum_HolidayItemsType::Brush:
            return ToolType::Brush;
        default:
            return ToolType::None;
    }
}

void CreditHolidayItems(const HolidayItems& item) {
    if (item.ItemsType == Enum_HolidayItemsType::Diamond) {
        DataManager::ChangeToken(item.Value);
        return;
    }
    // A Bucket entry with Value 3 becomes ChangeToolCount(ToolType::Bucket, 3); a kind without a
    // tool maps to None and is skipped.
    ToolType tool = ToolOfItemsType(item.ItemsType);
    if (tool != ToolType::None) DataManager::ChangeToolCount(tool, item.Value);
}
