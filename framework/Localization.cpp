/*
 * Imports term tables from CSV text, answers lookups in the current language and refreshes the
 * text components that show terms. SplitCsv cuts the text into cells, ParseTerms checks them and
 * builds languages and terms, and Import_CSV merges that result into a source. LocalizationManager
 * keeps the ordered sources, the current language and weak references to the Localize components
 * as shared static state. A language switch stores the name and code first and then has each
 * active component fetch its text again.
 */
#include "framework/Localization.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Text.h"

namespace {

using Row = std::vector<std::string>;

// RFC 4180 rows; none for an unterminated quote.
std::optional<std::vector<Row>> SplitCsv(const std::string& s, char sep, std::string* error) {
    std::vector<Row> rows;
    Row row;
    std::string cell;
    // `any` marks a row that has content even if its cells are empty: a line holding just ""
    // becomes one empty cell, while a blank line becomes a row without cells.
    bool quoted = false, any = false;
    int line = 1, quoteLine = 0;
    auto endRow = [&] {
        if (any || !cell.empty() || !row.empty()) {
            row.push_back(cell);
            rows.push_back(std::move(row));
        } else {
            rows.emplace_back();  // an empty line keeps its place for line numbers
        }
        row.clear();
        cell.clear();
        any = false;
    };
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one quote character and must be tested
            // before the closing quote, or the cell would end too early.
            if (c == '"' && i + 1 < s.size() && s[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                if (c == '\n') ++line;
                cell += c;
            }
            continue;
        }
        // A quote opens a quoted cell only at the cell's start; in a"b it is an ordinary
        // character.
        if (c == '"' && cell.empty()) {
            quoted = true;
            any = true;
            quoteLine = line;
        } else if (c == sep) {
            row.push_back(cell);
            cell.clear();
            any = true;
        } else if (c == '\r' && i + 1 < s.size() && s[i + 1] == '\n') {
            // The CR of a CR LF pair is skipped and the LF ends the row, so the pair does not
            // count as two breaks. A lone CR ends a row by itself.
            continue;
        } else if (c == '\n' || c == '\r') {
            endRow();
            ++line;
        } else {
            cell += c;
        }
    }
    if (quoted) {
        if (error) *error = "unterminated quote from line " + std::to_string(quoteLine);
        return std::nullopt;
    }
    // Adds a last row that has no line break after it; a text that ends in a break gets no extra
    // row.
    if (any || !cell.empty() || !row.empty()) endRow();
    return rows;
}

std::string Trim(std::string s) {
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

struct ParsedTerms {
    std::vector<LanguageEntry> languages;
    std::vector<std::pair<std::string, std::vector<std::string>>> terms;
};

// Turns the rows into languages and terms, or gives none at the first broken row, so a caller
// never sees half a table.
std::optional<ParsedTerms> ParseTerms(const std::string& csv, char sep, std::string* error) {
    auto rows = SplitCsv(csv, sep, error);
    if (!rows) return std::nullopt;
    size_t first = 0;
    while (first < rows->size() && (*rows)[first].empty()) ++first;
    // Four cells are the least a header can have: the three fixed columns and one language.
    if (first == rows->size() || (*rows)[first].size() < 4 ||
        Trim((*rows)[first][0]).rfind("Key", 0) != 0) {
        if (error) *error = "no header row \"Key,Type,Desc,<language>...\"";
        return std::nullopt;
    }
    ParsedTerms out;
    const Row& header = (*rows)[first];
    for (size_t c = 3; c < header.size(); ++c) {
        std::string name = Trim(header[c]), code;
        // For "Chinese (Simplified) [zh-CN]" the bracket is at 21 of 28 characters, so 28 - 21 - 2
        // = 5 characters are taken as the code and the rest is trimmed to the name.
        if (auto open = name.rfind('['); open != std::string::npos && name.back() == ']') {
            code = Trim(name.substr(open + 1, name.size() - open - 2));
            name = Trim(name.substr(0, open));
        }
        if (name.empty()) {
            if (error) *error = "language column " + std::to_string(c + 1) + " has no name";
            return std::nullopt;
        }
        out.languages.push_back({name, code});
    }
    for (size_t r = first + 1; r < rows->size(); ++r) {
        const Row& row = (*rows)[r];
        if (row.empty()) continue;
        const std::string key = Trim(row[0]);
        // Tested before the key and cell-count checks, so a comment row may hold more cells than
        // the header.
        if (key.rfind("///", 0) == 0) continue;
        if (key.empty()) {
            if (error) *error = "row " + std::to_string(r + 1) + " has no key";
            return std::nullopt;
        }
        if (row.size() > header.size()) {
            if (error)
                *error = "row " + std::to_string(r + 1) + " (" + key +
                         ") has more cells than the header";
            return std::nullopt;
        }
        // Sized by the header, so a row that stops early leaves "" for its remaining languages.
        // Cell 3 goes to text 0.
        std::vector<std::string> texts(out.languages.size());
        for (size_t c = 3; c < row.size(); ++c) texts[c - 3] = row[c];
        out.terms.emplace_back(key, std::move(texts));
    }
    return out;
}

// A function-local static is built on first use, so it is ready even for a call made during static
// initialisation. An empty name means no language has been chosen yet.
std::string& CurrentName() {
    static std::string name;
    return name;
}
std::string& CurrentCode() {
    static std::string code;
    return code;
}

}  // namespace

