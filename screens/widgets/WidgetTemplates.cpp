/*
 * Builds the shared dialogs, the finished-picture view, the counter bar and the reward panel in
 * code, and registers the dialogs and the view under their prefab paths. Each builder creates a
 * root object, adds its panel component, builds the children and stores the ones the component
 * needs in its fields. BuildHUD and BuildRewardIcon are called directly rather than by path, and
 * BuildManyRewardsAnimation puts a HUD of its own inside its panel. RegisterWidgetTemplates has to
 * run before any of the paths is instantiated.
 */
#include "screens/widgets/WidgetTemplates.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Templates.h"
#include "screens/widgets/CompletePanel.h"
#include "screens/widgets/ConfirmPanel.h"
#include "screens/widgets/HolidayItems.h"
#include "screens/widgets/NoAdsPanel.h"
#include "screens/widgets/UHUD.h"
#include "screens/widgets/UManyRewardsAnimation.h"
#include "screens/widgets/WidgetLook.h"

using engine::GameObject;
using namespace widget_look;

namespace {

const std::string kPanels = "Prefabs/UI/Panel/";

// How one reward kind is drawn: the square's colour and the text on it.
struct KindLook {
    Enum_HolidayItemsType kind;
    engine::Color color;
    const char* letter;
};

// LookOf searches this table, so a new kind needs a row here to get its own colour and letter;
// without one it is drawn as a blank grey square.
const KindLook kKinds[] = {
    {Enum_HolidayItemsType::Diamond, {0.25f, 0.72f, 0.95f, 1}, "◆"},
    {Enum_HolidayItemsType::Hint, {0.98f, 0.76f, 0.2f, 1}, "?"},
    {Enum_HolidayItemsType::Bucket, {0.92f, 0.36f, 0.36f, 1}, "B"},
    {Enum_HolidayItemsType::Dropper, {0.45f, 0.78f, 0.4f, 1}, "A"},
    {Enum_HolidayItemsType::Brush, {0.62f, 0.45f, 0.88f, 1}, "P"},
};

// The sheet rises from the bottom edge: pivot on its top edge, so at y 0 it is just out of
// view and at y = its height it is shown.
GameObject* BuildConfirm(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("ConfirmPanel", parent);
    auto* panel = o->AddComponent<ConfirmPanel>();
    // The click listeners hold this Ref instead of the raw pointer and test it first, so a click
    // does nothing once the panel is gone.
    engine::Ref<ConfirmPanel> ref(panel);
    // The background covers the whole parent and starts fully transparent. The button on the same
    // object makes a tap outside the sheet close the panel.
    auto* bg = o->AddComponent<engine::Image>();
    bg->SetColor({0, 0, 0, 0});
    o->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickClosed();
    });
    panel->BgImage = bg;
    GameObject* frame = engine::CreateUIObject("FrameRoot", o);
    auto* rt = engine::RectOf(frame);
    // The anchors span the bottom edge, so a width delta of 0 means the parent's full width, while
    // 620 is the sheet's real height and also the y at which it is fully shown.
    rt->SetAnchors({0, 0}, {1, 0});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 620});
    frame->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    // Taps on the sheet stay on it.
    frame->AddComponent<engine::Button>();
    panel->FrameRoot = rt;
    // Adds one question with its two buttons to the sheet. The groups are stretched over the same
    // frame and overlap, so only one should be active at a time; ListConfirmGroup pairs each root
    // with its type.
    auto group = [&](ConfirmType type, const char* name, const std::string& question,
                     const std::string& confirm, void (ConfirmPanel::*onConfirm)()) {
        GameObject* root = engine::CreateStretchedUIObject(name, frame);
        // Offsets are from the centre of the 620 high sheet, which reaches from -310 to 310. The
        // question covers 70 to 270, the confirm button -85 to 45 and the cancel button -245 to
        // -115, so a taller sheet needs these moved too.
        Term(root, question, 50, kInk, {960, 200}, {0, 170});
        Button(root, "BtnConfirm", confirm, {860, 130}, {0, -20}, {0.86f, 0.3f, 0.3f, 1},
               [ref, onConfirm] {
                   // The handler arrives as a member pointer, so the groups share this listener
                   // and differ only in the method called.
                   if (ref) (ref.Get()->*onConfirm)();
               });
        Button(root, "BtnCancel", "btn_cancel", {860, 130}, {0, -180}, kGrey, [ref] {
            if (ref) ref->OnClickClosed();
        });
        panel->ListConfirmGroup.push_back({type, root});
    };
    group(ConfirmType::CT_Restart, "Restart", "dialog_restart", "btn_restart",
          &ConfirmPanel::OnClickRestart);
    group(ConfirmType::CT_Delete, "Delete", "dialog_delete", "btn_delete",
          &ConfirmPanel::OnClickDelete);
    return o;
}

