/*
 * Checks the settings table reader, the row layout, and the row and pattern widgets, with link
 * opening and tips replaced by hooks that record into vectors. Each test runs on a new fixture,
 * builds what it needs on a 1080 x 1920 canvas, acts on it and compares the records with exact
 * lists, so an extra call fails a test just as a missing one does. The hooks and the row table are
 * static and outlast a test, which is why the destructor resets them.
 */
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "framework/CWSaveKey.h"
#include "framework/UTextLink.h"
#include "screens/account/AccountHooks.h"
#include "screens/account/SettingLayout.h"
#include "screens/account/SettingManager.h"
#include "screens/account/UGameSetting.h"
#include "screens/account/USettingItem.h"

using namespace engine;

namespace {

using Rows = std::vector<std::vector<std::string>>;

class Settings : public ::testing::Test {
  public:
    // The harness is the first member, so it exists before this body creates objects and is
    // destroyed after the destructor body has run.
    Settings() : h(0.01) {
        Log::SetEcho(false);
        DataManager::LoadData();
        SettingManager::ListData.clear();
        canvas = CreateUIObject("UICanvas");
        canvas->AddComponent<Canvas>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        UTextLink::OpenURL = [this](const std::string& url) {
            opened.push_back(url);
            return true;
        };
        AccountHooks::ShowTipPanel = [this](TipType tip, const Hashtable&) { tips.push_back(tip); };
    }
    // The link and tip hooks capture this fixture, so they have to go before the vectors they
    // write to are destroyed.
    ~Settings() override {
        UTextLink::OpenURL = nullptr;
        AccountHooks::ShowTipPanel = nullptr;
        AccountHooks::ListMsk = nullptr;
        DataManager::MuteSound = nullptr;
        SettingManager::ListData.clear();
    }
    // The title is made from the data, so "Store" gets the title "set_Store". The row gets one
    // frame after ShowItem before the caller looks at it.
    USettingItem* Row(SettingClickType kind, const std::string& data,
                      const std::string& tips = "") {
        USettingItem* item = USettingItem::Build(canvas, 1080);
        item->ShowItem({kind, "set_" + data, data, tips});
        h.Step();
        return item;
    }

