/*
 * Pairs a kind of gift with an amount for a numbered day. The kind can be turned into text, which
 * the track dump in the log uses.
 */
#pragma once
// One day of a daily-gift track, and the two tracks.
#include <string>

enum class Enum_HolidayItemsType {
    None = 0,
    Diamond = 1,
    Hint = 10,
    Bucket = 20,
    Dropper = 30,
    Brush = 40
};

inline std::string HolidayItemsTypeName(Enum_HolidayItemsType type) {
    switch (type) {
        case Enum_HolidayItemsType::None:
            return "None";
        case Enum_HolidayItemsType::Diamond:
            return "Diamond";
        case Enum_HolidayItemsType::Hint:
            return "Hint";
        case Enum_HolidayItemsType::Bucket:
            return "Bucket";
        case Enum_HolidayItemsType::Dropper:
            return "Dropper";
        case Enum_HolidayItemsType::Brush:
            return "Brush";
    }
    // Reached by a number that matches no listed kind, as a cast can produce: 7 comes back as "7".
    return std::to_string(static_cast<int>(type));
}

enum class DailyGiftType { Ordinary = 0, Premuim = 1 };

struct DailyGiftData {
    int Day = 0;  // the row number in the table, from 1
    Enum_HolidayItemsType itemsType = Enum_HolidayItemsType::None;
    int Value = 0;
};
