// Every panel the UI root opens, in the whole main scene: each comes up from its template, goes
// again the way a player closes it, and neither step logs an error.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/Scenes.h"
#include "data/DataManager.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "framework/TKHelper.h"
#include "screens/account/RateUSPanel.h"
#include "screens/account/UAchievementPanel.h"
#include "screens/account/USignInPanel.h"
#include "screens/home/calendar/UCalendarPanel.h"
#include "screens/home/gift/UDailyGiftPanel.h"
#include "screens/home/theme/ThemeItem.h"
#include "screens/home/theme/ThemePanel.h"
#include "screens/widgets/NoAdsPanel.h"
#include "shell/MainCanvas.h"
#include "shell/UIManager.h"
#include "tests/app/NoUpdateNotes.h"

namespace {

using engine::GameObject;

GameObject* Up(GameObject* o) {
    return o && o->activeInHierarchy() && !o->IsDestroying() ? o : nullptr;
}

template <class T>
GameObject* Up(const engine::Ref<T>& r) {
    return r ? Up(r->gameObject()) : nullptr;
}

// The live copy of a panel of type T right under `parent`, as the table puts it.
template <class T>
GameObject* Under(const engine::Ref<GameObject>& parent) {
    if (!parent) return nullptr;
    for (T* panel : parent->GetComponentsInChildren<T>())
        if (GameObject* o = Up(panel->gameObject()); o && o->Parent() == parent.Get()) return o;
    return nullptr;
}

// The panel the UI root keeps, while it is up right under `parent`.
template <class T>
GameObject* Kept(const engine::Ref<T>& kept, const engine::Ref<GameObject>& parent) {
    GameObject* o = Up(kept);
    return o && parent && o->Parent() == parent.Get() ? o : nullptr;
}

// The showing object of that name below `root`.
GameObject* Showing(GameObject* root, const std::string& name) {
    GameObject* found = nullptr;
    root->VisitSubtree(
        [&](GameObject& o) {
            if (!found && o.name() == name) found = Up(&o);
        },
        false);
    return found;
}

// The first card of the theme list, which the theme tab fills.
ThemeItem* FirstThemeCard(UIManager* ui) {
    if (GameObject* tab = TKHelper::FindDeepChild(ui->uCoverPanel->gameObject(), "BtnTheme"))
        tab->GetComponent<engine::Button>()->onClick.Invoke();
    ThemePanel* page = ThemePanel::ShareInstance.Get();
    if (!page) return nullptr;
    auto cards = page->gameObject()->GetComponentsInChildren<ThemeItem>();
    return cards.empty() ? nullptr : cards.front();
}

std::string Path(GameObject* o) {
    std::string path = o->name();
    for (GameObject* p = o->Parent(); p; p = p->Parent()) path = p->name() + "/" + path;
    return path;
}

std::string Errors(const engine::LogCapture& log) {
    std::string found;
    for (const auto& e : log.Entries())
        if (e.type == engine::LogType::Error || e.type == engine::LogType::Exception)
            found += "\n  " + e.message;
    return found;
}

struct Panel {
    const char* name;
    std::function<void(UIManager*)> open;
    // The panel's root while it is up, else null.
    std::function<GameObject*(UIManager*)> shown;
    // The button a player closes it with, else the game's own way to close it.
    const char* closeButton;
    std::function<void(UIManager*)> close = nullptr;
    bool once = false;  // shown once per version or player
};

class MainScenePanels : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(engine::Paths::Current().streamingAssets / "android/svg/svg"))
            GTEST_SKIP() << "the built-in pictures were not imported";
        engine::Log::SetEcho(false);
        RegisterScenes(h.engine().Scenes());
        h.engine().Scenes().LoadScene(0);
        ASSERT_TRUE(h.StepUntil([] { return UIManager::ShareInstance.Get() != nullptr; }, 600));
        ui = UIManager::ShareInstance.Get();
        DataManager::SetGuide(100);
        DataManager::DailyGiftGet(DailyGiftType::Ordinary);  // no gift over the home screen
        ASSERT_TRUE(h.StepUntil([&] { return ui->uCoverPanel->gameObject()->activeSelf(); }, 600));
        h.Step(240);  // the logo has faded and the pages are in
    }
    void TearDown() override { engine::Log::SetEcho(true); }

    // A press and release in the middle of the object, as a mouse click; fails when something
    // else lies over it there.
    ::testing::AssertionResult Click(GameObject* o) {
        auto* rt = engine::RectOf(o);
        const engine::Vector3 at =
            rt->TransformPoint({rt->rect().center().x, rt->rect().center().y, 0});
        auto hits = engine::EventSystem::Get().RaycastAll({at.x, at.y});
        GameObject* top = hits.empty() ? nullptr : hits.front().gameObject.Get();
        if (!top || (top != o && !top->IsChildOf(o)))
            return ::testing::AssertionFailure()
                   << Path(o) << " is covered by " << (top ? Path(top) : "nothing");
        input.Press({at.x, at.y});
        h.Step();
        input.Release({at.x, at.y});
        h.Step();
        return ::testing::AssertionSuccess();
    }

    // Opens the panel, waits until it is up, closes it as a player does and waits until it is
    // gone; fails on the first step that does not happen and on any error line logged.
    ::testing::AssertionResult OpenAndClose(const Panel& panel) {
        engine::LogCapture log;
        auto failed = [&](const std::string& what) {
            return ::testing::AssertionFailure() << what << Errors(log);
        };
        panel.open(ui);
        GameObject* root = nullptr;
        if (!h.StepUntil([&] { return (root = panel.shown(ui)) != nullptr; }, 60 * 6))
            return failed("it does not come up");
        engine::Ref<GameObject> shown(root);
        h.StepSeconds(1.5);  // its entrance has played
        if (!Up(shown.Get())) return failed("it went by itself");
        if (panel.closeButton) {
            GameObject* button = Showing(shown.Get(), panel.closeButton);
            if (!button) return failed(std::string("it shows no ") + panel.closeButton);
            if (auto clicked = Click(button); !clicked) return failed(clicked.message());
        } else {
            panel.close(ui);
        }
        if (!h.StepUntil([&] { return !Up(shown.Get()) && !panel.shown(ui); }, 60 * 5))
            return failed("it does not close");
        h.Step(10);
        if (log.Contains("找不到资源")) return failed("a sprite it shows is missing");
        if (std::string errors = Errors(log); !errors.empty()) return failed("errors:");
        return ::testing::AssertionSuccess();
    }

    engine::test::Harness h;
    NoUpdateNotes notes;
    engine::InjectedInput& input = engine::Input::Get().UseInjected();
    UIManager* ui = nullptr;
};