bool ValidateTermsCsv(const std::string& csv, char separator, std::string* error) {
    return ParseTerms(csv, separator, error).has_value();
}

bool LanguageSourceData::Import_CSV(const std::string& category, const std::string& csv,
                                    ImportMode mode, char separator, std::string* error) {
    // The whole text is parsed before anything is cleared, which is what lets a failed import
    // leave the source as it was.
    auto parsed = ParseTerms(csv, separator, error);
    if (!parsed) return false;
    if (mode == ImportMode::Replace) {
        mLanguages.clear();
        mTerms.clear();
    }
    // Columns of the text mapped onto this source's languages, new ones appended.
    std::vector<size_t> column;
    for (auto& language : parsed->languages) {
        int index = GetLanguageIndex(language.Name);
        if (index < 0) {
            mLanguages.push_back(language);
            // Existing terms get an empty text for the new language, so their columns stay in step
            // with mLanguages.
            for (auto& [key, texts] : mTerms) texts.resize(mLanguages.size());
            index = int(mLanguages.size()) - 1;
        } else if (mLanguages[index].Code.empty()) {
            // A merge fills in a missing code but does not overwrite one the source already has.
            mLanguages[index].Code = language.Code;
        }
        column.push_back(size_t(index));
    }
    for (auto& [key, texts] : parsed->terms) {
        // Category "UI" and key "Ok" make the term "UI/Ok". A key that is already there is updated
        // in place.
        auto& slot = mTerms[category.empty() ? key : category + "/" + key];
        slot.resize(mLanguages.size());
        // With English and French in the source and French and German in the text, `column` is {1,
        // 2}, so English stays untouched. Empty cells are copied too and can blank an older text.
        for (size_t c = 0; c < texts.size(); ++c) slot[column[c]] = texts[c];
    }
    // Only the tables have changed; texts on screen follow at the next LocalizeAll, enable or
    // SetTerm.
    return true;
}

int LanguageSourceData::GetLanguageIndex(const std::string& name) const {
    for (size_t i = 0; i < mLanguages.size(); ++i)
        if (mLanguages[i].Name == name) return int(i);
    return -1;
}

std::optional<std::string> LanguageSourceData::GetTranslation(const std::string& term,
                                                              const std::string& language) const {
    auto it = mTerms.find(term);
    if (it == mTerms.end()) return std::nullopt;
    const int index = GetLanguageIndex(language);
    // An unknown language and an empty text take the same fallback to the first column, so a known
    // term always gives a value, possibly "". None is kept for a term the source lacks.
    if (index >= 0 && size_t(index) < it->second.size() && !it->second[index].empty())
        return it->second[index];
    if (!it->second.empty()) return it->second[0];
    return std::string();
}

