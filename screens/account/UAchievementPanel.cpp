/*
 * Builds the achievements page, fills its recycling list and animates it in and out. Build wires
 * the parts while the object is inactive, so the activation at its end sets off OnEnable with
 * everything connected. OnEnable calls Reflash, which runs the one-time SetUp, sorts the shared
 * configured list and reloads the rows, and only then plays the entry animation. While the page
 * lives, a refresh notification runs Reflash again. Closing plays the exit animation and destroys
 * the object, so showing the page again takes a new Build.
 */
#include "screens/account/UAchievementPanel.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Templates.h"
#include "engine/ui/UITweens.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/account/AccountHooks.h"
#include "screens/account/AchievementOrder.h"
#include "screens/widgets/WidgetLook.h"

using engine::GameObject;
using namespace widget_look;
using Torvesk::CWNotificationDelegateCenter;
using Torvesk::CWOnNotificationDelegate;

namespace {
// Serves as side margin, gap between rows and padding at both ends of the list, so one change
// moves all of them.
constexpr float kRowMargin = 20;
}  // namespace

// Registers a factory under the row's template name; the list refers to rows by that name alone,
// through ItemObject. Build calls this when the name is not yet registered, so later panels reuse
// the first registration.
void UAchievementPanel::RegisterItemTemplate() {
    engine::Templates::Get().Register(UAchievementItem::kTemplate, [](GameObject* parent) {
        return UAchievementItem::Build(parent, 1080)->gameObject();
    });
}

// Places everything with fixed sizes and leaves List without a height, because page size and safe
// area are read later, in SetUp. The panel's Ref fields must be filled before the last SetActive,
// since OnEnable and Reflash skip any part whose Ref is empty.
GameObject* UAchievementPanel::Build(GameObject* parent) {
    if (!engine::Templates::Get().IsRegistered(UAchievementItem::kTemplate)) RegisterItemTemplate();
    GameObject* o = engine::CreateStretchedUIObject("AchievementPanel", parent);
    o->SetActive(false);  // shown once its parts are in place
    auto* bg = o->AddComponent<engine::Image>();
    bg->SetColor({0.95f, 0.95f, 0.97f, 1});
    auto* panel = o->AddComponent<UAchievementPanel>();
    panel->Bg = bg;
    engine::Ref<UAchievementPanel> ref(panel);

    GameObject* list = engine::CreateUIObject("List", o);
    auto* listRt = engine::RectOf(list);
    listRt->SetAnchors({0, 1}, {1, 1});
    listRt->SetPivot({0.5f, 1});
    list->AddComponent<engine::RectMask2D>();
    list->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    GameObject* content = engine::CreateUIObject("Content", list);
    auto* contentRt = engine::RectOf(content);
    contentRt->SetAnchors({0, 1}, {0, 1});
    contentRt->SetPivot({0, 1});
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->content = contentRt;
    scroll->horizontal = false;
    auto* rows = list->AddComponent<UAchievementScroll>();
    rows->ItemObject = UAchievementItem::kTemplate;
    rows->ColCount = rows->ColPadCount = 1;
    // One column with a margin on either side: 1080 - 2 * 20 = 1040. Row height likewise gives up
    // one margin, which SpacingY puts back as the gap.
    rows->ItemWidth = rows->ItemPadWidth = 1080 - 2 * kRowMargin;
    rows->ItemHeight = rows->ItemPadHeight = UAchievementItem::kHeight - kRowMargin;
    rows->SpacingY = kRowMargin;
    rows->TopPadding = rows->BottomPadding = kRowMargin;
    panel->List = listRt;
    panel->Scroll = rows;

    GameObject* top = engine::CreateUIObject("TopAnimation", o);
    auto* topRt = engine::RectOf(top);
    topRt->SetAnchors({0, 1}, {1, 1});
    topRt->SetPivot({0.5f, 1});
    topRt->SetSizeDelta({0, kTopFrameHeight});
    top->AddComponent<engine::Image>()->SetColor(kBrand);
    Term(top, "achv_page_title", 60, engine::Color::white(), {700, 100}, {0, 30});
    engine::Text* sum =
        Term(top, "text_sumachievment", 38, engine::Color::white(), {800, 70}, {0, -60});
    panel->Text_Sum = sum;
    panel->Sum_Localize = sum->gameObject()->GetComponent<Localize>();
    GameObject* back = Button(top, "BtnBack", "", {140, 140}, {-450, 0}, {0, 0, 0, 0}, [ref] {
        if (ref) ref->OnClickClosed();
    });
    // The arrow lies on top of the button and must not catch the tap meant for it.
    Plain(back, "<", 80, engine::Color::white(), {140, 140})->raycastTarget = false;
    panel->BtnBack = back;
    panel->TopAnimation = topRt;
    panel->TopFrame = topRt;
    o->SetActive(true);
    return o;
}

