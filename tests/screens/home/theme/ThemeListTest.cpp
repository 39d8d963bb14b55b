// The theme list page, its cards and the theme buy pop-up on a canvas; covers come from a
// content host on loopback (one of them answers 404).
#include <gtest/gtest.h>

#include "data/DataManager.h"
#include "data/GConfigure.h"
#include "engine/input/InjectedInput.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Templates.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/theme/ThemeBuyPanel.h"
#include "screens/home/theme/ThemeCover.h"
#include "screens/home/theme/ThemeHooks.h"
#include "screens/home/theme/ThemeItem.h"
#include "screens/home/theme/ThemePanel.h"
#include "screens/home/theme/ThemeTemplates.h"
#include "tests/content/ContentTestSupport.h"

using namespace engine;

namespace {

// Picture ids are the theme id plus a number, such as gold_0, and that is how a test marks single
// pictures as done. NameID equals the id, so a card's title term can be compared with it directly.
// The picture count is the second number in a card's progress text, as in 3/10.
ThemeDataPtr Theme(const std::string& id, ThemeCostType cost, int price, int pictures) {
    auto theme = std::make_shared<ThemeData>();
    theme->ID = id;
    theme->NameID = id;
    theme->CostType = cost;
    theme->CostValue = price;
    theme->Location = GraphLocation::Internet;
    for (int i = 0; i < pictures; ++i) {
        auto entry = std::make_shared<CGraphData>();
        entry->GraphID = id + "_" + std::to_string(i);
        theme->ListGraph.push_back({0, entry, id});
    }
    return theme;
}

// Builds the theme page, its cards and the buy pop-up with the outgoing calls replaced by
// recorders, so a test can see which page, shop or notice was asked for. Covers are served for
// free and gold but not for gone, whose request therefore fails.
class ThemeScreens : public ContentClientTest {
  protected:
    void SetUp() override {
        Log::SetEcho(false);
        Screen::Get().SetSize(1080, 1920);
        MakeBundleClient();
        config = GameObject::Create("GConfigure")->AddComponent<GConfigure>();
        canvas = CreateUIObject("Canvas");
        // The raycaster and the event system are what let an injected press find a button under
        // the pointer; without them a tap would reach nothing.
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<GraphicRaycaster>();
        RectOf(canvas)->SetSizeDelta({1080, 1920});
        EventSystem::Get();
        ThemeTemplates::Register();
        ThemeHooks::ShowOneThemePanel = [this](ThemeItem* item, ThemeItemClickFrom) {
            opened.push_back(item->Data->ID);
        };
        ThemeHooks::ShowShopPanel = [this] { ++shops; };
        ThemeHooks::ShowUnlockTip = [this] {
            // The list has already moved to the open themes when the notice shows.
            tipSawList.push_back(page ? Listed() : std::vector<std::string>{});
        };
        ThemeHooks::BottomFrameHeight = [] { return 170.0f; };
        server.Put("/b/Android/free", PreviewBundle());
        server.Put("/b/Android/gold", PreviewBundle({10, 200, 10, 255}));
        DataManager::ThemeManager = std::make_shared<ThemeDataMananger>();
        DataManager::ThemeManager->ListTheme = {Theme("free", ThemeCostType::None, 0, 10),
                                                Theme("gold", ThemeCostType::Token, 300, 3),
                                                Theme("gone", ThemeCostType::Token, 50, 2)};
        h.Step();
    }
    // The hooks are static and some capture this fixture, so they must not outlive it. The cover
    // caches are static as well: a cover left over from one test, loaded or failed, could spare
    // the next one the request it waits for.
    void TearDown() override {
        ThemeHooks::ShowOneThemePanel = nullptr;
        ThemeHooks::ShowShopPanel = nullptr;
        ThemeHooks::ShowUnlockTip = nullptr;
        ThemeHooks::BottomFrameHeight = nullptr;
        TKGameManager::ListGraphTexture2D.clear();
        TKGameManager::ListDownloadingID.clear();
        TKGameManager::ListFailedPreviewID.clear();
        TKGameManager::ListCSptire.clear();
        ContentClientTest::TearDown();
    }
    // Builds the page on the first call and reuses it afterwards, so cards and switch keep their
    // state between calls. The switch is set before Reflash, because its state decides which
    // themes are listed.
    ThemePanel* ShowPage(bool open) {
        if (!page) {
            GameObject* root = ThemeTemplates::BuildThemePanel(canvas);
            page = root->GetComponent<ThemePanel>();
            root->SetActive(true);
        }
        page->SwitchButton->SetStatus(open, true);
        page->Reflash();
        h.Step();
        return page;
    }
    // The page must have been shown before, as its pointer is not checked here.
    std::vector<std::string> Listed() const {
        std::vector<std::string> ids;
        for (auto& theme : page->ListTheme) ids.push_back(theme->ID);
        return ids;
    }
    // The pool also keeps cards that are not in use and may still hold an older theme, so a match
    // has to be active as well. The result is null when no visible card shows the theme.
    ThemeItem* Card(const std::string& id) const {
        for (auto& ref : page->Scroll->ListItemObjectPool)
            if (auto* item = dynamic_cast<ThemeItem*>(ref.Get());
                item && item->gameObject()->activeInHierarchy() && item->Data &&
                item->Data->ID == id)
                return item;
        return nullptr;
    }
    // The text of the cost block a card or the pop-up shows, and its kind.
    static std::string Cost(const std::vector<ThemeItemTypeObject>& blocks, ThemeCostType* kind) {
        // The first visible block wins. If none is visible the text is empty and kind is left as
        // the caller set it; a null kind means the caller does not want it.
        for (auto& block : blocks)
            if (block.TargetObject && block.TargetObject->activeSelf()) {
                if (kind) *kind = block.CostType;
                return block.TextContent->text();
            }
        return "";
    }
    // A fraction of 1 is a finished picture; anything below, such as 0.5, is started but not
    // counted on the card.
    void Done(const std::string& id, float fraction) {
        DataManager::CreateGraphData(id)->CompletePercent = fraction;
    }
    // Replaces the whole purchase record, so an empty list also undoes what an earlier row bought.
    void Bought(std::vector<std::string> ids) { DataManager::gameData->ListThemeBuyRecord = ids; }
    // Press and release go into separate steps, so the event system sees the button go down in one
    // frame and up in the next. One tap therefore takes two steps.
    void Tap(RectTransform* rt) {
        const Vector3 p = rt->position();
        auto& input = Input::Get().UseInjected();
        input.Press({p.x, p.y});
        h.Step();
        input.Release({p.x, p.y});
        h.Step();
    }
    // Returns a Ref because a successful purchase closes the pop-up, and the caller can then test
    // whether it is still there. Half a second passes before the caller gets to tap.
    Ref<ThemeBuyPanel> BuyPopUp(const std::string& id) {
        GameObject* o = Templates::Get().Instantiate(ThemeTemplates::kThemeBuyPanel, canvas);
        auto* panel = o->GetComponent<ThemeBuyPanel>();
        panel->ShowTheme(DataManager::GetThemeData(id));
        h.StepSeconds(0.5);
        return Ref<ThemeBuyPanel>(panel);
    }