namespace {

// Always gives a source: when Configure/i2 is absent or does not parse, it simply has no languages
// or terms.
std::shared_ptr<LanguageSourceData> BuiltinSource() {
    auto source = std::make_shared<LanguageSourceData>();
    source->name = "I2Languages";
    if (auto text = engine::Resources::LoadText("Configure/i2")) {
        std::string error;
        if (!source->Import_CSV("", *text, LanguageSourceData::ImportMode::Replace, ',', &error))
            engine::Log::Error("built-in terms Configure/i2 do not parse: " + error);
    }
    return source;
}

}  // namespace

std::vector<std::shared_ptr<LanguageSourceData>>& LocalizationManager::Sources() {
    static std::vector<std::shared_ptr<LanguageSourceData>> sources{BuiltinSource()};
    return sources;
}

void LocalizationManager::Reset() {
    auto& sources = Sources();
    sources.clear();
    sources.push_back(BuiltinSource());
    CurrentName().clear();
    CurrentCode().clear();
}

const std::string& LocalizationManager::CurrentLanguage() {
    // Without a choice, the first language of the first source that has any becomes current. If no
    // source has one the name stays empty and the next call tries again.
    if (CurrentName().empty()) {
        for (auto& source : Sources())
            if (!source->mLanguages.empty()) {
                CurrentName() = source->mLanguages[0].Name;
                CurrentCode() = source->mLanguages[0].Code;
                break;
            }
    }
    return CurrentName();
}

const std::string& LocalizationManager::CurrentLanguageCode() {
    // Called for its side effect: it fills in the default code when no language has been chosen.
    CurrentLanguage();
    return CurrentCode();
}

void LocalizationManager::SetCurrentLanguage(const std::string& name) {
    // Stays empty for a name no source knows, so the code of the previous language is not left
    // behind.
    std::string code;
    bool known = false;
    for (auto& source : Sources())
        if (int i = source->GetLanguageIndex(name); i >= 0) {
            code = source->mLanguages[i].Code;
            known = true;
            break;
        }
    if (!known) engine::Log::Warning("Localization: no source has the language " + name);
    CurrentName() = name;
    CurrentCode() = code;
    LocalizeAll();
}

std::optional<std::string> LocalizationManager::GetTranslation(const std::string& term) {
    const std::string& language = CurrentLanguage();
    // Sources answer in order, and the first that has the term wins, even when it gives its
    // fallback text and a later source has the current language.
    for (auto& source : Sources())
        if (auto text = source->GetTranslation(term, language)) return text;
    return std::nullopt;
}

std::vector<engine::Ref<Localize>>& LocalizationManager::Targets() {
    static std::vector<engine::Ref<Localize>> targets;
    return targets;
}

void LocalizationManager::LocalizeAll() {
    // Weak references: a component gone with its engine reads null and is dropped here.
    std::erase_if(Targets(), [](const engine::Ref<Localize>& t) { return !t; });
    auto targets = Targets();  // a refresh may create or destroy components
    // Inactive components are passed over, since OnEnable localises them when they come back.
    for (auto& ref : targets)
        if (auto* target = ref.Get(); target && target->IsActiveAndEnabled()) target->OnLocalize();
}

void Localize::Awake() {
    // Registration lasts from Awake to OnDestroy, whether or not the component is enabled in
    // between.
    LocalizationManager::Targets().emplace_back(this);
}

void Localize::OnDestroy() {
    std::erase_if(LocalizationManager::Targets(),
                  [this](const engine::Ref<Localize>& t) { return !t || t.Get() == this; });
}

void Localize::SetTerm(std::string term) {
    Term = std::move(term);
    // On an inactive component the term is only stored, and OnEnable shows it later.
    if (IsActiveAndEnabled()) OnLocalize();
}

void Localize::OnLocalize() {
    // Without a term the text object keeps what it shows, and nothing is logged.
    if (Term.empty()) return;
    auto* text = gameObject()->GetComponent<engine::Text>();
    if (!text) return;
    if (auto translation = LocalizationManager::GetTranslation(Term))
        text->SetText(*translation);
    else
        engine::Log::Warning("Localize: no term " + Term + " on " + gameObject()->name());
}
