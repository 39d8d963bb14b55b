#pragma once
// The settings page's rows, read once at start-up from the built-in table "Configure/setting".
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/StringHelper.h"

enum class SettingClickType { None = 0, SeperateLine = 1, URL = 2, SwitchButton = 3, Button = 5 };

template <>
struct Torvesk::EnumNames<SettingClickType> {
    static constexpr std::array<std::pair<std::string_view, SettingClickType>, 5> values{{
        {"None", SettingClickType::None},
        {"SeperateLine", SettingClickType::SeperateLine},
        {"URL", SettingClickType::URL},
        {"SwitchButton", SettingClickType::SwitchButton},
        {"Button", SettingClickType::Button},
    }};
};

struct SettingData {
    SettingClickType ClickType = SettingClickType::None;
    std::string TitleName;  // the title sprite's name and the title's term
    std::string Data;       // the settings key, the web address or the button's action word
    std::string Tips;       // a TipType name, or empty
    void Dump() const;
};

class SettingManager {
  public:
    static inline std::vector<SettingData> ListData;

    static void LoadSettingConfigure();
    // The rows of a decoded table (row 0 the header); a broken row ends the reading, the rows
    // before it stay.
    static void ReadRows(const std::vector<std::vector<std::string>>& rows);
    // Appends one row; throws on fewer than four cells or an unknown kind.
    static void AddData(const std::vector<std::string>& row);
    static void Dump();
    SettingManager() = delete;
};
