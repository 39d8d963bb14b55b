/*
 * Joins the theme screens to the home screen and the UI root in two separate steps. The first
 * registers the templates, tells banners how to fill and tap a theme card, and adds the tab's
 * entry. The second points the theme hooks at the UI root and hangs the dot on the finished tab
 * button, so it needs the home screen built by then. The hooks check their reference to the root
 * on each call and do nothing, or answer 0, when it is empty.
 */
#include "shell/ThemeScreens.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/TKHelper.h"
#include "screens/home/CoverPanel.h"
#include "screens/home/CoverPanelBuilder.h"
#include "screens/home/HomeLook.h"
#include "screens/home/banner/BannerItem.h"
#include "screens/home/banner/BannerTemplates.h"
#include "screens/home/theme/ThemeHooks.h"
#include "screens/home/theme/ThemeItem.h"
#include "screens/home/theme/ThemePageHooks.h"
#include "screens/home/theme/ThemePanel.h"
#include "screens/home/theme/ThemeTemplates.h"
#include "screens/widgets/RedDotTips.h"
#include "shell/TKAudio.h"
#include "shell/UIManager.h"

using engine::GameObject;

void AddThemeTab() {
    ThemeTemplates::Register();
    // A theme banner carries the list's theme card; the banner action taps it, which opens
    // the theme page out of it.
    BannerTemplates::ThemeCardTemplate = ThemeTemplates::kThemeItem;
    // A null card, or one without a ThemeItem, is left as it is.
    BannerItem::InitThemeInBanner = [](GameObject* card, const ThemeDataPtr& theme) {
        if (auto* item = card ? card->GetComponent<ThemeItem>() : nullptr)
            item->InitThemeInBanner(theme);
    };
    CoverPanel::OpenBannerTheme = [](BannerItem* banner) {
        GameObject* card = banner ? banner->ScriptThemeItem.Get() : nullptr;
        auto* item = card ? card->GetComponent<ThemeItem>() : nullptr;
        if (!item) return;
        // Activated before the tap, so the click handler runs on a shown card.
        card->SetActive(true);
        item->OnClickTheme();
    };
    // The name BtnTheme is also the key InstallThemeScreens searches for; change both together.
    CoverPanelBuilder::AddTab(
        {"BtnTheme", "tab_themes", CoverPanelBuilder::kOrderTheme,
         [](GameObject* home) { return ThemeTemplates::BuildThemePanel(home); }, nullptr});
}

// The root must not be null: the hooks test their reference, but the dot's lookup below uses the
// pointer directly.
void InstallThemeScreens(UIManager* ui) {
    engine::Ref<UIManager> uiRef(ui);
    ThemeHooks::ShowOneThemePanel = [uiRef](ThemeItem* item, ThemeItemClickFrom from) {
        if (uiRef && item) uiRef->ShowOneThemePanel(item, from);
    };
    ThemeHooks::ShowThemeBuy = [uiRef](const ThemeDataPtr& theme) {
        if (uiRef) uiRef->ShowThemeBuy(theme);
    };
    ThemeHooks::ShowShopPanel = [uiRef] {
        if (uiRef) uiRef->ShowShopPanel();
    };
    ThemeHooks::ShowUnlockTip = [uiRef] {
        if (uiRef) uiRef->ShowTipPanel(TipType::UnlockTheme, {});
    };
    // The player is looked up at each call, so this hook can be set before the player exists.
    ThemeHooks::PlaySound = [](const std::string& sound) {
        if (auto* audio = Torvesk::TKAudio::Instance.Get()) audio->Play(sound, false, 1, 1);
    };
    // The theme page copies the list's switch.
    ThemePageHooks::ListPage = []() -> std::optional<ThemePageHooks::ListSwitch> {
        // No list, or a list lacking its switch or either label, gives nullopt: the page then has
        // no state to copy.
        ThemePanel* list = ThemePanel::ShareInstance.Get();
        if (!list || !list->SwitchButton || !list->TextLock || !list->TextUnLock)
            return std::nullopt;
        return ThemePageHooks::ListSwitch{list->SwitchButton->GetStatus(), list->TextLock->color(),
                                          list->TextUnLock->color()};
    };
    ThemeHooks::SafeAreaTopHeight = [uiRef] { return uiRef ? uiRef->SafeAreaTopHeight() : 0.0f; };
    ThemeHooks::BottomFrameHeight = [uiRef] {
        GameObject* frame = uiRef ? uiRef->BottomFrame.Get() : nullptr;
        return frame ? engine::RectOf(frame)->rect().height : 0.0f;
    };

    // The tab's dot: new themes the player has not seen in the list yet.
    GameObject* home = ui->uCoverPanel ? ui->uCoverPanel->gameObject() : nullptr;
    GameObject* tab = home ? TKHelper::FindDeepChild(home, "BtnTheme") : nullptr;
    // The hooks above are already in place here; without the button only the dot is left out.
    if (!tab) return;
    GameObject* dot =
        home_look::Box("RedDotTips", tab, {0.5f, 1}, {28, 28}, {60, -22}, home_look::kBadgeRed);
    dot->AddComponent<RedDotTips>()->ListTips = {ERedTips::ThemeNew};
}