// Reads the live height, so after SetUp it includes the safe area; without a frame it falls back
// to the bare constant. List placement and both animations depend on this value.
float UAchievementPanel::TopFrameHeight() const {
    const engine::RectTransform* top = TopFrame.Get();
    return top ? top->rect().height : kTopFrameHeight;
}

// OnDestroy removes the listener with a delegate made from the same object and method, so the two
// calls must stay a matching pair.
void UAchievementPanel::Awake() {
    CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_ReflashAchievement,
        CWOnNotificationDelegate(this, &UAchievementPanel::doEventReflash));
}

void UAchievementPanel::OnDestroy() {
    CWNotificationDelegateCenter::removeEventListener(
        MsgEvent::Msg_ReflashAchievement,
        CWOnNotificationDelegate(this, &UAchievementPanel::doEventReflash));
}

// Runs once, from the first Reflash. The frame has to be resized before the list, because the list
// is measured with TopFrameHeight. With a page of 1920 and a safe area of 80, the frame becomes
// 220 + 80 = 300 and the list gets height 1620 at y -300.
void UAchievementPanel::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    if (engine::RectTransform* top = TopFrame.Get())
        top->SetSizeDelta(
            {0, kTopFrameHeight + AccountHooks::Height(AccountHooks::SafeAreaTopHeight)});
    const float pageHeight = engine::RectOf(this)->rect().height;
    if (engine::RectTransform* list = List.Get()) {
        list->SetSizeDelta({0, pageHeight - TopFrameHeight()});
        list->SetAnchoredPosition({0, -TopFrameHeight()});
    }
    if (UAchievementScroll* scroll = Scroll.Get())
        scroll->SetContextWidth(engine::RectOf(this)->rect().width);
}

// Looks up each state once and sorts the pairs, so the comparison needs no record lookups. Null
// entries are dropped, which can make the caller's list shorter. Entries that compare equal keep
// the order they came in with, which after a first pass is the order that pass left.
void UAchievementPanel::SortList(std::vector<AchievementConfigureDataPtr>& list) {
    std::vector<std::pair<AchievementState, AchievementConfigureDataPtr>> keyed;
    for (auto& entry : list) {
        if (!entry) continue;
        const AchievementRecordDataPtr record = DataManager::GetRecordData(entry->ID);
        keyed.emplace_back(StateOf(*entry, record.get()), entry);
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        return AchievementBefore(a.first, b.first);
    });
    list.clear();
    for (auto& [state, entry] : keyed) list.push_back(entry);
}

// Runs on each activation and on each refresh notification. Both end with the list scrolled back
// to the top, so a refresh loses the reader's place.
void UAchievementPanel::Reflash() {
    SetUp();
    const int total = DataManager::GetCompleteAchievementCount();
    if (Localize* term = Sum_Localize.Get()) term->SetTerm("");
    if (engine::Text* sum = Text_Sum.Get()) {
        // A missing translation falls back to the bare placeholder, so the count still shows. With
        // a count of 12, "Done: {0}" becomes "Done: 12"; only the first placeholder is replaced,
        // and a text without one is shown as it is.
        auto text = LocalizationManager::GetTranslation("text_sumachievment");
        std::string s = text ? *text : "{0}";
        if (auto at = s.find("{0}"); at != std::string::npos)
            s.replace(at, 3, std::to_string(total));
        sum->SetText(s);
    }
    // A reference, not a copy: the sort reorders the shared configuration list itself.
    auto& list = AchievmentConfigureManager::ListData;
    SortList(list);
    UAchievementScroll* scroll = Scroll.Get();
    if (!scroll) return;
    scroll->CleanData();
    for (auto& entry : list) scroll->AddData(entry);
    scroll->InitData();
    scroll->SetScrollTop(0);
}

