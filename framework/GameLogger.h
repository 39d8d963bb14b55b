#pragma once
// Module logger: lines tagged with a module name and colour, each module behind a switch.
#include <string>
#include <string_view>

enum class LogModule { General = 0, AutoSave = 1, Data = 2, UI = 4, Ads = 5 };

class GameLogger {
  public:
    static inline bool GlobalEnabled = true;
    static inline bool EnableAutoSave = true;
    static inline bool EnableData = true;
    static inline bool EnableAds = true;

    static void Log(LogModule module, std::string_view message);
    static void LogWarning(LogModule module, std::string_view message);
    // Errors are written whatever the switches say.
    static void LogError(LogModule module, std::string_view message);

    static bool IsModuleEnabled(LogModule module);
    static std::string GetModuleColor(LogModule module);
    static std::string ModuleName(LogModule module);
};