TEST_F(MainScenePanels, EveryPanelOpensFromItsTemplateAndClosesWithoutAnError) {
    {
        // The painting engine is no panel: it loads from its template and stays.
        engine::LogCapture log;
        ASSERT_NE(ui->GameManager(), nullptr);
        EXPECT_EQ(Errors(log), "");
    }
    const std::vector<Panel> panels = {
        // Made on first use and kept: its views show it again.
        {"the picture card",
         [](UIManager* u) {
             if (GraphPanel* card = u->UGraphPanel()) card->gameObject()->SetActive(true);
         },
         [](UIManager* u) { return Kept(u->_UGraphPanel, u->Parent_UGraphPanelPanel); }, nullptr,
         [](UIManager*) { BackKey::GoBack(); }},
        {"the picture loading overlay", [](UIManager* u) { u->ShowLoadingGraphPanel(); },
         [](UIManager* u) { return Kept(u->LoadingGraph, u->Parent_LoadingGraphPanel); }, nullptr,
         [](UIManager* u) { u->HideLoadingGraphPanel(); }},
        {"the confirm dialog",
         [](UIManager* u) { u->ShowConfirmPanel(ConfirmType::CT_Restart, [] {}); },
         [](UIManager* u) { return Kept(u->UConfirmPanel, u->Parent_ConfirmPanel); }, "BtnCancel"},
        {"a tip", [](UIManager* u) { u->ShowTipPanel(TipType::NonEnoughDiamond, {}); },
         [](UIManager* u) { return Kept(u->UTipPanel, u->Parent_TipsPanel); }, "BtnClose"},
        {"the theme buy pop-up",
         [](UIManager* u) { u->ShowThemeBuy(DataManager::GetThemeData("theme_patterns")); },
         [](UIManager* u) { return Kept(u->UThemeBuyPanel, u->Parent_ThemeBuyPanel); },
         "BtnClosed"},
        {"the shop", [](UIManager* u) { u->ShowShopPanel(); },
         [](UIManager* u) { return Kept(u->ShopPanel_NewVersion, u->Parent_ShopPanel); },
         "BtnClosed"},
        {"the no-ads notice", [](UIManager* u) { u->ShowNoAdsPanel(); },
         [](UIManager* u) { return Under<NoAdsPanel>(u->Parent_NoAdsPanel); }, "BtnOk"},
        {"the no-network notice", [](UIManager* u) { u->CantGetNetWork(); },
         [](UIManager* u) { return Under<NoNetwork>(u->Parent_NoAdsPanel); }, "BtnOk"},
        {"the achievements", [](UIManager* u) { u->ShowAchievementPanel(); },
         [](UIManager* u) { return Under<UAchievementPanel>(u->Parent_AchievementPanel); },
         "BtnBack"},
        {"the rating request", [](UIManager* u) { u->ShowuRateUsPanel(); },
         [](UIManager* u) { return Under<RateUSPanel>(u->TopCanvas); }, "BtnClose"},
        {"the sign-in page", [](UIManager* u) { u->ShowSignInPanel(); },
         [](UIManager* u) { return Under<USignInPanel>(u->TopCanvas); }, "BtnClose"},
        {"the calendar", [](UIManager* u) { u->ShowCalendarPanel(); },
         [](UIManager* u) { return Under<UCalendarPanel>(u->parentCalendarPanel); }, "BtnClose"},
        {"the daily gift", [](UIManager* u) { u->ShowDailyGiftPanel(); },
         [](UIManager* u) { return Under<UDailyGiftPanel>(u->Parent_DailyGiftPanel); },
         "BtnClosed"},
        {"a theme's page",
         [](UIManager* u) {
             u->ShowOneThemePanel(FirstThemeCard(u), ThemeItemClickFrom::ThemePanel);
         },
         [](UIManager* u) { return Kept(u->UOneThemePanel, u->Parent_OneThemePanel); }, "BtnBack"},
        {"the update notes",
         [](UIManager* u) {
             u->UpdatePanel->Version = 1;
             u->ShowUpdatePanel();
         },
         [](UIManager* u) { return Up(u->UpdatePanel); }, "Btn", nullptr, true},
        // Closing them hands out their one-time reward.
        {"the update notes' reward", [](UIManager*) {},
         [](UIManager* u) { return Kept(u->UTipPanel, u->Parent_TipsPanel); }, "BtnGet", nullptr,
         true},
        {"the loading mask", [](UIManager* u) { u->ShowMask(0.5f, nullptr); },
         [](UIManager* u) { return Up(u->MaskInactive.Get()); }, nullptr,
         [](UIManager* u) { u->CloseMask(0.25f, nullptr); }},
        {"the input blocker", [](UIManager* u) { u->ShowInputMask(true); },
         [](UIManager* u) { return Up(u->InputMaskPanel.Get()); }, nullptr,
         [](UIManager* u) { u->ShowInputMask(false); }},
        {"the privacy terms", [](UIManager* u) { u->ShowPrivacypanel(); },
         [](UIManager* u) { return Up(u->uPrivacypanel); }, "BtnAgree", nullptr, true},
    };
    // Twice round: a panel opens again after it closed.
    for (int round = 1; round <= 2; ++round)
        for (const Panel& panel : panels)
            if (!panel.once || round == 1)
                EXPECT_TRUE(OpenAndClose(panel)) << panel.name << ", round " << round;
}

}  // namespace