// Reflash must come first, because its SetUp gives the frame the height that the start and end
// positions are computed from. The background catches taps while the animation runs and lets go in
// the final callback.
void UAchievementPanel::OnEnable() {
    closing_ = false;
    Reflash();
    const float top = TopFrameHeight();
    const float pageHeight = engine::RectOf(this)->rect().height;
    engine::RectTransform* list = List.Get();
    engine::RectTransform* bar = TopAnimation.Get();
    if (engine::Image* bg = Bg.Get()) bg->raycastTarget = true;
    if (GameObject* back = BtnBack.Get())
        if (auto* b = back->GetComponent<engine::Button>()) b->SetInteractable(true);
    if (!list || !bar) return;
    // Start positions just out of view: the list's top edge at the bottom of the page, the bar one
    // full height above its place.
    list->SetAnchoredPositionY(-pageHeight);
    bar->SetAnchoredPositionY(top);
    engine::Ref<UAchievementPanel> self(this);
    auto sequence = engine::Sequence::Create();
    // The list overshoots and settles. With a top of 300 and a page of 1920 it moves from -1920 to
    // -290, back to -305, then to -300, in 0.35 + 0.2 + 0.15 = 0.7 seconds. The bar is joined to
    // the first step and arrives with it.
    sequence->Append(
        engine::UITweens::AnchorPosY(list, 10 - top, 0.35f)->SetEase(engine::Ease::OutSine));
    sequence->Join(engine::UITweens::AnchorPosY(bar, 0, 0.35f)->SetEase(engine::Ease::InOutSine));
    sequence->Append(
        engine::UITweens::AnchorPosY(list, -5 - top, 0.2f)->SetEase(engine::Ease::InOutSine));
    sequence->Append(
        engine::UITweens::AnchorPosY(list, -top, 0.15f)->SetEase(engine::Ease::InOutSine));
    sequence->AppendCallback([self] {
        if (self && self->Bg) self->Bg->raycastTarget = false;
        engine::Log::Info("UAchievementPanel: shown");
    });
    sequence->SetTarget(this);
}

// The flag and the disabled button keep a second tap from starting another closing sequence;
// OnEnable resets both. The collection's return animation is optional and starts alongside the
// first step here.
void UAchievementPanel::OnClickClosed() {
    if (closing_) return;
    closing_ = true;
    if (GameObject* back = BtnBack.Get())
        if (auto* b = back->GetComponent<engine::Button>()) b->SetInteractable(false);
    if (AccountHooks::CollectPanelComeIn) AccountHooks::CollectPanelComeIn(0.35f);
    const float top = TopFrameHeight();
    const float pageHeight = engine::RectOf(this)->rect().height;
    engine::RectTransform* list = List.Get();
    engine::RectTransform* bar = TopAnimation.Get();
    engine::Ref<UAchievementPanel> self(this);
    auto sequence = engine::Sequence::Create();
    // With a top of 300 the list first lifts to -280, then drops off the page while the bar leaves
    // upwards, 0.6 seconds in all. If either part is missing, the sequence holds just the callback
    // and the panel closes without movement.
    if (list && bar) {
        sequence->Append(
            engine::UITweens::AnchorPosY(list, 20 - top, 0.35f)->SetEase(engine::Ease::InOutSine));
        sequence->Append(engine::UITweens::AnchorPosY(list, -pageHeight, 0.25f)
                             ->SetEase(engine::Ease::InOutSine));
        sequence->Join(
            engine::UITweens::AnchorPosY(bar, top, 0.25f)->SetEase(engine::Ease::InOutSine));
    }
    sequence->AppendCallback([self] {
        if (!self) return;
        engine::Log::Info("UAchievementPanel: closed");
        self->gameObject()->SetActive(false);
        engine::Destroy(self->gameObject());
    });
    sequence->SetTarget(this);
}
