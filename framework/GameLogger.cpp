/*
 * Formats module-tagged lines and passes them to the engine log. Log and LogWarning drop a line
 * before formatting it unless both GlobalEnabled and the module's switch allow it, while LogError
 * skips that check. Only Log adds a colour tag.
 */
#include "framework/GameLogger.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

void GameLogger::Log(LogModule module, std::string_view message) {
    if (!GlobalEnabled || !IsModuleEnabled(module)) return;
    engine::Log::Info(fmt::format("<color={0}>[{1}]</color> {2}", GetModuleColor(module),
                                  ModuleName(module), message));
}

void GameLogger::LogWarning(LogModule module, std::string_view message) {
    if (!GlobalEnabled || !IsModuleEnabled(module)) return;
    engine::Log::Warning(fmt::format("[{0}] {1}", ModuleName(module), message));
}

void GameLogger::LogError(LogModule module, std::string_view message) {
    engine::Log::Error(fmt::format("[{0}] {1}", ModuleName(module), message));
}

// General and UI have no switch of their own, so only GlobalEnabled can silence their messages and
// warnings.
bool GameLogger::IsModuleEnabled(LogModule module) {
    switch (module) {
        case LogModule::AutoSave:
            return EnableAutoSave;
        case LogModule::Data:
            return EnableData;
        case LogModule::Ads:
            return EnableAds;
        default:
            return true;
    }
}

// General and Ads share the white default.
std::string GameLogger::GetModuleColor(LogModule module) {
    switch (module) {
        case LogModule::AutoSave:
            return "#00FF00";
        case LogModule::Data:
            return "#00FFFF";
        case LogModule::UI:
            return "#FF69B4";
        default:
            return "#FFFFFF";
    }
}

std::string GameLogger::ModuleName(LogModule module) {
    switch (module) {
        case LogModule::General:
            return "General";
        case LogModule::AutoSave:
            return "AutoSave";
        case LogModule::Data:
            return "Data";
        case LogModule::UI:
            return "UI";
        case LogModule::Ads:
            return "Ads";
    }
    // A value the enum does not name, such as 3, is printed as its number.
    return std::to_string(static_cast<int>(module));
}
