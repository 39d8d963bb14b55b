/*
 * Builds a settings row that can take on several kinds and binds it to one entry of the settings
 * table. Build makes a hidden layout for the kinds that need one, and ShowItem turns on the
 * matching layout and sets title, picture and switch state. Taps are handled from the stored
 * _Data, so binding other data also changes what the row does. Switches read and write the same
 * settings flag, and activating a bound row again refreshes it. Separator lines are controlled by
 * the owner of the row, not by ShowItem.
 */
#include "screens/account/USettingItem.h"

#include "data/DataManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/UTextLink.h"
#include "screens/account/AccountHooks.h"
#include "screens/widgets/WidgetLook.h"

using engine::GameObject;
using namespace widget_look;

namespace {

// Tolerates an empty Ref, so callers can switch optional parts without testing them.
void Show(const engine::Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

// The line starts hidden and ignores taps, so it does not block the row beneath it.
GameObject* Line(GameObject* parent, const char* name, float y, float width) {
    GameObject* line = Box(parent, name, {width, 3}, {0, y}, {0.86f, 0.86f, 0.88f, 1});
    line->GetComponent<engine::Image>()->raycastTarget = false;
    line->SetActive(false);
    return line;
}

// A switch: a rounded track and a knob that slides in it.
USwitchButton* MakeSwitch(GameObject* layout, float x) {
    // ShowItem finds the switch by this object name, so the two must change together.
    GameObject* track = Box(layout, "SwitchButton", {150, 80}, {x, 0}, {0.8f, 0.8f, 0.82f, 1});
    auto* knobRt = Centered(engine::CreateUIObject("Knob", track), {68, 68});
    auto* knob = knobRt->gameObject()->AddComponent<engine::Image>();
    knob->SetColor(engine::Color::white());
    knob->raycastTarget = false;
    auto* sw = track->AddComponent<USwitchButton>();
    sw->ImageFrame = track->GetComponent<engine::Image>();
    sw->ImageButton = knob;
    sw->OnFrameColor = {0.3f, 0.75f, 0.45f, 1};
    sw->OffFrameColor = {0.8f, 0.8f, 0.82f, 1};
    return sw;
}

}  // namespace

// The row hangs from its parent's top left corner, so a list places it with a negative y. It shows
// no layout until ShowItem is called.
USettingItem* USettingItem::Build(GameObject* parent, float width) {
    GameObject* o = engine::CreateUIObject("SettingItem", parent);
    auto* rt = engine::RectOf(o);
    rt->SetAnchors({0, 1}, {0, 1});
    rt->SetPivot({0, 1});
    rt->SetSizeDelta({width, kHeight});
    o->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    auto* item = o->AddComponent<USettingItem>();
    engine::Ref<USettingItem> ref(item);
    // The row's own tap, for the kinds that act on a tap anywhere in the row.
    GameObject* btnRoot = engine::CreateStretchedUIObject("BtnRoot", o);
    btnRoot->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    // The kind is read at the moment of the tap, not when the row is built, so the handler stays
    // right after the row is bound to other data. Other kinds ignore the tap.
    btnRoot->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (!ref) return;
        if (ref->_Data.ClickType == SettingClickType::URL) ref->OnClickURl();
        if (ref->_Data.ClickType == SettingClickType::Button) ref->OnClickButton();
    });
    item->BtnRoot = btnRoot;

    GameObject* icon = engine::CreateUIObject("ImageTitle", o);
    Centered(icon, {80, 80}, {-width / 2 + 80, 0});
    item->ImageTitle = icon->AddComponent<engine::Image>();
    item->ImageTitle->raycastTarget = false;
    item->ImageTitle->SetPreserveAspect(true);
    // For a width of 1080 the title is 660 wide and centred at -540 + 140 + 330 = -70. Its left
    // edge is then at -400, 20 units right of the picture, which ends at -420.
    engine::Text* title =
        Term(o, "", 46, kInk, {width - 420, kHeight}, {-width / 2 + 140 + (width - 420) / 2, 0});
    title->SetAlignment(engine::TextAnchor::MiddleLeft);
    title->raycastTarget = false;
    item->TextTitle = title;
    item->Title_Localize = title->gameObject()->GetComponent<Localize>();

    // Made after BtnRoot and so lying above it, which lets the help button take its own taps.
    GameObject* tips = Box(o, "BtnTips", {70, 70}, {width / 2 - 300, 0}, {0.9f, 0.92f, 0.96f, 1});
    Plain(tips, "?", 44, kBrand, {70, 70})->raycastTarget = false;
    tips->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickTips();
    });
    item->BtnTips = tips;

    const SettingClickType kinds[] = {SettingClickType::None, SettingClickType::URL,
                                      SettingClickType::SwitchButton, SettingClickType::Button};
    // The switch kind gets a switch, the link and button kinds get an arrow, and None gets an
    // empty layout. A separator has no layout, because ShowItem hides such a row completely.
    for (SettingClickType kind : kinds) {
        GameObject* layout = engine::CreateStretchedUIObject("Layout", o);
        if (kind == SettingClickType::SwitchButton) {
            MakeSwitch(layout, width / 2 - 130);
        } else if (kind != SettingClickType::None) {
            Plain(layout, ">", 54, kGrey, {60, kHeight}, {width / 2 - 80, 0})->raycastTarget =
                false;
        }
        layout->SetActive(false);
        item->ListRoot.push_back({kind, layout});
    }
    // Half the line's thickness is taken off, so it ends flush with the row: 75 - 1.5 = 73.5,
    // covering 72 to 75.
    item->UpLine = Line(o, "UpLine", kHeight / 2 - 1.5f, width);
    item->DownLine = Line(o, "DownLine", -kHeight / 2 + 1.5f, width);
    // Visible from the start, unlike the two full-width lines. At width 1080 it runs from -400 to
    // 540, beginning level with the title's left edge.
    item->SeperateLine =
        Box(o, "SeperateLine", {width - 140, 2}, {70, -kHeight / 2 + 1}, {0.9f, 0.9f, 0.92f, 1});
    item->SeperateLine->GetComponent<engine::Image>()->raycastTarget = false;
    return item;
}

