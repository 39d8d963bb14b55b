#pragma once
// Languages by the engine's system-language numbers, which the stored tables use too.
#include <functional>
#include <string>

enum class SystemLanguage {
    Chinese = 6,
    English = 10,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The engine's name of a language ("English", "ChineseSimplified").
std::string SystemLanguageName(SystemLanguage language);

struct DeviceLanguage {
    // The device's language; tests set it. Unset: read from LC_ALL, LC_MESSAGES or LANG
    // ("zh_CN" is Chinese Simplified, "zh_TW" and "zh_HK" Chinese Traditional, "en" English).
    static inline std::function<SystemLanguage()> Override;
    static SystemLanguage Get();
    static SystemLanguage FromLocale(const std::string& locale);
};
