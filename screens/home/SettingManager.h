#pragma once
// The settings page's rows, read from the built-in table "Configure/setting".
#include <string>
#include <vector>

struct SettingData {
    std::string ClickType, TitleName, Data, Tips;
};

class SettingManager {
  public:
    static inline std::vector<SettingData> ListData;
    static void LoadSettingConfigure();
    SettingManager() = delete;
};