    GameObject* canvas = nullptr;
    GConfigure* config = nullptr;
    ThemePanel* page = nullptr;
    std::vector<std::string> opened;
    std::vector<std::vector<std::string>> tipSawList;
    int shops = 0;
};

// The open list holds the themes that can be played, free or bought, and the locked list the rest.
// A locked card shows its price under the Token kind; once bought, the same theme shows its
// progress under None, as gold does with 300 and then 1/3.
TEST_F(ThemeScreens, TheListsShowTheThemesOfTheSwitchStateWithTheirCost) {
    struct Row {
        const char* name;
        std::vector<std::string> table;  // the theme table's ids, in order
        std::vector<std::string> bought;
        bool open;
        std::vector<std::string> listed;
        std::string card, cost;
        ThemeCostType kind;
    };
    const std::vector<Row> rows = {
        {"off, all open", {"free"}, {}, false, {}, "", "", ThemeCostType::None},
        {"on, none open", {"gold", "gone"}, {}, true, {}, "", "", ThemeCostType::None},
        {"3 of 10 done", {"free", "gold"}, {}, true, {"free"}, "free", "3/10", ThemeCostType::None},
        {"locked 300",
         {"free", "gold", "gone"},
         {},
         false,
         {"gold", "gone"},
         "gold",
         "300",
         ThemeCostType::Token},
        {"bought, its count",
         {"gold", "free"},
         {"gold"},
         true,
         {"gold", "free"},
         "gold",
         "1/3",
         ThemeCostType::None},
    };
    // Keeps the full set, because each row clears the live list and fills it again with its own
    // ids.
    const auto all = DataManager::ThemeManager->ListTheme;
    for (int i = 0; i < 3; ++i) Done("free_" + std::to_string(i), 1);
    // Half done, so the free card must still read 3/10 and not 4/10.
    Done("free_3", 0.5f);
    Done("gold_0", 1);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DataManager::ThemeManager->ListTheme.clear();
        // The row's ids drive the outer loop, so the table takes their order: gold before free in
        // the last row, although the full set has free first.
        for (auto& id : row.table)
            for (auto& theme : all)
                if (theme->ID == id) DataManager::ThemeManager->ListTheme.push_back(theme);
        Bought(row.bought);
        ShowPage(row.open);
        EXPECT_EQ(Listed(), row.listed);
        EXPECT_EQ(page->EmptyTips->gameObject()->activeSelf(), row.listed.empty());
        EXPECT_EQ(page->EmptyTips->Term, row.open ? "theme_empty_open" : "theme_empty_locked");
        // The selected state's label is white, the other black.
        EXPECT_EQ(page->TextLock->color(), row.open ? Color(0, 0, 0, 1) : Color::white());
        EXPECT_EQ(page->TextUnLock->color(), row.open ? Color::white() : Color(0, 0, 0, 1));
        // Rows with an empty list have no card to look at.
        if (row.card.empty()) continue;
        ThemeItem* card = Card(row.card);
        ASSERT_TRUE(card);
        ThemeCostType kind{};
        EXPECT_EQ(Cost(card->ListThemeTypeRoot, &kind), row.cost);
        EXPECT_EQ(kind, row.kind);
        EXPECT_EQ(card->Title_Localize->Term, row.card);
    }
}

