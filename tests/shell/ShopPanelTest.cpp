// The shop page in the main canvas: opening at a section, buying packs through the reward
// tip, and the home's token counter.
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Templates.h"
#include "screens/home/shop/ShopTemplate.h"
#include "screens/home/shop/UShopToolItem.h"
#include "screens/painting/TipPanel.h"
#include "services/CWAdsMediation.h"
#include "services/TKAnalytics.h"
#include "tests/shell/UIRootFixture.h"

using namespace engine;

namespace {

// Drives the shop page under the UI root: opening it, scrolling to a section, buying and closing.
// The fixture reaches the home screen first; tests then open the page with Open or through the
// token counter and step the clock until the panel exists. A purchase runs from a test-made pack
// row to a token charge and a tip, and the tools are credited only when that tip ends or cannot be
// made. Balances live in DataManager's static state, so tests set the tokens and compare tool
// counts with a number read beforehand.
class Shop : public ::testing::Test {
  public:
    Shop() : root(0.01) {
        Log::SetEcho(false);
        // One test counts ToolBuy_ lines in the log, so analytics runs here with its debug log on.
        GameObject::Create("TKAnalytics")->AddComponent<TKAnalytics>()->DebugLog = true;
        root.config->JumpGuidePanel = true;
        root.harness.StepSeconds(4.5);  // onto the home screen
        DataManager::SetToken(0);
    }
    // The panel may appear frames after the request, so this waits up to 100 steps. It returns
    // null if nothing came, and callers assert on that.
    UShopPanel* Open(ShopTag tag, float t) {
        root.ui->ShowShopWithTag(tag, t);
        root.harness.StepUntil([&] { return root.ui->ShopPanel_NewVersion.Get() != nullptr; }, 100);
        return root.ui->ShopPanel_NewVersion.Get();
    }
    // 0 is the top of the list and the value grows towards the lower sections, so scrolling up
    // makes it smaller.
    static float ListY(UShopPanel* shop) {
        return RectOf(shop->VerticalLayout.Get())->anchoredPosition().y;
    }
    // The expected offset comes from ShopScrollTarget, fed with the title's laid-out position and
    // height. A tag without a title gives 0, the same as the top.
    static float TargetOf(UShopPanel* shop, ShopTag tag) {
        for (auto& title : shop->ListShopTitle)
            if (title.Tag == tag)
                return ShopScrollTarget(title.Title->anchoredPosition().y,
                                        title.Title->rect().height,
                                        shop->VerticalLayout->spacing());
        return 0;
    }
    // A pack row made for the test, inside the open shop page.
    UShopToolItem* Pack(UShopPanel* shop, int price, std::vector<HolidayItems> items) {
        GameObject* row = CreateUIObject("TestPack", shop->VerticalLayout->gameObject());
        auto* item = row->AddComponent<UShopToolItem>();
        item->Price = price;
        item->ListItems = std::move(items);
        return item;
    }
    static Button* ButtonAt(GameObject* root, const std::string& path) {
        GameObject* o = root ? root->Find(path) : nullptr;
        return o ? o->GetComponent<Button>() : nullptr;
    }
    // Waits for the reward tip the buy asked for.
    TipPanel* Tip() {
        root.harness.StepUntil([&] { return root.ui->UTipPanel.Get() != nullptr; }, 100);
        return root.ui->UTipPanel.Get();
    }

