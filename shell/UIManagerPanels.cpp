// The panel table of the UI root: each operation copies its template under its parent at its
// sibling index and keeps what the copy carries.
#include <algorithm>

#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "screens/painting/Cap.h"
#include "shell/UIManager.h"

namespace {

// Joined directly with a template name, so the trailing slash is needed: kPanels + "TipPanel" is
// "Prefabs/UI/Panel/TipPanel".
const std::string kPanels = "Prefabs/UI/Panel/";

// Turns a held reference into the raw pointer the loader takes as parent; an empty reference gives
// null.
engine::GameObject* Get(const engine::Ref<engine::GameObject>& r) {
    return r.Get();
}

}  // namespace

// Loads the card on first use and keeps it. The load is synchronous so that the caller can use the
// card at once. If the copy or its GraphPanel is missing, the result is null and the next call
// tries again, hence the null tests in the callers.
GraphPanel* UIManager::UGraphPanel() {
    if (!_UGraphPanel) {
        engine::GameObject* copy = asyncResourceManager->LoadSync(kPanels + "OneGraphPanel",
                                                                  Get(Parent_UGraphPanelPanel), 0);
        if (copy) _UGraphPanel = copy->GetComponent<GraphPanel>();
    }
    return _UGraphPanel.Get();
}

// Same load-on-first-use pattern as UGraphPanel(), but the component is looked for among the
// copy's children too. The snapshot camera is wired up only in the call that does the loading; a
// missing camera or Cap does not keep the manager from being returned.
Calderwyn::CWSVGManager* UIManager::GameManager() {
    if (!_GameManager) {
        engine::GameObject* copy =
            asyncResourceManager->LoadSync("Prefabs/GameManager", gameObject(), 0);
        if (copy) _GameManager = copy->GetComponentInChildren<Calderwyn::CWSVGManager>(true);
        // The snapshot camera frames the controller's picture.
        engine::GameObject* camera = Mapping_CapCamera.Get();
        if (Cap* cap = camera ? camera->GetComponent<Cap>() : nullptr; cap && _GameManager)
            cap->target = engine::RectOf(_GameManager->TargetRoot);
    }
    return _GameManager.Get();
}

void UIManager::ShowLoadingGraphPanel() {
    engine::Ref<UIManager> self(this);
    // Counts the requests still in flight: two quick calls make it 2, and each landing takes one
    // off, to 1 and then 0.
    ++loadingGraphPending_;
    // A new request cancels an earlier wish to hide, which would otherwise take this cover down as
    // soon as it landed.
    loadingGraphHideAsked_ = false;
    asyncResourceManager->LoadResourceAsyncWithFullProcessAsync(
        kPanels + "Loadding_GraphPanel", Get(Parent_LoadingGraphPanel), 0,
        [self](engine::GameObject* copy) {
            if (!self) return;
            // Counted down before the null test, so a failed load also stops being pending. The
            // max keeps the count from going below 0.
            self->loadingGraphPending_ = std::max(0, self->loadingGraphPending_ - 1);
            if (!copy) return;
            self->LoadingGraph = copy->GetComponent<ULoadingGraph>();
            // Hidden before it landed: the picture is already up, so the cover goes at once
            // instead of staying black over it.
            if (self->loadingGraphHideAsked_)
                if (auto* loading = self->LoadingGraph.Get()) {
                    self->loadingGraphHideAsked_ = false;
                    loading->HidePanel();
                }
        });
}

// Loads a fresh copy for each question instead of reusing one; UConfirmPanel refers to the copy
// that landed last. The answer callback is held by value until the panel can take it over.
void UIManager::ShowConfirmPanel(ConfirmType confirm, CallBackFunction callBackFunction) {
    engine::Ref<UIManager> self(this);
    asyncResourceManager->LoadResourceAsyncWithFullProcessAsync(
        kPanels + "ConfirmPanel", Get(Parent_ConfirmPanel), 1,
        [self, confirm, callBackFunction](engine::GameObject* copy) {
            if (!self || !copy) return;
            self->UConfirmPanel = copy->GetComponent<ConfirmPanel>();
            if (auto* panel = self->UConfirmPanel.Get())
                panel->ShowPanel(confirm, callBackFunction);
        });
}

void UIManager::ShowTipPanel(TipType tip, const Hashtable& table) {
    engine::Ref<UIManager> self(this);
    asyncResourceManager->LoadResourceAsyncWithFullProcessAsync(
        kPanels + "TipPanel", Get(Parent_TipsPanel), 1,
        [self, tip, table](engine::GameObject* copy) {
            // Stands before the test of self on purpose: crediting needs no UIManager, so the
            // reward is paid even if the UI root went away during the load. Other tips that fail
            // to load are simply dropped by the test further down.
            if (!copy && tip == TipType::ManyReward) {
                // The tip never came: the reward it was to hand over still reaches the player.
                if (auto* list = TableValue<std::vector<HolidayItems>>(table, "ManyReward"))
                    for (const auto& item : *list) CreditHolidayItems(item);
                if (auto* told = TableValue<std::function<void()>>(table, "OnSettled"))
                    if (*told) (*told)();
                return;
            }
            if (!self || !copy) return;
            self->UTipPanel = copy->GetComponent<TipPanel>();
            if (auto* panel = self->UTipPanel.Get()) panel->ShowTip(tip, table);
        });
}

