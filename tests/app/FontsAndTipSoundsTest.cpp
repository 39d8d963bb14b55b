// The running game's texts take the font of the language it starts in, and the tips that bring
// news of a gain play their sound when shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Text.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "framework/SystemLanguage.h"
#include "screens/painting/TipPanel.h"
#include "shell/TKAudio.h"
#include "shell/UIManager.h"
#include "tests/app/NoUpdateNotes.h"

namespace {

// Loads the game's scenes past the tutorial and steps until the home screen shows.
UIManager* StartOnHome(engine::test::Harness& h) {
    DisableAutoPlay();
    RegisterScenes(h.engine().Scenes());
    h.engine().Scenes().LoadScene(0);
    if (!h.StepUntil([] { return UIManager::ShareInstance.Get() != nullptr; }, 600)) return nullptr;
    DataManager::SetGuide(100);
    DataManager::DailyGiftGet(DailyGiftType::Ordinary);
    UIManager* ui = UIManager::ShareInstance.Get();
    if (!h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 600))
        return nullptr;
    h.Step();
    return ui;
}

std::string PathOf(engine::GameObject* o) {
    std::string path;
    for (; o; o = o->Parent()) path = o->name() + "/" + path;
    return path;
}

// The term texts shown under `root`.
std::vector<engine::Text*> ShownTermTexts(engine::GameObject* root) {
    std::vector<engine::Text*> texts;
    for (auto* localize : root->GetComponentsInChildren<Localize>())
        if (auto* text = localize->gameObject()->GetComponent<engine::Text>();
            text && localize->gameObject()->activeInHierarchy() && !localize->Term.empty())
            texts.push_back(text);
    return texts;
}

int Playing(const std::string& id) {
    int n = 0;
    for (auto& entry : Torvesk::TKAudio::Instance->ListAudio)
        if (entry.AudioID == id)
            for (auto& source : entry.ListAudioSource) n += source && source->isPlaying();
    return n;
}

TEST(FontsAndTipSounds, HomeTextsTakeTheFontOfTheLanguageTheGameStartsIn) {
    // Only English has a font row of the same name as the package's language; Chinese keeps the
    // template's font, whose fallback draws the Han glyphs.
    const struct {
        SystemLanguage device;
        const char* font;
        const char* settingsTitle;
    } cases[] = {{SystemLanguage::English, "DejaVu Sans", "Settings"},
                 {SystemLanguage::ChineseSimplified, "Arial", "设置"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(SystemLanguageName(c.device));
        DeviceLanguage::Override = [&c] { return c.device; };
        engine::test::Harness h;
        NoUpdateNotes notes;
        UIManager* ui = StartOnHome(h);
        ASSERT_NE(ui, nullptr);
        // Every term text of the canvas, shown or not (the painting screen, the dialogs).
        for (auto* localize : ui->gameObject()->GetComponentsInChildren<Localize>(true)) {
            if (localize->gameObject()->GetComponent<engine::Text>()) {
                EXPECT_NE(localize->gameObject()->GetComponent<FontLocalize>(), nullptr)
                    << PathOf(localize->gameObject());
            }
        }
        const auto texts = ShownTermTexts(ui->uCoverPanel->gameObject());
        ASSERT_GE(texts.size(), 3u) << "the home shows its terms";
        for (auto* text : texts) {
            auto* font = text->gameObject()->GetComponent<FontLocalize>();
            ASSERT_NE(font, nullptr) << PathOf(text->gameObject());
            EXPECT_TRUE(font->flag) << PathOf(text->gameObject()) << " was never shown";
            EXPECT_EQ(text->font(), c.font) << PathOf(text->gameObject());
        }
        EXPECT_EQ(LocalizationManager::GetTranslation("set_title").value_or(""), c.settingsTitle);
        DeviceLanguage::Override = nullptr;
    }
}

TEST(FontsAndTipSounds, ATipOfAGainPlaysItsSoundWhenShown) {
    engine::test::Harness h;
    NoUpdateNotes notes;
    UIManager* ui = StartOnHome(h);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(Torvesk::TKAudio::Instance.Get(), nullptr);
    h.Step(300);  // the start sound is over
    ASSERT_EQ(Playing("begin"), 0);

    const struct {
        TipType tip;
        const char* clip;  // none: the tip is silent
    } cases[] = {{TipType::DownloadFailed, nullptr},
                 {TipType::TokenReward, "star"},
                 {TipType::BuyTokenSuccess, "reward"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(TipTypeName(c.tip));
        ui->ShowTipPanel(c.tip, {{"reward", 20}, {"value", std::string("+20")}});
        ASSERT_TRUE(h.StepUntil(
            [&] {
                TipPanel* panel = ui->UTipPanel.Get();
                return panel && panel->gameObject()->activeInHierarchy();
            },
            120));
        int sounding = 0;
        for (const char* id : {"begin", "happy", "reward", "star", "manyreward", "firework"})
            sounding += Playing(id);
        EXPECT_EQ(sounding, c.clip ? 1 : 0);
        if (c.clip) {
            EXPECT_EQ(Playing(c.clip), 1);
        }
        ui->HideTipPanel();
        h.Step(240);  // the clip has ended
    }
}

}  // namespace