// Builds a dimmed screen with a white card, one message and an OK button. Panel must be a
// component type with an OnClickClosed method, which is all the button calls.
template <class Panel>
GameObject* BuildNotice(const std::string& name, const std::string& term, GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject(name, parent);
    o->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.55f});
    auto* panel = o->AddComponent<Panel>();
    engine::Ref<Panel> ref(panel);
    GameObject* card = Box(o, "Card", {800, 440}, {}, engine::Color::white());
    // On the 440 high card the message covers -10 to 190 and the button -170 to -50, which leaves
    // 40 units between them.
    Term(card, term, 46, kInk, {720, 200}, {0, 90});
    Button(card, "BtnOk", "btn_ok", {520, 120}, {0, -110}, kBrand, [ref] {
        if (ref) ref->OnClickClosed();
    });
    return o;
}

// Compares as int because BuildRewardIcon receives the kind as a plain number. Returns null for a
// number with no row, and callers have to handle that.
const KindLook* LookOf(int itemsType) {
    for (const auto& look : kKinds)
        if (static_cast<int>(look.kind) == itemsType) return &look;
    return nullptr;
}

}  // namespace

GameObject* BuildRewardIcon(GameObject* parent, int itemsType, float side) {
    const KindLook* look = LookOf(itemsType);
    GameObject* icon = Box(parent, "Icon", {side, side}, {}, look ? look->color : kGrey);
    // The letter is sized to 60 percent of the square, cut to a whole number: a side of 80 gives
    // size 48.
    Plain(icon, look ? look->letter : "", static_cast<int>(side * 0.6f), engine::Color::white(),
          {side, side});
    return icon;
}