void UIManager::ShowOneThemePanel(ThemeItem* theme, ThemeItemClickFrom themeItemClick) {
    engine::Ref<UIManager> self(this);
    // Held as a Ref, not as the raw pointer, because the card can be destroyed while the page
    // loads; card.Get() then gives null instead of a dangling pointer.
    engine::Ref<ThemeItem> card(theme);
    asyncResourceManager->LoadResourceAsyncWithFullProcessAsync(
        kPanels + "OneThemePanel", Get(Parent_OneThemePanel), 0,
        [self, card, themeItemClick](engine::GameObject* copy) {
            if (!self || !copy) return;
            self->UOneThemePanel = copy->GetComponent<OneThemePanel>();
            // A card gone while the page loaded leaves nothing to grow from: the page goes.
            if (auto* panel = self->UOneThemePanel.Get())
                panel->ShowTheme(card.Get(), themeItemClick);
        });
}

void UIManager::ShowThemeBuy(const ThemeDataPtr& data) {
    engine::Ref<UIManager> self(this);
    asyncResourceManager->LoadResourceAsyncWithFullProcessAsync(
        kPanels + "ThemeBuyPanel", Get(Parent_ThemeBuyPanel), 1,
        [self, data](engine::GameObject* copy) {
            if (!self || !copy) return;
            self->UThemeBuyPanel = copy->GetComponent<ThemeBuyPanel>();
            if (auto* panel = self->UThemeBuyPanel.Get()) panel->ShowTheme(data);
        });
}

void UIManager::ShowShopWithTag(ShopTag tag, float t) {
    // A shop that is already there is only moved to the tag; a second copy is not loaded.
    if (auto* shop = ShopPanel_NewVersion.Get()) {
        shop->GotoTag(tag, t);
        return;
    }
    engine::Ref<UIManager> self(this);
    asyncResourceManager->LoadResourceAsyncWithFullProcessAsync(
        kPanels + "ShopPanel", Get(Parent_ShopPanel), 0, [self, tag, t](engine::GameObject* copy) {
            if (!self || !copy) return;
            self->ShopPanel_NewVersion = copy->GetComponent<UShopPanel>();
            if (auto* shop = self->ShopPanel_NewVersion.Get()) shop->GotoTag(tag, t);
        });
}

// Passes no callback and keeps no reference, so the panel cannot be reached through this object
// afterwards.
void UIManager::ShowNoAdsPanel() {
    asyncResourceManager->LoadResourceAsyncWithFullProcessAsync(kPanels + "NoAdsPanel",
                                                                Get(Parent_NoAdsPanel), 0, nullptr);
}

// Takes the player back to home with a notice on the way: the mask is closed, the panel requested
// and the cover panel shown. The notice has no parent of its own and shares that of the no-ads
// panel.
void UIManager::CantGetNetWork() {
    engine::Log::Info(" CantGetNetWork ");
    CloseMask(0.5f, [] {});
    asyncResourceManager->LoadResourceAsyncWithFullProcessAsync(kPanels + "NoNetworkPanel",
                                                                Get(Parent_NoAdsPanel), 0, nullptr);
    ShowCoverPanel();
}

void UIManager::ShowAchievementPanel() {
    asyncResourceManager->LoadResourceAsyncWithFullProcessAsync(kPanels + "AchievementPanel",
                                                                Get(Parent_AchievementPanel), 0,
                                                                [](engine::GameObject* copy) {
                                                                    // The hook is called only once a copy has landed,
                                                                    // and only if one is set, so its listener is not
                                                                    // told of a panel that failed to load.
                                                                    if (copy && CollectPanelComeOut)
                                                                        CollectPanelComeOut();
                                                                });
}

// Shares TopCanvas with the sign-in panel but asks for sibling index 10000 against its 1000, which
// places it later in the order when both are up.
void UIManager::ShowuRateUsPanel() {
    asyncResourceManager->LoadResourceAsyncWithFullProcessAsync(kPanels + "RateUsPanel",
                                                                Get(TopCanvas), 10000, nullptr);
}

void UIManager::ShowSignInPanel() {
    asyncResourceManager->LoadResourceAsyncWithFullProcessAsync(kPanels + "SignInPanel",
                                                                Get(TopCanvas), 1000, nullptr);
}

void UIManager::ShowCalendarPanel() {
    // The calendar is kept after its first load and merely switched on again, so it keeps its
    // state between visits.
    if (auto* calendar = _calendarPanel.Get()) {
        calendar->SetActive(true);
        return;
    }
    engine::Ref<UIManager> self(this);
    asyncResourceManager->LoadResourceAsyncWithFullProcessAsync(kPanels + "MonthlyCalendarDisplay",
                                                                Get(parentCalendarPanel), 1,
                                                                [self](engine::GameObject* copy) {
                                                                    // Stores the object itself, not a component of it,
                                                                    // because SetActive is all that is needed later.
                                                                    if (self && copy)
                                                                        self->_calendarPanel = copy;
                                                                });
}

void UIManager::ShowDailyGiftPanel() {
    if (!asyncResourceManager) {
        engine::Log::Error("asyncResourceManager == null");
        return;
    }
    // Loaded synchronously, and the copy is not kept here.
    asyncResourceManager->LoadSync(kPanels + "DailyGiftPanel", Get(Parent_DailyGiftPanel), 0);
}
