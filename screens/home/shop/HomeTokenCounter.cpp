/*
 * Builds the home page's token counter from plain UI objects and binds its parts to the fields of
 * a TokenHUD before returning it. A child frame carries both the coloured image and the button, so
 * a tap there reaches OnClickShop, while a small helper component lifts the counter over its
 * siblings when it is enabled.
 */
#include "screens/home/shop/HomeTokenCounter.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/home/CoverPanelBuilder.h"
#include "screens/widgets/HolidayItems.h"
#include "screens/widgets/UHUD.h"
#include "screens/widgets/WidgetLook.h"
#include "screens/widgets/WidgetTemplates.h"

using engine::GameObject;
using namespace widget_look;

namespace {

// The home builds its pages when it first shows; the counter stays over them.
class StayOnTop : public engine::Behaviour {
  public:
    void OnEnable() override { gameObject()->SetAsLastSibling(); }
};

}  // namespace

TokenHUD* BuildHomeTokenCounter(GameObject* home) {
    GameObject* o = engine::CreateUIObject("HomeToken", home);
    engine::PlaceAt(o, {1, 0}, {260, 100}, {-30, CoverPanelBuilder::kBottomBarHeight + 30});
    o->AddComponent<StayOnTop>();
    auto* token = o->AddComponent<TokenHUD>();
    GameObject* back = Box(o, "BtnBack", {80, 80}, {-180, 0}, kGrey);
    back->SetActive(false);
    token->BtnBack = back->GetComponent<engine::Image>();
    GameObject* frame = engine::CreateUIObject("MoneyFrame", o);
    token->MoneyFrame = Centered(frame, {260, 100});
    frame->AddComponent<engine::Image>()->SetColor(kBrand);
    // The listener holds a Ref and tests it, so a tap after the counter is gone does nothing.
    engine::Ref<TokenHUD> ref(token);
    frame->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickShop();
    });
    GameObject* icon = BuildRewardIcon(frame, static_cast<int>(Enum_HolidayItemsType::Diamond), 70);
    Centered(icon, {70, 70}, {-80, 0});
    // The icon and the amount let pointer hits through, so a tap on them still lands on the
    // frame's button.
    icon->GetComponent<engine::Image>()->raycastTarget = false;
    token->RewardAnchors = engine::RectOf(icon);
    token->TextMoney = Plain(frame, "0", 46, engine::Color::white(), {150, 80}, {35, 0});
    token->TextMoney->raycastTarget = false;
    return token;
}