TEST_F(ThemeScreens, ACardMarksNewThemesRecordsItsBadgeAndFollowsProgress) {
    // A banner card: never the mark, and no badge record.
    GameObject* o = Templates::Get().Instantiate(ThemeTemplates::kThemeItem, canvas);
    auto* banner = o->GetComponent<ThemeItem>();
    // Filling a banner card must leave no record behind, or the list card checked later would no
    // longer count gold as new.
    banner->InitThemeInBanner(DataManager::GetThemeData("gold"));
    EXPECT_FALSE(banner->NewTips->activeSelf());
    EXPECT_FALSE(DataManager::HasThemeNeedRedDot("gold"));
    EXPECT_EQ(banner->EnumClickFrom, ThemeItemClickFrom::TopBanner);

    // Marks the free theme as already shown, so its card comes without the mark while the gold one
    // still has it.
    DataManager::RecordThemeShowNew("free");
    ShowPage(false);
    ThemeItem* gold = Card("gold");
    ASSERT_TRUE(gold);
    EXPECT_TRUE(gold->NewTips->activeSelf()) << "a theme not seen before";
    // Filling the card shows the mark and records the theme in one go. HasThemeNeedRedDot is true
    // once that record exists, not while the mark is still due.
    EXPECT_TRUE(DataManager::HasThemeNeedRedDot("gold")) << "a filled card counts as seen";
    ShowPage(true);
    ThemeItem* card = Card("free");
    ASSERT_TRUE(card);
    EXPECT_FALSE(card->NewTips->activeSelf()) << "shown in an earlier table";
    EXPECT_EQ(Cost(card->ListThemeTypeRoot, nullptr), "0/10");

    Done("free_4", 1);
    // Changing the progress data alone does not redraw a card. The message does, and the card
    // already on screen goes from 0/10 to 1/10 without a page refresh.
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_CompleteThemeGraph);
    EXPECT_EQ(Cost(card->ListThemeTypeRoot, nullptr), "1/10");
}

TEST_F(ThemeScreens, CoversArriveAndACoverThatNeverDoesShowsAPlaceholderAndTakesTheTap) {
    ShowPage(false);
    ThemeItem* gold = Card("gold");
    ThemeItem* gone = Card("gone");
    ASSERT_TRUE(gold && gone);
    // Both outcomes end the waiting, a cover that arrived and one that failed, so this condition
    // is met for both cards.
    ASSERT_TRUE(StepUntil([&] { return !gold->WaitingForCover() && !gone->WaitingForCover(); }));
    EXPECT_TRUE(server.WasAsked("/b/Android/gold"));
    EXPECT_TRUE(server.WasAsked("/b/Android/gone"));
    ASSERT_TRUE(gold->ThemeImage->sprite());
    EXPECT_EQ(gold->ThemeImage->color(), Color::white());
    EXPECT_FALSE(gold->flag_CoverFailed);
    EXPECT_FALSE(gold->wait->activeSelf()) << "the spinner stops";

    EXPECT_TRUE(gone->flag_CoverFailed);
    EXPECT_FALSE(gone->ThemeImage->sprite());
    // A failed cover leaves no sprite, only the placeholder colour, whereas a loaded one is drawn
    // in white so that the picture keeps its own colours.
    EXPECT_EQ(gone->ThemeImage->color(), theme_cover::kPlaceholder);
    EXPECT_FALSE(gone->wait->activeSelf()) << "no spinner turning for ever";
    // The missing cover must not block the card: the click still passes on its theme.
    gone->OnClickTheme();
    EXPECT_EQ(opened, std::vector<std::string>{"gone"});
}

