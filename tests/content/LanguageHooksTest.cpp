/*
 * Wires the content client's static language hooks to the real text table and term import, then
 * drives both through the hooks. A JSON body raises the text table's version, and a CSV body lands
 * in the i2 file and in the translations. The hooks, the table and the localisation state are
 * static, so the test resets them at its end.
 */
#include <gtest/gtest.h>

#include "content/TKGameManager.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/testing/Harness.h"
#include "framework/FontManager.h"
#include "framework/LanaguageConfigure.h"
#include "framework/Localization.h"

TEST(LanguageHooks, TheContentClientReachesTheTextTableAndTheTermImport) {
    engine::test::Harness h;
    engine::LogCapture log;
    engine::Log::SetEcho(false);
    LanaguageConfigure::Reset();
    LanaguageConfigure::init();
    TKGameManager::UseLanguageTables();

    EXPECT_EQ(TKGameManager::GetLanStringVersion(), LanaguageConfigure::GetLanStringVersion());
    EXPECT_TRUE(TKGameManager::ChangeLanStringManager(
        R"({"Version":50,"ListString":[{"ID":"btn_ok","ListContent":[{"Language":10,"Content":"Yes"}]}]})"));
    EXPECT_EQ(TKGameManager::GetLanStringVersion(), 50);
    EXPECT_EQ(LanaguageConfigure::GetStringWithID("btn_ok"), "Yes");
    // A body that does not parse is refused with false.
    EXPECT_FALSE(TKGameManager::ChangeLanStringManager("{"));

    const std::string terms = "Key,Type,Desc,English [en]\r\nbtn_ok,Text,,Sure\r\n";
    // The term import needs a live FontManager component; the same text is accepted once one
    // exists.
    EXPECT_FALSE(TKGameManager::AddL2LanguageSourceData(terms)) << "no FontManager yet";
    EXPECT_TRUE(log.Contains("no FontManager in the scene"));
    engine::GameObject::Create("FontManager")->AddComponent<FontManager>();
    EXPECT_TRUE(TKGameManager::AddL2LanguageSourceData(terms));
    EXPECT_EQ(*engine::ReadFile(h.dataDir() / "i2"), terms);
    EXPECT_EQ(*LocalizationManager::GetTranslation("btn_ok"), "Sure");

    TKGameManager::GetLanStringVersion = nullptr;
    TKGameManager::ChangeLanStringManager = nullptr;
    TKGameManager::AddL2LanguageSourceData = nullptr;
    LanaguageConfigure::Reset();
    LocalizationManager::Reset();
}
