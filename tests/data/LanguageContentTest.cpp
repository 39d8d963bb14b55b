/*
 * Checks that each text id the game asks for has English and Chinese text in both the text table
 * and the term file. AskedIds gathers the ids into one set from the code's id lists, the
 * achievement table, the theme template and, if it ships, the settings table. The test then loads
 * both language files and looks up id after id, so a missing translation is reported under its own
 * id.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "data/AchievementConfigure.h"
#include "data/GraphCategory.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "framework/LanguageTables.h"
#include "framework/Localization.h"
#include "framework/TextIds.h"
#include "framework/UtilityFile.h"

namespace {

// Every text id and term the code and the built-in tables ask for.
std::set<std::string> AskedIds() {
    // Each accessor is called twice, for begin and for end, so it has to return the same container
    // both times; two temporaries would give iterators that do not belong together.
    std::set<std::string> ids(TextIds::Fixed().begin(), TextIds::Fixed().end());
    ids.insert(TextIds::Dialogs().begin(), TextIds::Dialogs().end());
    ids.insert(TextIds::Account().begin(), TextIds::Account().end());
    ids.insert(TextIds::Themes().begin(), TextIds::Themes().end());
    ids.insert(TextIds::ThemePage().begin(), TextIds::ThemePage().end());
    ids.insert(TextIds::Shop().begin(), TextIds::Shop().end());
    ids.insert(TextIds::Daily().begin(), TextIds::Daily().end());
    ids.insert(TextIds::Christmas().begin(), TextIds::Christmas().end());
    ids.insert({TextIds::sign_in_as, TextIds::btn_sign_in, TextIds::christmas_tree_progress,
                TextIds::christmas_tree_expand});
    for (int m = 1; m <= 12; ++m) {
        ids.insert(TextIds::Month(m));
        ids.insert(TextIds::MonthLong(m));
    }
    // The category list includes None, which needs no name text.
    for (auto c : AllGraphCategories())
        if (c != GraphCategory::None) ids.insert(GraphCategoryName(c));
    // The list is static and may hold rows from an earlier test, so it is cleared before reading.
    // If it stayed empty, the achievement ids would go unchecked without notice.
    AchievmentConfigureManager::ListData.clear();
    AchievmentConfigureManager::LoadAchievementConfigure();
    EXPECT_FALSE(AchievmentConfigureManager::ListData.empty());
    for (auto& a : AchievmentConfigureManager::ListData) {
        ids.insert(a->TextID);
        ids.insert(a->DesID);
    }
    // The built-in themes' names, from the template the build fills in.
    std::ifstream in(engine::test::SourceDir() / "tools/pictures/DefaultTheme.json.in");
    // The template is searched as plain text, so it need not be valid JSON before the build fills
    // it in.
    std::stringstream themes;
    themes << in.rdbuf();
    // Both strings and the regex need names that outlive the loop, because the iterator refers to
    // the text and to the regex while it runs.
    const std::string text = themes.str();
    const std::regex nameId("\"NameID\"\\s*:\\s*\"([^\"]+)\"");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), nameId);
         it != std::sregex_iterator(); ++it)
        ids.insert((*it)[1]);
    // The settings page's titles, when the table ships.
    if (auto rows = Torvesk::UtilityFile::DecodeByTextAsset("Configure/setting"))
        for (size_t r = 1; r < rows->size(); ++r)
            if ((*rows)[r].size() > 1 && (*rows)[r][0].find("///") == std::string::npos &&
                !(*rows)[r][1].empty())
                ids.insert((*rows)[r][1]);
    return ids;
}

TEST(LanguageContent, EveryIdTheGameAsksForIsInBothLanguagesOfBothTables) {
    engine::test::Harness h;
    engine::Log::SetEcho(false);
    const auto ids = AskedIds();
    // Guards against a short or empty set, with which the loop below would pass while checking
    // little or nothing.
    EXPECT_GT(ids.size(), 100u);
    EXPECT_TRUE(ids.count("achv_title_animals") && ids.count("theme_garden") && ids.count("m12l"));

    std::string error;
    auto table = LanStringManager::FromJson(
        engine::Resources::LoadText("Configure/DefaultLanString").value_or(""), &error);
    // Fatal, because the loop dereferences the table.
    ASSERT_TRUE(table) << error;
    LanguageSourceData terms;
    ASSERT_TRUE(terms.Import_CSV("", engine::Resources::LoadText("Configure/i2").value_or(""),
                                 LanguageSourceData::ImportMode::Replace, ',', &error))
        << error;
    ASSERT_GE(terms.GetLanguageIndex("Chinese (Simplified)"), 0);

    // True if the text has at least one character in U+4E00..U+9FFF, the CJK Unified Ideographs.
    // An English text copied into the Chinese column therefore does not count as a translation.
    // The bytes are decoded first, since such a character takes three bytes in UTF-8.
    auto hasCjk = [](const std::string& s) {
        for (char32_t c : engine::DecodeUtf8(s))
            if (c >= 0x4E00 && c <= 0x9FFF) return true;
        return false;
    };
    for (const auto& id : ids) {
        SCOPED_TRACE(id);
        // The scan has no break, so of two entries with the same ID the last one is checked.
        const LanStringData* entry = nullptr;
        for (auto& e : table->ListString)
            if (e.ID == id) entry = &e;
        ASSERT_TRUE(entry) << "missing from Configure/DefaultLanString";
        // The flags are or-ed together, so the languages may come in any order, and an entry with
        // empty content counts as missing.
        bool english = false, chinese = false;
        for (auto& c : entry->ListContent) {
            english |= c.Language == int(SystemLanguage::English) && !c.Content.empty();
            chinese |= c.Language == int(SystemLanguage::ChineseSimplified) && hasCjk(c.Content);
        }
        EXPECT_TRUE(english && chinese) << "the text table lacks a language";
        auto en = terms.GetTranslation(id, "English");
        auto zh = terms.GetTranslation(id, "Chinese (Simplified)");
        // Fatal, because both results are dereferenced next; the first id missing here ends the
        // test, while the EXPECT checks let the loop go on.
        ASSERT_TRUE(en && zh) << "missing from the term file Configure/i2";
        EXPECT_FALSE(en->empty());
        EXPECT_TRUE(hasCjk(*zh)) << *zh;
    }
}

}  // namespace
