/*
 * Checks how texts, terms, fonts and sprites are chosen by language, and how downloaded tables
 * replace the built-in ones. Two systems run side by side: LanaguageConfigure holds texts, fonts
 * and sprites and stores its tables in Settings, while LocalizationManager holds the terms that
 * FontManager imports from CSV and keeps in a file. Their state is static, so the fixture resets
 * both around each test. Within a test, Reset followed by init, or a newly made FontManager, plays
 * the part of a new start that reads stored data.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/testing/Harness.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/FontManager.h"
#include "framework/LanaguageConfigure.h"
#include "framework/Localization.h"

using namespace engine;

namespace {

// The last row covers CSV quoting: the comma inside quotes does not split the field, and doubled
// quotes stand for one, so the English text reads Hello, "you".
const char* kTerms =
    "Key,Type,Desc,English [en],Chinese (Simplified) [zh-CN]\r\n"
    "btn_ok,Text,,Fine,好的\r\n"
    "greeting,Text,\"a note, with a comma\",\"Hello, \"\"you\"\"\",你好\r\n";

class LanguageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        LanaguageConfigure::Reset();
        LocalizationManager::Reset();
        // Each test gets its own freshly parsed source, because imports change a source in place
        // and would otherwise leak into the next test.
        LocalizationManager::Sources().front() = BuiltinSource();
    }
    void TearDown() override {
        // The device override and the write fault are static hooks too. Left set, they would
        // change the language or make file writes fail in later tests.
        DeviceLanguage::Override = nullptr;
        SetAtomicWriteFaultForTests(nullptr);
        LanaguageConfigure::Reset();
        LocalizationManager::Reset();
    }
    static std::shared_ptr<LanguageSourceData> BuiltinSource() {
        auto source = std::make_shared<LanguageSourceData>();
        source->Import_CSV("", *Resources::LoadText("Configure/i2"),
                           LanguageSourceData::ImportMode::Replace, ',');
        return source;
    }
    std::filesystem::path TermFile() const { return h.dataDir() / "i2"; }
    // The manager does its start work, including the import of a stored term file, while it is
    // being added; a file meant for it must be written beforehand. The first list offers a font
    // for each of two languages, the second a single font, so the two behave differently in
    // LocalizeFont.
    FontManager* MakeFonts() {
        auto* fonts = GameObject::Create("FontManager")->AddComponent<FontManager>();
        fonts->ListConfigure = {{{{SystemLanguage::English, "DejaVu Sans"},
                                  {SystemLanguage::ChineseSimplified, "WenQuanYi Micro Hei"}}},
                                {{{SystemLanguage::ChineseSimplified, "Single"}}}};
        return fonts;
    }
    // Setting the term fills in the text at once, so callers can read the label without a step.
    Text* TermText(const std::string& term) {
        auto* o = CreateUIObject("Label_" + term);
        auto* text = o->AddComponent<Text>();
        o->AddComponent<Localize>()->SetTerm(term);
        return text;
    }
    test::Harness h;
    LogCapture log;
};

TEST_F(LanguageTest, EnglishAtStartWhateverTheDeviceSaysWhileThePackageFollowsChinese) {
    for (auto device : {SystemLanguage::ChineseSimplified, SystemLanguage::ChineseTraditional,
                        SystemLanguage::English, SystemLanguage::Unknown}) {
        SCOPED_TRACE(SystemLanguageName(device));
        LanaguageConfigure::Reset();
        // The lambda copies device, so the hook does not depend on the loop variable.
        DeviceLanguage::Override = [device] { return device; };
        LanaguageConfigure::init();
        EXPECT_EQ(LanaguageConfigure::sLanguage, SystemLanguage::English);
        EXPECT_EQ(LanaguageConfigure::GetStringWithID("btn_ok"), "OK");
        EXPECT_EQ(LanaguageConfigure::GetStringWithID("m3l"), "March");

        auto* fonts = MakeFonts();
        h.Step();
        // This is the language of the term package, which is separate from sLanguage. It follows
        // the device for the two Chinese variants; English and an unknown device both give
        // English.
        const std::string expected =
            device == SystemLanguage::ChineseSimplified    ? "Chinese (Simplified)"
            : device == SystemLanguage::ChineseTraditional ? "Chinese (Traditional)"
                                                           : "English";
        EXPECT_EQ(LocalizationManager::CurrentLanguage(), expected);
        // The manager must be gone before the next round makes its own, which then chooses the
        // package language afresh.
        Destroy(fonts->gameObject());
        h.Step();
    }
    EXPECT_TRUE(log.Contains("CurrentLanguage:Chinese (Simplified) zh-CN"));
    // Whatever follows the dot in a locale, such as the encoding, does not affect the match. The
    // region tells the two Chinese variants apart, and a locale that fits none of the known ones
    // gives Unknown.
    EXPECT_EQ(DeviceLanguage::FromLocale("zh_CN.UTF-8"), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(DeviceLanguage::FromLocale("zh_TW"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(DeviceLanguage::FromLocale("de_DE"), SystemLanguage::Unknown);
}

TEST_F(LanguageTest, ADownloadedTextTableReplacesTheBuiltInOneAndIsReadAtTheNextStart) {
    LanaguageConfigure::init();
    const int builtin = LanaguageConfigure::GetLanStringVersion();
    const auto table = [](int version, const std::string& ok) {
        return "{\"Version\":" + std::to_string(version) +
               ",\"ListString\":[{\"ID\":\"btn_ok\",\"ListContent\":[{\"Language\":10,"
               "\"Content\":\"" +
               ok + "\"}]}]}";
    };
    // True means that the table could be read, not that it was taken over: with an equal version
    // the old text stays and nothing is stored.
    EXPECT_TRUE(LanaguageConfigure::ChangeLanStringManager(table(builtin, "Same")));
    EXPECT_EQ(LanaguageConfigure::GetStringWithID("btn_ok"), "OK") << "same version: ignored";
    EXPECT_FALSE(Settings::Current()->HasKey("lanstring"));

    EXPECT_TRUE(LanaguageConfigure::ChangeLanStringManager(table(builtin + 1, "Okay")));
    EXPECT_EQ(LanaguageConfigure::GetStringWithID("btn_ok"), "Okay");
    EXPECT_EQ(LanaguageConfigure::GetLanStringVersion(), builtin + 1);

    // The text is cut off in the middle, so it is refused although its version number is higher
    // than the current one.
    EXPECT_FALSE(LanaguageConfigure::ChangeLanStringManager("{\"Version\":99,\"ListStr"));
    EXPECT_EQ(LanaguageConfigure::GetStringWithID("btn_ok"), "Okay") << "a broken one: kept";
    EXPECT_TRUE(log.Contains("the downloaded text table is no table"));

    // Reset drops the table held in memory, so the text found after init can only have come from
    // Settings.
    LanaguageConfigure::Reset();
    LanaguageConfigure::init();
    EXPECT_EQ(LanaguageConfigure::GetStringWithID("btn_ok"), "Okay") << "stored under lanstring";
}

TEST_F(LanguageTest, ABrokenStoredTableIsKeptAsideAndTheBuiltInOneTakesOver) {
    Settings::Current()->SetString("lanstring", "{\"Version\":5");
    // This is valid JSON but not a font table, so it is set aside just like the truncated text.
    Settings::Current()->SetString("FontAsset", "[]");
    LanaguageConfigure::init();
    EXPECT_EQ(LanaguageConfigure::GetStringWithID("btn_ok"), "OK");
    EXPECT_EQ(Settings::Current()->GetString("lanstring.corrupt"), "{\"Version\":5");
    EXPECT_FALSE(Settings::Current()->HasKey("lanstring"));
    EXPECT_EQ(Settings::Current()->GetString("FontAsset.corrupt"), "[]");
    ASSERT_TRUE(LanaguageConfigure::FindFontAssets("main"));
    EXPECT_EQ(LanaguageConfigure::FindFontAssets("main")->Name, "DejaVu Sans");

    // Writes the built-in fonts under the key that was emptied above, so the next init has a
    // readable table to load.
    LanaguageConfigure::SaveFontAssetManager();
    LanaguageConfigure::Reset();
    LanaguageConfigure::init();
    EXPECT_FALSE(Settings::Current()->GetString("FontAsset").empty());
    EXPECT_TRUE(LanaguageConfigure::FindFontAssets("main")) << "read back from FontAsset";
}

TEST_F(LanguageTest, AMissingIdGivesAnEmptyTextAndIsLoggedOnce) {
    LanaguageConfigure::init();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LanaguageConfigure::GetStringWithID("no_such_id"), "");
    // Three lookups of the same ID leave one line, so a label that asks again and again does not
    // flood the log.
    EXPECT_EQ(log.Count("GetContext  no_such_id  is not found"), 1);
    // An id with no English text and none of the language.
    LanStringData chineseOnly{"x", {{int(SystemLanguage::ChineseSimplified), "仅中文"}}};
    // A text that exists in another language is not used as a substitute; the lookup gives
    // nothing.
    EXPECT_FALSE(chineseOnly.GetString(SystemLanguage::English));
    EXPECT_EQ(*chineseOnly.GetString(SystemLanguage::ChineseSimplified), "仅中文");
}

TEST_F(LanguageTest, TheStoredTermFileIsImportedAtStartAndABrokenOneIsKeptAside) {
    ASSERT_TRUE(WriteFileAtomic(TermFile(), kTerms));
    auto* label = TermText("btn_ok");
    EXPECT_EQ(label->text(), "OK") << "the built-in term";
    MakeFonts();
    EXPECT_EQ(label->text(), "Fine") << "imported and localised again";
    EXPECT_EQ(*LocalizationManager::GetTranslation("greeting"), "Hello, \"you\"");
    EXPECT_TRUE(log.Contains("exits:True"));

    // The first import has changed the source in place. Starting again from the built-in terms
    // makes OK the text to expect if the broken file alters nothing.
    LocalizationManager::Sources().front() = BuiltinSource();
    Destroy(FontManager::ShareInstance.Get()->gameObject());
    h.Step();
    ASSERT_TRUE(WriteFileAtomic(TermFile(), "Key,Type,Desc,English\r\nbtn_ok,Text,,\"Broken"));
    MakeFonts();
    h.Step();
    EXPECT_EQ(*LocalizationManager::GetTranslation("btn_ok"), "OK") << "previous terms intact";
    EXPECT_FALSE(std::filesystem::exists(TermFile()));
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "i2.corrupt"));
    EXPECT_TRUE(log.Contains("unterminated quote from line 2"));
}

TEST_F(LanguageTest, DownloadedTermsAreCheckedWrittenAtomicallyAndAppliedInOrder) {
    auto* fonts = MakeFonts();
    auto* label = TermText("btn_ok");
    // The text is checked before it is written, so a refused one leaves no file behind.
    EXPECT_FALSE(fonts->AddL2LanguageSourceData("not,a,term,table"));
    EXPECT_FALSE(std::filesystem::exists(TermFile()));

    // The hook makes each write fail until it is cleared. The return value reports the file, not
    // the terms: they are applied in memory even though the call returns false.
    SetAtomicWriteFaultForTests([](const std::filesystem::path&) { return true; });
    EXPECT_FALSE(fonts->AddL2LanguageSourceData(kTerms)) << "a failed write is no success";
    SetAtomicWriteFaultForTests(nullptr);
    h.Step();
    EXPECT_EQ(label->text(), "Fine") << "the terms apply though the file stays as it was";
    EXPECT_FALSE(std::filesystem::exists(TermFile()));
    // Puts the built-in terms back and refreshes the labels, so that the later change to Second
    // cannot be a leftover of this import.
    LocalizationManager::Sources().front() = BuiltinSource();
    LocalizationManager::LocalizeAll();

    // With no term source yet both imports wait, and land in the order they came.
    LocalizationManager::Sources().clear();
    ASSERT_TRUE(fonts->AddL2LanguageSourceData(kTerms));
    const std::string second = "Key,Type,Desc,English [en]\r\nbtn_ok,Text,,Second\r\n";
    ASSERT_TRUE(fonts->AddL2LanguageSourceData(second));
    // The file holds just the latest download, while both imports are still waiting in memory.
    EXPECT_EQ(*ReadFile(TermFile()), second);
    EXPECT_EQ(fonts->PendingImports(), 2u);
    // Time passes with no source to import into, and the waiting imports must survive it.
    h.StepSeconds(2.5);
    auto source = std::make_shared<LanguageSourceData>();
    source->name = "late";
    LocalizationManager::Sources().push_back(source);
    h.StepSeconds(1.1);
    EXPECT_EQ(fonts->PendingImports(), 0u);
    // Second wins because it came later. Had the order been reversed, the label would read Fine
    // and greeting would still be there.
    EXPECT_EQ(*source->GetTranslation("btn_ok", "English"), "Second");
    EXPECT_FALSE(source->GetTranslation("greeting", "English")) << "replace mode";
    EXPECT_EQ(label->text(), "Second");
    EXPECT_TRUE(log.Contains("Save "));
}

TEST_F(LanguageTest, AFontListPicksTheFontOfThePackageLanguage) {
    // The package name is trimmed and then compared, with case, to the engine's name for the
    // language. So " ChineseSimplified " matches, while "english" and the spelling with brackets
    // do not.
    struct Case {
        SystemLanguage language;
        const char* packageName;
        bool same;
    } cases[] = {{SystemLanguage::ChineseSimplified, "Chinese (Simplified)", false},
                 {SystemLanguage::ChineseSimplified, " ChineseSimplified ", true},
                 {SystemLanguage::ChineseTraditional, "Chinese (Traditional)", false},
                 {SystemLanguage::English, "English ", true},
                 {SystemLanguage::English, "english", false},
                 {SystemLanguage::English, "Chinese (Simplified)", false},
                 {SystemLanguage::ChineseSimplified, "Chinese (Traditional)", false}};
    for (auto& c : cases)
        EXPECT_EQ(FontManager::IsSameLanguge(c.language, c.packageName), c.same) << c.packageName;

    auto* fonts = MakeFonts();
    h.Step();
    LocalizationManager::SetCurrentLanguage("Chinese (Simplified)");
    auto* label = TermText("btn_ok");
    // The component is added while the label is off, so its enabling happens in the
    // SetActive(true) below, with the language already set.
    label->gameObject()->SetActive(false);
    label->gameObject()->AddComponent<FontLocalize>();
    label->gameObject()->SetActive(true);
    EXPECT_EQ(label->font(), "Arial") << "no engine language is named Chinese (Simplified)";
    EXPECT_EQ(label->text(), "确定");
    LocalizationManager::SetCurrentLanguage("ChineseSimplified");
    // Here the package language carries the engine's own spelling, so the first list finds an
    // entry. The second list has an entry for the same language too, but its single font is not
    // applied.
    fonts->LocalizeFont(label);
    EXPECT_EQ(label->font(), "WenQuanYi Micro Hei") << "a list of one font never changes it";
    LocalizationManager::SetCurrentLanguage("English");
    EXPECT_EQ(label->text(), "OK") << "refreshed on a change of language";
    fonts->LocalizeFont(label);
    EXPECT_EQ(label->font(), "DejaVu Sans");
}

TEST_F(LanguageTest, LanguageSpritesAndFontTables) {
    LanaguageConfigure::init();
    ASSERT_GE(LanaguageConfigure::ListData.size(), 1u);
    for (auto& row : LanaguageConfigure::ListData) EXPECT_EQ(row.ID.find("///"), std::string::npos);
    // The row has a path for Chinese alone, so under English no sprite can be found and the ID is
    // logged.
    LanaguageData cnOnly;
    cnOnly.ID = "cn_only";
    cnOnly.cnPath = "only_cn";
    LanaguageConfigure::ListData.push_back(cnOnly);
    EXPECT_FALSE(LanaguageConfigure::LoadSprite("cn_only"));
    EXPECT_TRUE(log.Contains("找不到对应的图ID cn_only"));
    EXPECT_FALSE(LanaguageConfigure::LoadSprite(""));

    auto sprite = Sprite::Create("logo", nullptr, {0, 0, 10, 10}, {5, 5}, 100);
    // The table turns logo_title into the name of the English picture, and the hook answers to
    // that name alone.
    LanaguageConfigure::GetSpriteWithName = [&](const std::string& name) {
        return name == "logo_title_en" ? sprite : nullptr;
    };
    EXPECT_EQ(LanaguageConfigure::LoadSprite("logo_title"), sprite);
    // The lambda refers to a local variable, so it must not stay in the static hook after the test
    // ends.
    LanaguageConfigure::GetSpriteWithName = nullptr;

    // A downloaded font table of another language changes nothing; one of English asks for
    // the newer font and saves its version only once the bundle is loaded.
    std::vector<std::pair<std::string, int>> loads;
    std::function<void(const std::string&)> finish;
    // The hook keeps the callback instead of calling it, so the test can look at the state between
    // the request and the finished load.
    CWFontAsset::LoadFontBundle = [&](const std::string& path, int v, auto done) {
        loads.emplace_back(path, v);
        finish = done;
    };
    std::string error;
    auto other = CWFontManager::FromJson(
        R"({"ListLanFontAssets":[{"Language":40,"ListFontAssets":[{"ID":"main","Version":9}]}]})",
        &error);
    ASSERT_TRUE(other) << error;
    LanaguageConfigure::ChangeFontAssetManager(*other);
    EXPECT_TRUE(loads.empty());
    auto english = CWFontManager::FromJson(
        R"({"ListLanFontAssets":[{"Language":10,"ListFontAssets":[{"ID":"main","Path":"font/main_en","Version":3}]}]})",
        &error);
    LanaguageConfigure::ChangeFontAssetManager(*english);
    // Fatal on a mismatch, because loads[0] and finish are valid only after a request was made.
    ASSERT_EQ(loads.size(), 1u);
    EXPECT_EQ(loads[0], (std::pair<std::string, int>{"android/font/main_en", 3}));
    // The old version stays until the bundle has arrived. A load that never finishes therefore
    // does not count as done, and the newer font can still be asked for later.
    EXPECT_EQ(LanaguageConfigure::FindFontAssets("main")->Version, 1);
    finish("Bundled Sans");
    EXPECT_EQ(LanaguageConfigure::FindFontAssets("main")->Version, 3);
    EXPECT_EQ(LanaguageConfigure::FindFontAssets("main")->fontAsset, "Bundled Sans");
    EXPECT_NE(Settings::Current()->GetString("FontAsset").find("\"Version\": 3"),
              std::string::npos);
    // The hook refers to loads and finish on this test's stack, so it is cleared before they go
    // out of scope.
    CWFontAsset::LoadFontBundle = nullptr;
}

}  // namespace
