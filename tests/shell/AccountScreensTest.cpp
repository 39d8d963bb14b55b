/*
 * Presses the buttons of the home and painting screens in a complete UI root and checks which
 * pages, tips and marks become active. Each test builds its own root through Home, shows the home
 * screen when it needs it and steps the harness so that presses and animations take effect. The
 * mask list, the URL hook and the settings configuration are static and outlive a test, so the
 * tests reset the first two and load the third just once.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "screens/account/SettingManager.h"
#include "screens/account/UAchievementPanel.h"
#include "screens/account/UGameSetting.h"
#include "screens/account/USettingPanel.h"
#include "screens/home/CoverPanel.h"
#include "screens/painting/GamePanel.h"
#include "screens/painting/PaintingPrefab.h"
#include "services/IRate.h"
#include "shell/AccountScreens.h"
#include "shell/LoadManager.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;

namespace {

// The member order matters: ui is read from root, and home from ui, while the members are being
// initialised from top to bottom. Moving one up would read a pointer that is not set yet.
struct Home {
    shell_test::UIRoot root;
    UIManager* ui = root.ui;
    GameObject* home = ui->uCoverPanel->gameObject();
    Home() {
        Log::SetEcho(false);
        DataManager::SetGuide(100);
        // The list is static, so it is filled by the first test that needs it and left alone after
        // that.
        if (SettingManager::ListData.empty()) SettingManager::LoadSettingConfigure();
    }
    void Show() {
        ui->ShowCoverPanel();
        root.harness.StepSeconds(0.5);
    }
    // The assertion leaves only this helper when the object is missing, and the calling test goes
    // on. Pressing goes straight to the Button component, without testing whether the object is
    // visible.
    void Press(GameObject* o) {
        ASSERT_NE(o, nullptr);
        o->GetComponent<Button>()->Press();
        root.harness.Step();
    }
    // The shown tip's type, if a tip shows.
    std::optional<TipType> Tip() {
        // No panel, a hidden panel and a panel without a shown frame all count as no tip, so
        // callers need just one comparison.
        TipPanel* tip = ui->UTipPanel.Get();
        if (!tip || !tip->gameObject()->activeInHierarchy() || !tip->ShownFrame())
            return std::nullopt;
        return tip->ShownFrame()->tip;
    }
};

TEST(AccountScreens, TheSettingsTabShowsTheSettingsPageAndTheCollectionOpensAchievements) {
    Home h;
    h.Show();
    // The argument true includes inactive objects, which is needed because the page is hidden
    // until its tab is pressed.
    USettingPanel* settings = h.home->GetComponentInChildren<USettingPanel>(true);
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->gameObject()->activeInHierarchy());
    GameObject* tab = h.ui->uCoverPanel->BtnSetting->gameObject();
    EXPECT_TRUE(tab->activeInHierarchy());
    EXPECT_EQ(tab->Parent(), h.home->Find("BottomImage"));
    h.Press(tab);
    EXPECT_TRUE(settings->gameObject()->activeInHierarchy());
    EXPECT_FALSE(settings->ListItem.empty()) << "its rows are built when it first shows";

    // The collection tab, then its achievements button.
    h.Press(h.ui->uCoverPanel->BtnCollect->gameObject());
    EXPECT_FALSE(settings->gameObject()->activeInHierarchy());
    h.Press(h.home->Find("CollectRoot/TopFrame/TopAnimation/BtnAchievement"));
    h.root.harness.StepSeconds(1);
    UAchievementPanel* page =
        h.ui->Parent_AchievementPanel->GetComponentInChildren<UAchievementPanel>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->gameObject()->activeInHierarchy());
    // The raw pointer would dangle once the page is destroyed. The Ref turns false instead, so the
    // test can see that closing removes the page and does not merely hide it.
    Ref<UAchievementPanel> ref(page);
    page->OnClickClosed();
    h.root.harness.StepSeconds(1);
    EXPECT_FALSE(ref);
}

TEST(AccountScreens, TheRankBannerOpensTheStorePage) {
    Home h;
    std::vector<std::string> opened;
    // The hook records the address instead of opening it. It captures a local vector by reference,
    // so it is cleared before the test returns.
    IRate::OpenURL = [&](const std::string& url) {
        opened.push_back(url);
        return true;
    };
    IRate::SharedInstance()->StoreURL = "https://store.example/tessera";
    TopBannerData banner;
    banner.bannerType = TopBannerType::Rank;
    h.ui->uCoverPanel->doBannerClick(banner, nullptr);
    IRate::OpenURL = nullptr;
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/tessera"});
}

TEST(AccountScreens, AFailedSilentSignInShowsItsTipOnceTheHomeScreenIsUp) {
    Home h;
    // During start-up, under the logo screen: it waits for the home screen.
    ShowSilentSignInFailedTip();
    // One frame is enough for a tip to show on a home screen that is up, as the end of the test
    // relies on, so finding none here means that it was held back.
    h.root.harness.Step();
    EXPECT_EQ(h.Tip(), std::nullopt);
    h.Show();
    EXPECT_EQ(h.Tip(), TipType::SignInSilentFailed);
    // Follows this one panel, so the check after 3 s proves that it is really gone and not just
    // hidden.
    Ref<TipPanel> first(h.ui->UTipPanel.Get());
    h.root.harness.StepSeconds(3);
    EXPECT_FALSE(first) << "a notice that goes by itself";

    // Shown once: the home screen showing again brings no second tip, a later failure shows
    // at once.
    h.ui->uCoverPanel->gameObject()->SetActive(false);
    // The home screen was switched off first, so this counts as a new showing and would bring the
    // tip back if the waiting mark were still set.
    h.Show();
    EXPECT_EQ(h.Tip(), std::nullopt);
    ShowSilentSignInFailedTip();
    h.root.harness.Step();
    EXPECT_EQ(h.Tip(), TipType::SignInSilentFailed);
}

TEST(AccountScreens, ThePaintingHudOpensItsSettingsAndAPatternMovesTheMark) {
    Home h;
    // Two masks without textures are enough, since the test looks only at their ids and at the
    // mark on each cell.
    LoadManager::ListMsk = {{nullptr, 1}, {nullptr, 2}};
    DataManager::SetMskID(1);
    GameObject* game =
        Templates::Get().Instantiate(kGameManagerPrefab, h.ui->Mapping_UICanvas.Get());
    h.root.harness.Step();
    GamePanel* hud = game->GetComponentInChildren<GamePanel>();
    ASSERT_NE(hud, nullptr);
    auto* settings = hud->SettingPanel->GetComponent<UGameSetting>();
    ASSERT_NE(settings, nullptr);
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    h.Press(hud->gameObject()->Find("Target/BtnSetting"));
    ASSERT_TRUE(settings->gameObject()->activeInHierarchy());
    // Later siblings are drawn on top, so the settings panel has to be the last child.
    EXPECT_EQ(settings->gameObject()->SiblingIndex(), hud->gameObject()->ChildCount() - 1)
        << "over the rest of the HUD";
    ASSERT_EQ(settings->ListMskSetting.size(), 2u);
    // Reads the cells anew at each call, so the same lambda serves before and after the press:
    // {true, false} for mask 1, then {false, true} for mask 2.
    auto marked = [&] {
        std::vector<bool> r;
        for (auto& cell : settings->ListMskSetting) r.push_back(cell->Nike->activeSelf());
        return r;
    };
    EXPECT_EQ(marked(), (std::vector<bool>{true, false}));
    h.Press(settings->ListMskSetting[1]->gameObject());
    EXPECT_EQ(DataManager::GetMskID(), 2);
    EXPECT_EQ(marked(), (std::vector<bool>{false, true}));
    // A tap beside the card closes it.
    h.Press(settings->gameObject());
    EXPECT_FALSE(settings->gameObject()->activeSelf());
    // The list is static, so it is emptied for whatever test runs next.
    LoadManager::ListMsk.clear();
}

}  // namespace