    shell_test::UIRoot root;
};

TEST_F(Shop, ASectionIsReachedFromWhereTheListIsOrFromTheTopWhenItWasClosed) {
    UShopPanel* shop = Open(ShopTag::Brush, 0);
    ASSERT_NE(shop, nullptr);
    const float brush = TargetOf(shop, ShopTag::Brush), hint = TargetOf(shop, ShopTag::Hint);
    ASSERT_GT(brush, hint);
    EXPECT_FLOAT_EQ(ListY(shop), brush) << "t = 0 jumps";
    // The Gift target also equals top padding minus one spacing, which checks ShopScrollTarget
    // against the layout's own figures rather than against itself.
    EXPECT_FLOAT_EQ(TargetOf(shop, ShopTag::Gift),
                    -shop->VerticalLayout->spacing() + shop->VerticalLayout->padding().top);

    // Open: from the Brush section up to Hint, passing through the rows between.
    shop->GotoTag(ShopTag::Hint, 0.75f);
    // The stops bracket the 0.75 s scroll: 0.2 s falls inside it, and 0.2 + 0.6 = 0.8 s just after
    // it.
    root.harness.StepSeconds(0.2);
    EXPECT_LT(ListY(shop), brush);
    EXPECT_GT(ListY(shop), hint) << "scrolling up from where it was";
    root.harness.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(ListY(shop), hint);

    // Hidden: from the top down to Hint.
    shop->gameObject()->SetActive(false);
    shop->GotoTag(ShopTag::Hint, 0.75f);
    // Before hiding, the list stood exactly at hint, so a value below it can only come from a
    // fresh start at the top.
    root.harness.StepSeconds(0.05);
    EXPECT_GE(ListY(shop), 0);
    EXPECT_LT(ListY(shop), hint) << "started again from the top";
    root.harness.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(ListY(shop), hint);

    // No section of the tag: the list stays.
    shop->GotoTag(ShopTag::Diamond, 0.5f);
    root.harness.StepSeconds(0.6);
    EXPECT_FLOAT_EQ(ListY(shop), hint);

    // The last section can reach the top of the view.
    shop->GotoTag(ShopTag::Brush, 0);
    // The position is read after a full second, so that a list pulled back from beyond its end
    // would show.
    root.harness.StepSeconds(1.0);
    EXPECT_NEAR(ListY(shop), brush, 1.0f) << "the bottom margin leaves room for it";
}

TEST_F(Shop, APackIsBoughtWithEnoughTokensAndRefusedWithOneTooFew) {
    UShopPanel* shop = Open(ShopTag::Gift, 0);
    ASSERT_NE(shop, nullptr);
    UShopToolItem* pack = Pack(shop, 100, {{Enum_HolidayItemsType::Hint, 3}});
    // Read once before both cases: 100 tokens buy the pack and 99 do not, so the total may rise by
    // 3 only once.
    const int hints = DataManager::GetToolCount(ToolType::Hint);
    struct Case {
        int tokens;
        int left;
        TipType tip;
    } cases[] = {{100, 0, TipType::ManyReward}, {99, 99, TipType::NonEnoughDiamond}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tokens);
        DataManager::SetToken(c.tokens);
        pack->OnClickBuy();
        EXPECT_EQ(DataManager::GetToken(), c.left);
        TipPanel* tip = Tip();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->Tip, c.tip);
        tip->OnClickClosed();
        root.harness.StepSeconds(3);
    }
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Hint), hints + 3) << "the one bought pack";
}

// Each way of ending the tip must credit 3 hints and 2 brushes exactly once and clear the pending
// state that blocks another buy.
TEST_F(Shop, ATwoKindPackIsCreditedOnceWhicheverWayItsTipGoes) {
    const std::vector<HolidayItems> items = {{Enum_HolidayItemsType::Hint, 3},
                                             {Enum_HolidayItemsType::Brush, 2}};
    struct Case {
        const char* what;
        std::function<void(Shop&, TipPanel*)> act;
    };
    const std::vector<Case> cases = {
        {"collect",
         [](Shop&, TipPanel* tip) {
             ButtonAt(tip->gameObject(), "ManyReward/CommonRewardRoot/BtnGet")->Press();
         }},
        {"close",
         [](Shop&, TipPanel* tip) { ButtonAt(tip->gameObject(), "ManyReward/BtnClose")->Press(); }},
        {"auto-removal",
         [](Shop& t, TipPanel* tip) {
             for (auto& frame : tip->ListTips) frame.AutoRemove = true;
             // The tip is shown again with an empty item list, yet the pack's tools still have to
             // arrive, so the credit cannot depend on what the tip displays.
             tip->ShowTip(TipType::ManyReward, {{"ManyReward", std::vector<HolidayItems>{}}});
             t.root.harness.StepSeconds(2.5);
         }},
        {"the panel goes", [](Shop&, TipPanel* tip) { Destroy(tip->gameObject()); }},
    };
    UShopPanel* shop = Open(ShopTag::Gift, 0);
    ASSERT_NE(shop, nullptr);
    UShopToolItem* pack = Pack(shop, 50, items);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew in each pass, so the event counts below start from zero.
        LogCapture log;
        // 120 would pay for two packs at 50, so ending at 70 rather than 20 shows the second tap
        // was turned away by the pending purchase, not by a lack of tokens.
        DataManager::SetToken(120);
        const int hints = DataManager::GetToolCount(ToolType::Hint);
        const int brushes = DataManager::GetToolCount(ToolType::Brush);
        pack->OnClickBuy();
        pack->OnClickBuy();  // a double tap
        TipPanel* tip = Tip();
        ASSERT_NE(tip, nullptr);
        root.harness.StepSeconds(0.3);
        EXPECT_EQ(DataManager::GetToken(), 70) << "charged once";
        EXPECT_EQ(log.Count("ToolBuy_Hint_3"), 1);
        EXPECT_EQ(log.Count("ToolBuy_Brush_2"), 1);
        EXPECT_EQ(DataManager::GetToolCount(ToolType::Hint), hints) << "not before the tip";
        c.act(*this, tip);
        root.harness.StepSeconds(3.5);
        EXPECT_EQ(DataManager::GetToolCount(ToolType::Hint), hints + 3);
        EXPECT_EQ(DataManager::GetToolCount(ToolType::Brush), brushes + 2);
        EXPECT_FALSE(pack->Pending()) << "the next buy is open again";
    }
}

