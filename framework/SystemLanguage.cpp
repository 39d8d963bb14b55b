/*
 * Maps languages to names and locale strings to languages, asking the override before the
 * environment.
 */
#include "framework/SystemLanguage.h"

#include <cstdlib>

std::string SystemLanguageName(SystemLanguage language) {
    switch (language) {
        case SystemLanguage::Chinese:
            return "Chinese";
        case SystemLanguage::English:
            return "English";
        case SystemLanguage::ChineseSimplified:
            return "ChineseSimplified";
        case SystemLanguage::ChineseTraditional:
            return "ChineseTraditional";
        case SystemLanguage::Unknown:
            break;
    }
    return "Unknown";
}

SystemLanguage DeviceLanguage::FromLocale(const std::string& locale) {
    // Matches the prefix only, so a plain "zh" or one with an unlisted region falls through to
    // Simplified.
    if (locale.rfind("zh", 0) == 0) {
        if (locale.find("TW") != std::string::npos || locale.find("HK") != std::string::npos ||
            locale.find("Hant") != std::string::npos)
            return SystemLanguage::ChineseTraditional;
        return SystemLanguage::ChineseSimplified;
    }
    if (locale.rfind("en", 0) == 0 || locale == "C" || locale == "POSIX" || locale.empty())
        return SystemLanguage::English;
    return SystemLanguage::Unknown;
}

SystemLanguage DeviceLanguage::Get() {
    if (Override) return Override();
    // The first variable that is set and not empty decides, even when its locale is unrecognised:
    // with LC_ALL at "fr_FR" the answer is Unknown and LANG is not consulted.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(name); value && *value) return FromLocale(value);
    return SystemLanguage::English;
}