    test::Harness h;
    GameObject* canvas = nullptr;
    std::vector<std::string> opened;
    std::vector<TipType> tips;
};

// The first row is skipped as a header and the "///" row as a comment. The switch and the
// separator are stored, then the row with three cells ends the reading, so the valid URL row after
// it is lost and two rows remain.
TEST_F(Settings, TheTableStopsAtABrokenRowAndKeepsTheRowsBeforeIt) {
    SettingManager::ReadRows(Rows{{"ClickType", "TitleName", "Data", "Tips"},
                                  {"/// a comment", "", "", ""},
                                  {"SwitchButton", "set_music", "Music", ""},
                                  {"SeperateLine", "", "", ""},
                                  {"Button", "set_store", "Store"},  // three cells
                                  {"URL", "set_follow", "FollowURL", ""}});
    ASSERT_EQ(SettingManager::ListData.size(), 2u);
    EXPECT_EQ(SettingManager::ListData[0].ClickType, SettingClickType::SwitchButton);
    EXPECT_EQ(SettingManager::ListData[0].Data, "Music");
    EXPECT_EQ(SettingManager::ListData[1].ClickType, SettingClickType::SeperateLine);

    SettingManager::ListData.clear();
    // A header with a single cell is still skipped, so the cell count matters only for the rows
    // after it. "Link" is no known kind, and the privacy row behind it is not reached.
    SettingManager::ReadRows(Rows{{"header"},
                                  {"URL", "set_follow", "FollowURL", ""},
                                  {"Link", "set_x", "x", ""},
                                  {"URL", "set_privacy", "PrivacyPolicyURL", ""}});
    ASSERT_EQ(SettingManager::ListData.size(), 1u) << "an unknown kind stops the table too";
}

// The first row starts at the top offset, -300. The second lies below its 150 units and two
// separators of 50, at -550. Separators leave no item behind, so items[1] is the button, which was
// rows[3].
TEST_F(Settings, SeparatorsAddTheirGapAndMakeNoRow) {
    const std::vector<SettingLayoutRow> rows = {{SettingClickType::SwitchButton, 150},
                                                {SettingClickType::SeperateLine, 0},
                                                {SettingClickType::SeperateLine, 0},
                                                {SettingClickType::Button, 150}};
    const SettingLayout layout = LayOutSettings(rows, 300, 220, 5000, 50);
    ASSERT_EQ(layout.items.size(), 2u);
    EXPECT_EQ(layout.items[0].y, -300);
    EXPECT_EQ(layout.items[1].y, -300 - 150 - 100) << "two separators give 100 units";
    EXPECT_TRUE(layout.items[0].upLine);
    EXPECT_TRUE(layout.items[0].downLine);
    EXPECT_TRUE(layout.items[1].upLine);
    EXPECT_TRUE(layout.items[1].downLine) << "the last row closes its group";
}

// Three rows need 300 + 450 + 220 = 970 units, less than the visible 1500, so the block sits at
// -1280 and the content is 1500 high. Ten rows end at 1800, so the block follows at -1800 and the
// content grows to 2020.
TEST_F(Settings, TheInfoBlockIsPinnedUnderShortTablesAndFollowsLongOnes) {
    std::vector<SettingLayoutRow> rows(3, {SettingClickType::SwitchButton, 150});
    SettingLayout shortTable = LayOutSettings(rows, 300, 220, 1500, 50);
    EXPECT_EQ(shortTable.infoY, -(1500 - 220)) << "at the bottom of the visible area";
    EXPECT_EQ(shortTable.contentHeight, 1500);

    rows.assign(10, {SettingClickType::SwitchButton, 150});
    SettingLayout longTable = LayOutSettings(rows, 300, 220, 1500, 50);
    EXPECT_EQ(longTable.infoY, -300 - 1500) << "right after the last row";
    EXPECT_EQ(longTable.contentHeight, 300 + 1500 + 220);
}

TEST_F(Settings, TheMusicSwitchMutesAndUnmutesAtOnce) {
    std::vector<bool> mutes;
    DataManager::MuteSound = [&](bool mute) { mutes.push_back(mute); };
    USettingItem* music = Row(SettingClickType::SwitchButton, CWSaveKey::Key_Music);
    ASSERT_TRUE(music->SwitchButton);
    music->OnClickSwitchButton(false);
    music->OnClickSwitchButton(true);
    // Switching off mutes and switching on unmutes, so the recorded values are the inverse of the
    // clicks. The exact list also shows that building the row did not call the hook.
    EXPECT_EQ(mutes, (std::vector<bool>{true, false}));
    EXPECT_TRUE(DataManager::GetGameData(CWSaveKey::Key_Music));
    EXPECT_FALSE(DataManager::GetMusic());
}

TEST_F(Settings, ASwitchShowsTheStoredFlagAndAnUnknownKeyStoresNothing) {
    // The flag is stored before the row is built, because the row takes its state from the stored
    // value when it is shown.
    DataManager::SetGameData(CWSaveKey::Key_Vibrate, true);
    USettingItem* vibrate =
        Row(SettingClickType::SwitchButton, CWSaveKey::Key_Vibrate, "TipAutoColor");
    ASSERT_TRUE(vibrate->SwitchButton);
    EXPECT_TRUE(vibrate->SwitchButton->GetStatus());
    ASSERT_TRUE(vibrate->BtnTips->activeSelf());
    vibrate->OnClickTips();
    EXPECT_EQ(tips, std::vector<TipType>{TipType::TipAutoColor});

    // The click asks for true, yet reading the key back gives false, so a row with a mistyped key
    // leaves the player data alone.
    USettingItem* other = Row(SettingClickType::SwitchButton, "Sparkles");
    other->OnClickSwitchButton(true);
    EXPECT_FALSE(DataManager::GetGameData("Sparkles"));
    EXPECT_FALSE(Row(SettingClickType::Button, "Store")->BtnTips->activeSelf());
}

// The file address and the empty one must not reach the hook at all, as the list holds the https
// address alone.
TEST_F(Settings, WebRowsOpenWebAddressesOnly) {
    Row(SettingClickType::URL, "https://example.org/privacy")->OnClickURl();
    Row(SettingClickType::URL, "file:///etc/passwd")->OnClickURl();
    Row(SettingClickType::URL, "")->OnClickURl();
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/privacy"});
}

TEST_F(Settings, ChoosingAPatternMovesTheMarkInEveryCell) {
    AccountHooks::ListMsk = [] {
        return std::vector<MskSetting>{{nullptr, 0}, {nullptr, 1}, {nullptr, 2}};
    };
    DataManager::SetMskID(0);
    UGameSetting* panel = UGameSetting::Build(canvas);
    panel->OnClickShow();
    h.Step();
    ASSERT_EQ(panel->ListMskSetting.size(), 3u);
    // Reads the marks afresh on each call, so the same cells can be compared before and after the
    // click. Checking all three shows that the old cell loses its mark as well as the new one
    // gaining it.
    auto marks = [&] {
        std::vector<bool> on;
        for (auto& cell : panel->ListMskSetting) on.push_back(cell->Nike->activeSelf());
        return on;
    };
    EXPECT_EQ(marks(), (std::vector<bool>{true, false, false}));
    panel->ListMskSetting[2]->OnClickMsk();
    EXPECT_EQ(DataManager::GetMskID(), 2);
    EXPECT_EQ(marks(), (std::vector<bool>{false, false, true}));
}

}  // namespace