TEST_F(Shop, APackWhoseTipCannotBeMadeIsStillCredited) {
    // Set before the purchase, so the tip's prefab never loads. The 30 tokens are spent all the
    // same, so the 4 droppers must be credited without any tip to end.
    root.source->modes["Prefabs/UI/Panel/TipPanel"] = shell_test::ScriptedSource::Mode::Nothing;
    UShopPanel* shop = Open(ShopTag::Gift, 0);
    ASSERT_NE(shop, nullptr);
    UShopToolItem* pack = Pack(shop, 30, {{Enum_HolidayItemsType::Dropper, 4}});
    DataManager::SetToken(30);
    const int droppers = DataManager::GetToolCount(ToolType::Dropper);
    pack->OnClickBuy();
    root.harness.StepSeconds(1);
    EXPECT_EQ(DataManager::GetToken(), 0);
    EXPECT_EQ(DataManager::GetToolCount(ToolType::Dropper), droppers + 4);
    EXPECT_FALSE(pack->Pending());
}

TEST_F(Shop, TheRowsNameTheirToolAndCountAndThePageClosesForGood) {
    UShopPanel* shop = Open(ShopTag::Gift, 0);
    ASSERT_NE(shop, nullptr);
    root.harness.Step();
    std::vector<std::string> labels;
    for (auto* item : shop->gameObject()->GetComponentsInChildren<UShopToolItem>())
        if (item->Text_Value) labels.push_back(item->Text_Value->text());
    ASSERT_FALSE(labels.empty());
    EXPECT_EQ(labels.front(), "Hint X3");
    // Line breaks and tabs are dropped without a space in their place, joining Area and fill.
    EXPECT_EQ(ShopPackLabel("Area\r\n\tfill", 10), "Areafill X10");
    GameObject* close = shop->gameObject()->Find("TopFrame/TitleRow/BtnClosed");
    ASSERT_NE(close, nullptr);
    close->GetComponent<Button>()->Press();
    root.harness.Step(2);
    EXPECT_FALSE(root.ui->ShopPanel_NewVersion) << "destroyed, and forgotten by the UI root";
}

// A banner network that only records whether it shows.
class Banner : public CWAdsBase {
  public:
    bool shown = false;
    void ShowBanner() override { shown = true; }
    void HideBanner() override { shown = false; }
    bool IsBannerReady() override { return true; }
};

TEST_F(Shop, TheBannerIsHiddenWhileTheShopShowsAndOnlyAShownOneComesBack) {
    DataManager::SetGuide(100);
    auto* object = GameObject::Create("Ads");
    auto* ads = object->AddComponent<CWAdsMediation>();
    auto* banner = object->AddComponent<Banner>();
    // This banner is the mediation's whole list and reports itself ready, so no other can be
    // shown.
    ads->ListBanner = {banner};
    for (bool before : {true, false}) {
        SCOPED_TRACE(before);
        before ? ads->ShowBanner() : ads->HideBanner();
        UShopPanel* shop = Open(ShopTag::Hint, 0);
        ASSERT_NE(shop, nullptr);
        EXPECT_FALSE(ads->IsShowingBanner());
        shop->OnClickClosed();
        // The old panel must be gone before the second pass, or Open's wait would end on it at
        // once.
        root.harness.Step(2);
        EXPECT_EQ(ads->IsShowingBanner(), before);
        EXPECT_EQ(banner->shown, before);
    }
}

// Opened through the button instead of Open, because the button must pass no section: the tag is
// kNoShopSection and the list rests at 0.
TEST_F(Shop, TheHomeTokenCounterOpensTheShopAtTheTop) {
    GameObject* counter = root.ui->uCoverPanel->gameObject()->Find("HomeToken/MoneyFrame");
    ASSERT_NE(counter, nullptr);
    counter->GetComponent<Button>()->Press();
    root.harness.StepUntil([&] { return root.ui->ShopPanel_NewVersion.Get() != nullptr; }, 100);
    UShopPanel* shop = root.ui->ShopPanel_NewVersion.Get();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Tag, kNoShopSection);
    EXPECT_FLOAT_EQ(ListY(shop), 0);
}

}  // namespace
