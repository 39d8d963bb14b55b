/*
 * Builds the carousel's page and its two cards in code and registers each builder under a template
 * path. Register also connects the carousel to BannerItem and supplies the theme card's filler, so
 * it has to run before the first banner page is made and filled.
 */
#include "screens/home/banner/BannerTemplates.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Templates.h"
#include "framework/FontManager.h"
#include "framework/Localization.h"
#include "screens/home/ConverItem.h"
#include "screens/home/CoverPanelBuilder.h"
#include "screens/home/GraphCellTemplates.h"
#include "screens/home/PageViews.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "screens/home/banner/BannerItem.h"
#include "screens/home/daily/UMonthToday.h"
#include "screens/widgets/WidgetLook.h"

using engine::GameObject;
using namespace widget_look;

namespace BannerTemplates {
namespace {

GameObject* BuildPage(GameObject* parent) {
    GameObject* o = engine::CreateUIObject("BannerItem", parent);
    auto* image = o->AddComponent<engine::Image>();
    image->SetColor(engine::Color::white());
    auto* banner = o->AddComponent<BannerItem>();
    banner->image = image;
    banner->TodayCardTemplate = kTodayCard;
    banner->ThemeCardTemplate = ThemeCardTemplate;
    o->AddComponent<LoopPageViewItem>();
    // The click handler holds a Ref and tests it, so a click after the item is gone does nothing.
    engine::Ref<BannerItem> ref(banner);
    o->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClick();
    });
    return o;
}

GameObject* BuildTodayCard(GameObject* parent) {
    GameObject* o = Box(parent, "TodayCard", {600, 245}, {}, {1, 0.95f, 0.86f, 1});
    // The card's background lets taps through to the page beneath, whose button calls OnClick.
    o->GetComponent<engine::Image>()->raycastTarget = false;
    auto* today = o->AddComponent<UMonthToday>();
    if (GameObject* cell =
            engine::Templates::Get().Instantiate(GraphCellTemplates::kConverItem, o)) {
        // A cell of 225 in a card 245 high leaves 10 above and below.
        Centered(cell, {225, 225});
        today->Item = cell->GetComponent<ConverItem>();
    }
    return o;
}

GameObject* BuildThemeCard(GameObject* parent) {
    GameObject* o = Box(parent, "ThemeCard", {600, 245}, {}, kBrand);
    // The text starts empty, and the filler set in Register finds it by the name Title; the two
    // names must match or the title stays blank.
    Plain(o, "", 52, engine::Color::white(), {560, 120})->gameObject()->SetName("Title");
    return o;
}

}  // namespace

void Register() {
    auto& templates = engine::Templates::Get();
    templates.Register(CoverPanelBuilder::kBannerPage, BuildPage);
    templates.Register(kTodayCard, BuildTodayCard);
    templates.Register(kThemeCard, BuildThemeCard);
    BannerItem::InstallCarouselHook();
    // A filler set earlier is kept, unlike the carousel hook above, which is overwritten.
    if (!BannerItem::InitThemeInBanner)
        BannerItem::InitThemeInBanner = [](GameObject* card, const ThemeDataPtr& theme) {
            // The theme's title, in the interface language.
            GameObject* title = theme ? card->Find("Title") : nullptr;
            if (!title) return;
            AddTermText(title)->SetTerm(theme->NameID);
        };
}

}  // namespace BannerTemplates
