/*
 * Builds one achievement row in code, fills it from the achievement's configuration and the
 * player's record, and pays out a reached step. InitData, OnEnable and a claim all lead to
 * Reflash, which derives the whole look from StateOf, so the row keeps no progress of its own.
 * OnClickGetReward changes the record and tokens in DataManager, saves, and then notifies the
 * other listeners through an event.
 */
#include "screens/account/UAchievementItem.h"

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/account/AccountHooks.h"
#include "screens/account/AchievementOrder.h"
#include "screens/widgets/WidgetLook.h"
#include "services/TKAnalytics.h"

using engine::GameObject;
using namespace widget_look;

namespace {
// An unset or vanished reference is skipped, so callers need no check.
void SetShown(const engine::Ref<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}
// Only the first "{0}" is replaced; a text without one comes back unchanged.
std::string Format(std::string s, const std::string& value) {
    if (auto at = s.find("{0}"); at != std::string::npos) s.replace(at, 3, value);
    return s;
}
}  // namespace

UAchievementItem* UAchievementItem::Build(GameObject* parent, float width) {
    GameObject* o = engine::CreateUIObject("AchievementItem", parent);
    auto* rt = engine::RectOf(o);
    rt->SetAnchors({0.5f, 1}, {0.5f, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({width - 40, kHeight - 20});
    o->AddComponent<engine::Image>()->SetColor(engine::Color::white());
    auto* item = o->AddComponent<UAchievementItem>();
    engine::Ref<UAchievementItem> ref(item);
    // The text column starts 200 right of the left edge and leaves 320 free on the right for the
    // buttons. For width 1080, w is 1040 and left is -520, so the column is 520 wide, from -320 to
    // 200, with its centre at -60.
    const float w = width - 40;
    const float left = -w / 2;

    GameObject* icon = Box(o, "Icon", {150, 150}, {left + 110, 20}, {0.9f, 0.92f, 0.96f, 1});
    item->Icon = icon->GetComponent<engine::Image>();
    item->Icon->SetPreserveAspect(true);
    engine::Text* level = Plain(o, "", 34, kBrand, {150, 50}, {left + 110, -90});
    item->Text_Level = level;
    engine::Text* title = Term(o, "", 46, kInk, {w - 520, 70}, {left + 200 + (w - 520) / 2, 95});
    title->SetAlignment(engine::TextAnchor::MiddleLeft);
    item->Text_Title = title;
    item->Title_Localize = title->gameObject()->GetComponent<Localize>();
    engine::Text* des = Term(o, "", 34, kGrey, {w - 520, 60}, {left + 200 + (w - 520) / 2, 35});
    des->SetAlignment(engine::TextAnchor::MiddleLeft);
    item->Text_Des = des;
    item->Des_Localize = des->gameObject()->GetComponent<Localize>();

    GameObject* track = Box(o, "BarTrack", {w - 520, 28}, {left + 200 + (w - 520) / 2, -25},
                            {0.9f, 0.9f, 0.92f, 1});
    GameObject* bar = engine::CreateStretchedUIObject("Bar", track);
    auto* barImage = bar->AddComponent<engine::Image>();
    barImage->SetColor(kGold);
    barImage->SetType(engine::Image::Type::Filled);
    barImage->SetFillMethod(engine::Image::FillMethod::Horizontal);
    item->Bar = barImage;
    engine::Text* progress = Plain(track, "", 26, kInk, {w - 520, 44});
    progress->raycastTarget = false;
    item->Text_Progress = progress;

    GameObject* dots = engine::CreateUIObject("DotParent", o);
    Centered(dots, {w - 520, 40}, {left + 200 + (w - 520) / 2, -90});
    item->DotParent = dots;

    // The claim button, the pending box and the finished mark share this place; Reflash shows one
    // of them at a time.
    const float right = w / 2 - 150;
    GameObject* claim = Button(o, "BtnReward", "", {240, 110}, {right, 0}, kGold, [ref] {
        if (ref) ref->OnClickGetReward();
    });
    item->TextReward = Plain(claim, "", 44, engine::Color::white(), {240, 110});
    GameObject* pending = Box(o, "BtnUnComplete", {240, 110}, {right, 0}, {0.85f, 0.85f, 0.88f, 1});
    item->TextReward2 = Plain(pending, "", 44, engine::Color::white(), {240, 110});
    GameObject* done = engine::CreateUIObject("SucceedObject", o);
    Centered(done, {240, 110}, {right, 0});
    Term(done, "achv_done", 40, {0.3f, 0.7f, 0.4f, 1}, {240, 110});
    item->BtnReward = claim;
    item->BtnUnComplete = pending;
    item->SucceedObject = done;
    return item;
}

// Creates the ladder once, at its full size of kDots, and hides it; Reflash then only switches and
// colours the parts. A filled ListDot marks the work as done, so repeated calls add nothing.
void UAchievementItem::MakeDots() {
    GameObject* parent = DotParent.Get();
    if (!parent || !ListDot.empty()) return;
    const float width = engine::RectOf(parent)->rect().width;
    const float step = width / kDots;
    for (int i = 0; i < kDots; ++i) {
        const float x = -width / 2 + step * (i + 0.5f);
        GameObject* line =
            Box(parent, "Line" + std::to_string(i), {step, 6}, {x + step / 2, 0}, UnCompleteColor);
        line->SetActive(false);
        ListLine.emplace_back(line);
    }
    for (int i = 0; i < kDots; ++i) {
        const float x = -width / 2 + step * (i + 0.5f);
        GameObject* dot = Box(parent, "Dot" + std::to_string(i), {26, 26}, {x, 0}, UnCompleteColor);
        dot->SetActive(false);
        ListDot.emplace_back(dot->GetComponent<engine::Image>());
    }
}

// `data` is moved into the base class, so Reflash reads it back through `Data`.
void UAchievementItem::InitData(AchievementConfigureDataPtr data) {
    CWScrollItem<AchievementConfigureDataPtr>::InitData(std::move(data));
    Reflash();
}

void UAchievementItem::Reflash() {
    // Runs before the data check because the loop below indexes ListLine and ListDot. OnEnable can
    // get here before InitData has supplied data, and then only the ladder is made.
    MakeDots();
    if (!Data) return;
    const AchievementRecordDataPtr record = DataManager::GetRecordData(Data->ID);
    const AchievementState state = StateOf(*Data, record.get());
    const int r = state.level, v = state.progress;
    const int n = static_cast<int>(Data->ListReward.size());
    if (engine::Text* t = Text_Title.Get()) t->SetText(Data->TextID);
    if (Localize* term = Title_Localize.Get()) term->SetTerm(Data->TextID);
    if (engine::Text* t = Text_Level.Get()) t->SetText("Lv." + std::to_string(r + 1));
    for (int i = 0; i < kDots; ++i) {
        if (GameObject* line = ListLine[i].Get()) line->SetActive(i < n && i + 1 < kDots);
        if (engine::Image* dot = ListDot[i].Get()) {
            dot->gameObject()->SetActive(i <= n);
            dot->SetColor(i < r ? CompleteColor : UnCompleteColor);
        }
    }
    // The row may still show the state of an earlier refresh, so all three are hidden before one
    // is chosen.
    SetShown(BtnUnComplete, false);
    SetShown(BtnReward, false);
    SetShown(SucceedObject, false);
    if (state.finished) {
        SetShown(SucceedObject, true);
        if (engine::Image* bar = Bar.Get()) {
            bar->SetFillAmount(1);
            engine::RectOf(bar)->SetAnchors({0, 0}, {1, 1});
        }
        // Leaving here is required: a finished achievement has no next step, so ListReward[r]
        // below would be out of range.
        return;
    }
    const AchievementRewardData& step = Data->ListReward[r];
    const std::string reward = "+" + std::to_string(step.Reward);
    if (engine::Text* t = TextReward.Get()) t->SetText(reward);
    if (engine::Text* t = TextReward2.Get()) t->SetText(reward);
    if (engine::Image* icon = Icon.Get())
        if (engine::SpritePtr sprite = AccountHooks::Sprite(Data->ID)) icon->SetSprite(sprite);
    if (Localize* term = Des_Localize.Get()) term->SetTerm("");
    if (engine::Text* des = Text_Des.Get()) {
        auto text = LocalizationManager::GetTranslation(Data->DesID);
        // Without a translation the raw description id serves as the text, and its "{0}", if it
        // has one, is still filled with the threshold.
        des->SetText(Format(text ? *text : Data->DesID, std::to_string(step.Value)));
    }
    if (engine::Text* t = Text_Progress.Get())
        t->SetText(std::to_string(v) + "/" + std::to_string(step.Value));
    // A counter of 30 toward 40 gives 0.75, so the bar's right anchor ends at three quarters of
    // the track. Counters past the threshold stay at 1.
    const float fill = StepFill(v, step.Value);
    if (engine::Image* bar = Bar.Get()) {
        bar->SetFillAmount(fill);
        // The bar has no sprite to cut: its width shows the fill.
        engine::RectOf(bar)->SetAnchors({0, 0}, {fill, 1});
    }
    SetShown(state.claimable ? BtnReward : BtnUnComplete, true);
}

// Reads the record afresh instead of relying on the button being visible, so a stale row cannot
// pay for a step that is not claimable.
void UAchievementItem::OnClickGetReward() {
    if (!Data) return;
    AchievementRecordDataPtr record = DataManager::GetRecordData(Data->ID);
    if (!record) return;
    // Only a step that is reached pays; a second tap on the same step finds it paid.
    if (!StateOf(*Data, record.get()).claimable) return;
    const int r = record->RewardIndex;
    // The step is looked up with the old index, before the record moves on; StateOf has just
    // confirmed that the index lies within the list.
    const AchievementRewardData step = Data->ListReward[r];
    DataManager::ChangeToken(step.Reward);
    if (TKAnalytics* analytics = TKAnalytics::ShareInstance())
        analytics->EventAchievement(record->ID, r);
    // Advancing the index marks the step as paid, and it must happen before the save for the save
    // to include it. With thresholds 10 and 20 and a counter of 25, the first claim moves from 0
    // to 1 and the row is claimable again at once.
    record->RewardIndex = r + 1;
    DataManager::SaveAchievementManager();
    AccountHooks::Tip(TipType::BuyTokenSuccess, {{"value", "x" + std::to_string(step.Reward)}});
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashAchievement);
    // The row refreshes itself as well, so its new step shows whether or not anything listens to
    // the event.
    Reflash();
}