// Gold costs 300. With exactly 300 the balance drops to 0; with 299 nothing is charged, the shop
// opens and the pop-up stays. flag_Diamond unlocks without a charge, and 700 with two taps ends at
// 400 because the second tap is ignored. The free theme has no token price, so its button does
// nothing.
TEST_F(ThemeScreens, BuyingATheme) {
    struct Row {
        const char* name;
        std::string theme;
        int tokens;
        bool freeThemes;  // GConfigure.flag_Diamond
        int presses;
        int tokensAfter;
        bool unlocked;
        int shopsOpened;
        bool popUpStays;
    };
    const std::vector<Row> rows = {
        {"300 buy the 300 theme", "gold", 300, false, 1, 0, true, 0, false},
        {"299 open the shop", "gold", 299, false, 1, 299, false, 1, true},
        {"flag_Diamond at 0", "gold", 0, true, 1, 0, true, 0, false},
        {"double tap, one charge", "gold", 700, false, 2, 400, true, 0, false},
        {"non-Token, nothing", "free", 300, false, 1, 300, false, 0, true},
    };
    EXPECT_FALSE(config->flag_Diamond) << "off unless the config sets it";
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from no purchases and its own balance, as the rows share one fixture.
        Bought({});
        DataManager::SetToken(row.tokens);
        config->flag_Diamond = row.freeThemes;
        shops = 0;
        tipSawList.clear();
        // Puts the switch back to the locked list, since a purchase in the row before has flipped
        // it.
        ShowPage(false);
        Ref<ThemeBuyPanel> popUp = BuyPopUp(row.theme);
        ThemeCostType kind{};
        EXPECT_EQ(Cost(popUp->ListThemeTypeRoot, &kind), row.theme == "gold" ? "300" : "")
            << "the price block of its kind only";
        // Both taps of the double tap go through the pop-up, so it must still exist two steps
        // after the first one; it is gone only after the half second below.
        for (int i = 0; i < row.presses; ++i) Tap(RectOf(popUp->BtnBuy.Get()));
        h.StepSeconds(0.5);
        EXPECT_EQ(DataManager::GetToken(), row.tokensAfter);
        // A free theme counts as unlocked without a purchase, hence the extra condition.
        EXPECT_EQ(DataManager::IsUnLockTheme(row.theme), row.unlocked || row.theme == "free");
        EXPECT_EQ(shops, row.shopsOpened);
        EXPECT_EQ(static_cast<bool>(popUp), row.popUpStays);
        if (row.unlocked) {
            EXPECT_EQ(DataManager::gameData->ListThemeBuyRecord, std::vector<std::string>{"gold"});
            EXPECT_TRUE(page->SwitchButton->GetStatus()) << "the list flips to the open themes";
            ASSERT_EQ(tipSawList.size(), 1u) << "one notice";
            // The hook copied the list at the moment of the notice, so this proves the order:
            // unlock and switch first, notice after. Free stands before gold as in the theme
            // table.
            EXPECT_EQ(tipSawList[0], (std::vector<std::string>{"free", "gold"}));
        } else {
            EXPECT_TRUE(tipSawList.empty());
        }
        // A pop-up that stayed open is removed here, or it would lie on the canvas together with
        // the one of the next row.
        if (popUp) Destroy(popUp->gameObject());
        h.Step();
    }
    config->flag_Diamond = false;
}

TEST_F(ThemeScreens, ABoughtThemeIsNeverChargedOrListedTwice) {
    Bought({"gold"});
    DataManager::SetToken(1000);
    // Unlocking a theme that is already in the record must not add a second entry.
    DataManager::UnlockTheme("gold");
    EXPECT_EQ(DataManager::gameData->ListThemeBuyRecord, std::vector<std::string>{"gold"});
    // A pop-up still open from before the theme was bought elsewhere.
    Ref<ThemeBuyPanel> popUp = BuyPopUp("gold");
    // The buy button has to check ownership before it charges: the balance stays at 1000, the
    // record keeps its single entry and the pop-up closes as it does after a purchase.
    Tap(RectOf(popUp->BtnBuy.Get()));
    h.StepSeconds(0.5);
    EXPECT_EQ(DataManager::GetToken(), 1000);
    EXPECT_EQ(DataManager::gameData->ListThemeBuyRecord, std::vector<std::string>{"gold"});
    EXPECT_FALSE(popUp) << "it closes";
}

}  // namespace
