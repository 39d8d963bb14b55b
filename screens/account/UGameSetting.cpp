/*
 * Builds the painting screen's small settings card, with two switches and a row of pattern cells,
 * and keeps the cells' check marks in step with the stored pattern. The card is built once and
 * then only activated and deactivated. Each activation binds the switches again from the settings
 * table, so they show current values. A tapped cell only stores its id; each cell redraws its own
 * mark when the pattern notification arrives, so cells need no knowledge of one another.
 */
#include "screens/account/UGameSetting.h"

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/widgets/WidgetLook.h"

using engine::GameObject;
using namespace widget_look;
using Torvesk::CWNotificationDelegateCenter;
using Torvesk::CWOnNotificationDelegate;

namespace {
constexpr float kWidth = 960;
// Side of a square pattern cell; MakeCell derives the spacing and the corner of the check mark
// from it.
constexpr float kCell = 200;
}  // namespace

// Each cell listens for itself, and OnDestroy removes the listener with the same object and
// method.
void UMskSetting::Awake() {
    CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_ReflashMSK, CWOnNotificationDelegate(this, &UMskSetting::doEventReflashMsk));
}

void UMskSetting::OnDestroy() {
    CWNotificationDelegateCenter::removeEventListener(
        MsgEvent::Msg_ReflashMSK, CWOnNotificationDelegate(this, &UMskSetting::doEventReflashMsk));
}

// The setting is stored before ShowNike runs, because the mark is decided by comparing its id with
// the saved one.
void UMskSetting::ShowMsk(const MskSetting& setting) {
    _setting = setting;
    if (engine::Image* image = MskRender.Get()) image->SetSprite(setting.Msk);
    ShowNike();
}

void UMskSetting::ShowNike() {
    if (GameObject* mark = Nike.Get()) mark->SetActive(DataManager::GetMskID() == _setting.MskID);
}

// Leaves the marks alone on purpose of the notification: setting one here would not clear the mark
// on the cell chosen before.
void UMskSetting::OnClickMsk() {
    DataManager::SetMskID(_setting.MskID);
    engine::Log::Info("UMskSetting: pattern " + std::to_string(_setting.MskID) + " chosen");
}

void UMskSetting::doEventReflashMsk(const Torvesk::Notification&) {
    ShowNike();
}

// Card, switches and cells are all made here, and the panel ends up inactive until OnClickShow. A
// tap outside the card reaches the full-size button behind it and closes the panel.
UGameSetting* UGameSetting::Build(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("GameSetting", parent);
    o->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.5f});
    auto* panel = o->AddComponent<UGameSetting>();
    engine::Ref<UGameSetting> ref(panel);
    o->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickClosed();
    });
    GameObject* card = Box(o, "Card", {kWidth, 900}, {0, -400}, engine::Color::white());
    card->AddComponent<engine::Button>();  // taps on the card stay on it
    Term(card, "set_title", 54, kInk, {800, 100}, {0, 380});
    // USettingItem::Build anchors a row to its parent's top left for use in a list; here it is
    // anchored again to the card's centre, so y counts from there.
    auto place = [](USettingItem* item, float y) {
        auto* rt = engine::RectOf(item);
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetPivot({0.5f, 0.5f});
        rt->SetAnchoredPosition({0, y});
    };
    panel->ItemVibrate = USettingItem::Build(card, kWidth);
    place(panel->ItemVibrate.Get(), 240);
    panel->ItemAutoColor = USettingItem::Build(card, kWidth);
    place(panel->ItemAutoColor.Get(), 90);
    Term(card, "set_pattern", 40, kGrey, {800, 70}, {0, -40});
    GameObject* cells = engine::CreateUIObject("MskParent", card);
    Centered(cells, {kWidth - 60, kCell}, {0, -220});
    panel->MskParent = cells;
    panel->MakeCells();
    o->SetActive(false);
    return panel;
}

// Returns null when there is no parent for the cells, and MakeCells then adds nothing to the list.
UMskSetting* UGameSetting::MakeCell(const MskSetting& setting, int index) {
    GameObject* parent = MskParent.Get();
    if (!parent) return nullptr;
    // Cells run from the left edge of a 900 wide strip: index 0 gives -450 + 100 = -350, index 1
    // gives -130, index 3 gives 310. The strip ends at 450, so four cells fit and a fifth, at 530,
    // would pass its edge.
    const float x = -(kWidth - 60) / 2 + kCell / 2 + index * (kCell + 20);
    GameObject* cell = Box(parent, "MskSetting" + std::to_string(setting.MskID), {kCell, kCell},
                           {x, 0}, {0.93f, 0.93f, 0.95f, 1});
    auto* msk = cell->AddComponent<UMskSetting>();
    engine::Ref<UMskSetting> ref(msk);
    cell->AddComponent<engine::Button>()->onClick.AddListener([ref] {
        if (ref) ref->OnClickMsk();
    });
    GameObject* picture = engine::CreateStretchedUIObject("MskRender", cell);
    auto* image = picture->AddComponent<engine::Image>();
    image->raycastTarget = false;
    msk->MskRender = image;
    // Offsets 70 and -70 put the 60 wide mark flush in the cell's lower right corner, since 70 +
    // 30 = 100 is half a cell.
    GameObject* nike = Box(cell, "Nike", {60, 60}, {kCell / 2 - 30, -kCell / 2 + 30}, kBrand);
    Plain(nike, "✓", 44, engine::Color::white(), {60, 60})->raycastTarget = false;
    msk->Nike = nike;
    msk->ShowMsk(setting);
    return msk;
}

// Does nothing while the hook is unset, so it may be called again once the pattern table is
// available; after cells exist, a further call changes nothing.
void UGameSetting::MakeCells() {
    if (!AccountHooks::ListMsk || !ListMskSetting.empty()) return;
    int index = 0;
    for (const MskSetting& setting : AccountHooks::ListMsk())
        if (UMskSetting* cell = MakeCell(setting, index++)) ListMskSetting.emplace_back(cell);
}

// Rows are found by their data key, and only among those of the switch kind. A key missing from
// the table leaves its item as it was.
void UGameSetting::OnEnable() {
    engine::Log::Info("UGameSetting: shown");
    for (const auto& row : SettingManager::ListData) {
        if (row.ClickType != SettingClickType::SwitchButton) continue;
        if (row.Data == "Vibrate")
            if (USettingItem* item = ItemVibrate.Get()) item->ShowItem(row);
        if (row.Data == "AutoColor")
            if (USettingItem* item = ItemAutoColor.Get()) item->ShowItem(row);
    }
}

void UGameSetting::OnClickShow() {
    gameObject()->SetActive(true);
}

void UGameSetting::OnClickClosed() {
    gameObject()->SetActive(false);
    engine::Log::Info("UGameSetting: closed");
}
