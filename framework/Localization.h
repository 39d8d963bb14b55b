#pragma once
// The localisation package: term tables by language in one or more sources, imported from CSV
// text, a current language, and the text components that carry a term, which it localises
// again whenever the language or the terms change.
//
// Term CSV layout: a header row "Key,Type,Desc,<language>,<language>..." where a language
// column reads "<name>" or "<name> [<code>]" ("Chinese (Simplified) [zh-CN]"), then one row a
// term: its key, its type ("Text"), a note for translators, and its text in each language.
// Rows end with LF or CR LF; a cell in double quotes may hold commas, quotes ("") and line
// breaks. Lines that are empty or whose key starts with "///" are skipped.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Text;
}

struct LanguageEntry {
    std::string Name;  // "English", "Chinese (Simplified)"
    std::string Code;  // "en", "zh-CN"
};

class LanguageSourceData {
  public:
    enum class ImportMode { Replace, Merge };

    std::string name;
    std::vector<LanguageEntry> mLanguages;
    // Term key -> text by language column.
    std::map<std::string, std::vector<std::string>> mTerms;

    // False (with the reason in `error`) for a text that does not parse; the source keeps
    // what it had then. `category` prefixes every key ("" for none).
    bool Import_CSV(const std::string& category, const std::string& csv, ImportMode mode,
                    char separator, std::string* error = nullptr);
    int GetLanguageIndex(const std::string& name) const;
    std::optional<std::string> GetTranslation(const std::string& term,
                                              const std::string& language) const;
};

// Parses a term CSV without changing anything; false with the reason for a broken text.
bool ValidateTermsCsv(const std::string& csv, char separator, std::string* error);

class Localize;

class LocalizationManager {
  public:
    // The sources; the built-in one ("Configure/i2") is read on first use.
    static std::vector<std::shared_ptr<LanguageSourceData>>& Sources();
    // Tests: back to the built-in source alone and no language chosen.
    static void Reset();

    static const std::string& CurrentLanguage();
    static const std::string& CurrentLanguageCode();
    // Switches the language (by name) and localises everything again. A name no source knows
    // is still taken, with a log line: terms then fall back to the first language.
    static void SetCurrentLanguage(const std::string& name);

    // The term in the current language; the first language's text when that one is empty;
    // none when no source has the term.
    static std::optional<std::string> GetTranslation(const std::string& term);
    static void LocalizeAll();

  private:
    friend class Localize;
    static std::vector<engine::Ref<Localize>>& Targets();
};

// On a text object: shows `Term` in the current language.
class Localize : public engine::Behaviour {
  public:
    std::string Term;
    void SetTerm(std::string term);
    void OnLocalize();

    void Awake() override;
    void OnEnable() override { OnLocalize(); }
    void OnDestroy() override;
};
