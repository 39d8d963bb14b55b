// Headless full-size frames of the daily gift on both tracks, as the day's first home start
// opens it, and of the home carousel behind it, in English and in Chinese. The PNGs go to
// $TESSERA_SCREENSHOT_DIR (else a folder in the system temp folder).
#include <gtest/gtest.h>

#include "data/DailyManager.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/text/TextSystem.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "screens/home/banner/BannerItem.h"
#include "screens/home/gift/UDailyGiftPanel.h"
#include "screens/painting/TipPanel.h"
#include "screens/painting/TipsHolidayPurchased.h"
#include "tests/app/NoUpdateNotes.h"
#include "tests/engine/render/RenderFixture.h"
#include "tests/shell/ScreenshotFiles.h"
#include "tests/shell/ShotRoot.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;

namespace {

// The one flat colour of every banner picture, so counting pixels close to it in the frame
// measures how much of the carousel was drawn.
const Color32 kBannerColour{40, 150, 220, 255};

struct GiftShots : ::testing::Test, shell_test::ShotRoot {
    NoUpdateNotes notes;

    void SetUp() override {
        ASSERT_TRUE(Start("gift"));
        GameObject::Create("DailyManager")->AddComponent<DailyManager>();
        Log::SetEcho(false);
        // The packaged banner pictures, flat colours here.
        auto texture = Texture2D::Create(4, 4, TextureFormat::RGBA32, "banner");
        // Sixteen entries fill the 4 by 4 texture exactly.
        texture->SetPixels32(std::vector<Color32>(16, kBannerColour));
        texture->Apply();
        auto sprite = Sprite::Create("banner", texture, {0, 0, 4, 4}, {2, 2});
        // Answers the same sprite for whatever name is asked, so the image name of the entry below
        // needs no real file. The lambda holds its own reference to the sprite, which keeps it
        // alive after SetUp returns.
        BannerItem::GetLocalSprite = [sprite](const std::string&) { return sprite; };
        TopBannerData entry;
        entry.bannerType = TopBannerType::New;
        entry.Location = GraphLocation::Local;
        entry.ImageUrl = "summer";
        DataManager::TData = std::make_shared<TopBanner>();
        DataManager::TData->ListTopBanner = {entry};
        // Set before the first step so that the scene goes to the home screen and not to the
        // tutorial.
        root->config->JumpGuidePanel = true;
        root->harness.StepSeconds(4.5);  // past the logo and its fade, onto the home screen
    }
    void TearDown() override {
        // The hook is static, so it is cleared here to keep the test sprite out of later tests.
        BannerItem::GetLocalSprite = nullptr;
        root.reset();
        LocalizationManager::Reset();
    }
    std::shared_ptr<Texture2D> Shot(const std::string& name) {
        root->harness.Step();
        return shell_test::SaveShot(*renderer, name);
    }
    // Searches the parent's children afresh on each call and answers null when the parent is
    // missing or holds no gift panel. The tests use it to tell whether the gift is open, so a
    // pointer from before a close should not be kept.
    UDailyGiftPanel* Gift() const {
        GameObject* parent = root->ui->Parent_DailyGiftPanel.Get();
        for (int i = 0; parent && i < parent->ChildCount(); ++i)
            if (auto* panel = parent->Child(i)->GetComponent<UDailyGiftPanel>()) return panel;
        return nullptr;
    }
    // Counts samples near a colour between two rows, with rows numbered from the bottom of the
    // screen. Every fourth pixel is read in both directions, so 5000 hits stand for about 80,000
    // pixels. The channel differences are added up and must stay below 24: being off by 5 in each
    // channel gives 15 and counts, while 8 in each gives 24 and does not.
    static int Near(const Texture2D& t, Color32 want, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; y += 4)
            for (int x = 0; x < kW; x += 4) {
                Color32 c = t.GetPixel32(x, y);
                n += std::abs(c.r - want.r) + std::abs(c.g - want.g) + std::abs(c.b - want.b) < 24;
            }
        return n;
    }
};

TEST_F(GiftShots, BothTracksAndTheCarouselInBothLanguages) {
    ASSERT_TRUE(Gift()) << "the day's first home start opens the gift";
    for (auto [language, tag] : {std::pair{"English", "en"}, {"Chinese (Simplified)", "zh"}}) {
        SCOPED_TRACE(tag);
        LocalizationManager::SetCurrentLanguage(language);
        // The first pass finds the gift that the home start opened. That pass closes it, so the
        // second has to open it by hand.
        if (!Gift()) root->ui->ShowDailyGiftPanel();
        root->harness.StepSeconds(0.3);
        UDailyGiftPanel* panel = Gift();
        ASSERT_TRUE(panel);
        auto ordinary = Shot(std::string("gift-ordinary-") + tag);
        ASSERT_TRUE(ordinary);
        const auto colour = panel->GetColorConfigure(DailyGiftType::Ordinary);
        ASSERT_TRUE(colour);
        EXPECT_GT(Near(*ordinary, Color32(colour->DownColor), 0, kH), 5000) << "the track's frames";
        // The label is compared as text as well, since the colour count would pass in either
        // language.
        EXPECT_EQ(panel->ListReward_Ordinary.front()->Text_Day->text(),
                  std::string(tag) == "en" ? "Day 1" : "第1天");

        panel->SwitchButton->SetStatus(true, false);
        root->harness.StepSeconds(0.3);
        auto premium = Shot(std::string("gift-premium-") + tag);
        ASSERT_TRUE(premium);
        const auto other = panel->GetColorConfigure(DailyGiftType::Premuim);
        EXPECT_GT(Near(*premium, Color32(other->DownColor), 0, kH), 5000);

        panel->OnClickClosed();
        // The closing needs time to play out. The gift must be gone before the next frame is
        // taken, or it would cover the banners being counted.
        root->harness.StepSeconds(1.5);
        ASSERT_FALSE(Gift());
        auto home = Shot(std::string("carousel-") + tag);
        ASSERT_TRUE(home);
        // The middle page and its neighbours' edges, in the top part of the screen.
        EXPECT_GT(Near(*home, kBannerColour, kH - 700, kH), 5000) << "the banner pages";
    }
}

TEST_F(GiftShots, AClaimThroughTheRewardTipCreditsTheTokensAndRecordsTheDay) {
    UDailyGiftPanel* panel = Gift();
    ASSERT_TRUE(panel);
    // Read before the claim, so the check for 10 more tokens does not depend on the balance the
    // scene starts with.
    const int before = DataManager::GetToken();
    // Claiming takes two steps: this click brings up the reward tip, and the tip's own button then
    // collects. The 4 s after that leave time for the rewards to arrive before the balance is
    // read.
    panel->TodayReward->OnClickGetGift();
    root->harness.StepSeconds(0.5);
    TipPanel* tip = root->ui->UTipPanel.Get();
    ASSERT_TRUE(tip && tip->UManyRewards);
    tip->UManyRewards->OnClickGetRewards();
    root->harness.StepSeconds(4);
    EXPECT_EQ(DataManager::GetToken(), before + 10);
    EXPECT_EQ(DataManager::DailyGiftCount(DailyGiftType::Ordinary), 1);
    EXPECT_TRUE(panel->TomorrowTips->activeSelf());
}

}  // namespace