// Binds the row again so that a switch picks up a flag changed while the row was hidden. The
// bound_ test keeps a fresh row from showing empty data.
void USettingItem::OnEnable() {
    if (bound_ && _Data.ClickType != SettingClickType::None) ShowItem(_Data);
}

void USettingItem::ShowItem(const SettingData& data) {
    // OnEnable passes _Data itself, so this can be a self-assignment.
    _Data = data;
    bound_ = true;
    GameObject* shownLayout = nullptr;
    for (const auto& entry : ListRoot) {
        const bool on = entry.ClickType == data.ClickType;
        Show(entry.TargetRoot, on);
        if (on) shownLayout = entry.TargetRoot.Get();
    }
    Show(BtnTips, !data.Tips.empty());
    Show(BtnRoot,
         data.ClickType == SettingClickType::URL || data.ClickType == SettingClickType::Button);
    // A separator entry takes no part as a row: the object is hidden before title and picture are
    // set. Activating it again would lead through OnEnable back to this branch.
    if (data.ClickType == SettingClickType::SeperateLine) {
        gameObject()->SetActive(false);
        return;
    }
    if (engine::Image* image = ImageTitle.Get()) {
        engine::SpritePtr sprite = AccountHooks::Sprite(data.TitleName);
        image->SetSprite(sprite);
        // Without a sprite the image is turned off, so no blank box appears.
        image->SetEnabled(sprite != nullptr);
    }
    if (Localize* term = Title_Localize.Get()) term->SetTerm(data.TitleName);
    if (data.ClickType == SettingClickType::SwitchButton && shownLayout) {
        // The switch is looked up again on each binding, and its handler is replaced, not added
        // to. Its state then comes from the flag named by the row's data, the same one
        // OnClickSwitchButton writes.
        GameObject* found = shownLayout->Find("SwitchButton");
        SwitchButton = found ? found->GetComponent<USwitchButton>() : nullptr;
        if (USwitchButton* sw = SwitchButton.Get()) {
            engine::Ref<USettingItem> self(this);
            sw->ActionSwitch = [self](bool flag) {
                if (self) self->OnClickSwitchButton(flag);
            };
            sw->SetStatus(DataManager::GetGameData(data.Data), true);
        }
    }
}

void USettingItem::OnClickSwitchButton(bool flag) {
    DataManager::SetGameData(_Data.Data, flag);
}

void USettingItem::OnClickURl() {
    // Only web addresses open; anything else is refused with a log line.
    UTextLink::OpenLink(_Data.Data);
}

// Matches by substring, with the shop tested first: data containing both words opens the shop, and
// data with neither does nothing. An unset hook also makes the tap do nothing.
void USettingItem::OnClickButton() {
    if (_Data.Data.find("Store") != std::string::npos) {
        if (AccountHooks::ShowShopPanel) AccountHooks::ShowShopPanel();
    } else if (_Data.Data.find("Daily") != std::string::npos) {
        if (AccountHooks::ShowDailyGiftPanel) AccountHooks::ShowDailyGiftPanel();
    }
}

void USettingItem::OnClickTips() {
    if (_Data.Tips.empty()) return;
    // A name that maps to no tip type shows nothing.
    if (auto tip = TipTypeFromName(_Data.Tips)) AccountHooks::Tip(*tip);
}

void USettingItem::UpIsSeperateLine() {
    Show(UpLine, true);
}

// The full-width line replaces the inset one, so the two are not drawn together. ShowItem does not
// undo this when the row is bound again.
void USettingItem::DownIsSeperateLine() {
    Show(DownLine, true);
    Show(SeperateLine, false);
}

// Disables only the row's own tap and dims title and picture; the help button and a switch in the
// layout keep working.
void USettingItem::SetButtonDisable() {
    if (GameObject* root = BtnRoot.Get())
        if (auto* b = root->GetComponent<engine::Button>()) b->SetInteractable(false);
    if (engine::Text* t = TextTitle.Get()) t->SetColor({0, 0, 0, 0.5f});
    if (engine::Image* i = ImageTitle.Get()) i->SetColor({1, 1, 1, 0.5f});
}

void USettingItem::SetButtonOnable() {
    if (GameObject* root = BtnRoot.Get())
        if (auto* b = root->GetComponent<engine::Button>()) b->SetInteractable(true);
    if (engine::Text* t = TextTitle.Get()) t->SetColor({0, 0, 0, 1});
    if (engine::Image* i = ImageTitle.Get()) i->SetColor({1, 1, 1, 1});
}
