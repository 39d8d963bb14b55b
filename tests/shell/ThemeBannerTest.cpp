// A theme banner of the home's carousel carries the list's theme card, and tapping the banner
// opens the theme page out of that card.
#include <gtest/gtest.h>

#include "screens/home/banner/BannerItem.h"
#include "screens/home/theme/OneThemePanel.h"
#include "screens/home/theme/ThemeItem.h"
#include "tests/shell/UIRootFixture.h"

namespace {

// The tap switches the banner's card on at once, but the page comes some frames later, so it is
// waited for. The page then has to refer to that very card and to the banner as the place of the
// click.
TEST(ThemeBanner, TheBannerCarriesTheThemeCardAndATapOpensTheThemePage) {
    shell_test::UIRoot root;
    root.config->JumpGuidePanel = true;
    UIManager* ui = root.ui;
    ui->ShowCoverPanel();
    root.harness.Step(5);

    BannerItem* banner = nullptr;
    // The first theme banner is enough; the other kinds carry no card of interest here.
    for (BannerItem* b : ui->uCoverPanel->gameObject()->GetComponentsInChildren<BannerItem>(true))
        if (b->_data.bannerType == TopBannerType::Theme) {
            banner = b;
            break;
        }
    ASSERT_TRUE(banner) << "the built-in banner table has theme banners";
    engine::GameObject* card = banner->ScriptThemeItem.Get();
    ASSERT_TRUE(card);
    auto* item = card->GetComponent<ThemeItem>();
    ASSERT_TRUE(item) << "a real theme card, not a plain one";
    ASSERT_TRUE(item->Data);
    // For a theme banner ImageUrl holds the theme's id, and the card's data has to match it.
    EXPECT_EQ(item->Data->ID, banner->_data.ImageUrl);
    EXPECT_EQ(item->EnumClickFrom, ThemeItemClickFrom::TopBanner);
    EXPECT_FALSE(card->activeSelf()) << "kept off until the banner is tapped";

    banner->OnClick();
    EXPECT_TRUE(card->activeSelf());
    ASSERT_TRUE(root.harness.StepUntil([&] { return ui->UOneThemePanel.Get() != nullptr; }, 120))
        << "the theme page opens";
    OneThemePanel* page = ui->UOneThemePanel.Get();
    EXPECT_EQ(page->SrcThemeItem.Get(), item) << "it grows out of the banner's card";
    EXPECT_EQ(page->themeItemClickFrom, ThemeItemClickFrom::TopBanner);
}

}  // namespace