UHUD* BuildHUD(GameObject* parent) {
    GameObject* bar = engine::CreateUIObject("HUD", parent);
    auto* rt = engine::RectOf(bar);
    // Anchors and pivot on the top edge make the bar hang down 150 units from it at the parent's
    // full width.
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, 150});
    bar->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    auto* hud = bar->AddComponent<UHUD>();

    GameObject* tokenObject = engine::CreateUIObject("Token", bar);
    Centered(tokenObject, {300, 110}, {-340, -2});
    auto* token = tokenObject->AddComponent<TokenHUD>();
    // The back button lies outside the token's own box: it covers -245 to -155, while the money
    // frame begins at -150. It starts hidden.
    GameObject* back = Box(tokenObject, "BtnBack", {90, 90}, {-200, 0}, kGrey);
    back->SetActive(false);
    token->BtnBack = back->GetComponent<engine::Image>();
    GameObject* frame = engine::CreateUIObject("MoneyFrame", tokenObject);
    token->MoneyFrame = Centered(frame, {300, 110});
    frame->AddComponent<engine::Image>()->SetColor({0.93f, 0.95f, 0.98f, 1});
    frame->AddComponent<engine::Button>()->onClick.AddListener(
        [ref = engine::Ref<TokenHUD>(token)] {
            if (ref) ref->OnClickShop();
        });
    GameObject* icon = BuildRewardIcon(frame, static_cast<int>(Enum_HolidayItemsType::Diamond), 80);
    // BuildRewardIcon leaves the icon in the middle of its parent, so it is placed again here,
    // left of the amount: the icon ends at -55 and the text box starts at -40.
    Centered(icon, {80, 80}, {-95, 0});
    token->RewardAnchors = engine::RectOf(icon);
    token->TextMoney = Plain(frame, "0", 52, kInk, {160, 90}, {40, 0});
    // Has to match the x at which Centered put the frame above; change both together.
    token->MoneyFrameDefaultX = 0;

    const Enum_HolidayItemsType tools[] = {
        Enum_HolidayItemsType::Hint, Enum_HolidayItemsType::Bucket, Enum_HolidayItemsType::Dropper,
        Enum_HolidayItemsType::Brush};
    // Tool centres land at -50, 110, 270 and 430. Each box is 150 wide and the step is 160, so
    // neighbours stay 10 units apart.
    float x = -50;
    for (auto kind : tools) {
        GameObject* o = engine::CreateUIObject(HolidayItemsTypeName(kind), bar);
        Centered(o, {150, 110}, {x, -2});
        auto* tool = o->AddComponent<ToolHUD>();
        tool->tool = ToolOfItemsType(kind);
        GameObject* i = BuildRewardIcon(o, static_cast<int>(kind), 70);
        Centered(i, {70, 70}, {-38, 0});
        tool->Text_Value = Plain(o, "x0", 40, kInk, {90, 70}, {40, 0});
        // ListHUD keeps the order of the tools array, which is also the order from left to right.
        hud->ListHUD.emplace_back(tool);
        x += 160;
    }
    hud->Token = token;
    return hud;
}

UManyRewardsAnimation* BuildManyRewardsAnimation(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("ManyRewardsAnimation", parent);
    auto* animation = o->AddComponent<UManyRewardsAnimation>();
    UHUD* hud = BuildHUD(o);
    // The bar is switched off separately from the panel around it, so activating the panel alone
    // does not show the bar.
    hud->gameObject()->SetActive(false);
    animation->HUD = hud;
    o->SetActive(false);
    return animation;
}

namespace {

// The finished-picture view: a square picture root across the screen holding its replay.
GameObject* BuildCompletePanel(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("CompletePanel", parent);
    auto* panel = o->AddComponent<CompletePanel>();
    GameObject* root = engine::CreateUIObject("GraphRoot", o);
    Centered(root, {900, 900});
    panel->GraphRoot = engine::RectOf(root);
    panel->ImageTemplate = kCompleteImage;
    // The replay image is made from its own template while the panel is being built. If that
    // yields null, iHSVGImage is left as it was.
    GameObject* image = engine::Templates::Get().Instantiate(kCompleteImage, root);
    if (image) panel->iHSVGImage = image->GetComponent<Calderwyn::CWSVGImageInPanel>();
    return o;
}

}  // namespace

void RegisterWidgetTemplates() {
    auto& templates = engine::Templates::Get();
    templates.Register(kCompleteImage, [](GameObject* parent) {
        GameObject* o = engine::CreateStretchedUIObject("CompleteImage", parent);
        // The picture takes no raycasts, so it does not catch taps meant for what lies under it.
        o->AddComponent<Calderwyn::CWSVGImageInPanel>()->raycastTarget = false;
        return o;
    });
    // The builder looks up kCompleteImage only when it runs, so both must be registered by then;
    // their order here does not matter.
    templates.Register(kCompletePanel, BuildCompletePanel);
    templates.Register(kPanels + "ConfirmPanel", BuildConfirm);
    templates.Register(kPanels + "NoAdsPanel", [](GameObject* parent) {
        // BuildNotice takes a name and a term as well, so a lambda fixes those two and leaves the
        // parent as the builder's one argument.
        return BuildNotice<NoAdsPanel>("NoAdsPanel", "tip_no_ads", parent);
    });
    templates.Register(kPanels + "NoNetworkPanel", [](GameObject* parent) {
        return BuildNotice<NoNetwork>("NoNetworkPanel", "tip_no_network", parent);
    });
}
