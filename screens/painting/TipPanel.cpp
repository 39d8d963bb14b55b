/*
 * Shows one tip in the frame made for it, fades it in, and pays what the tip owes before the panel
 * goes. ShowTip picks the frame, lets the tip's set-up method fill it and starts the timed
 * sequence; the button handlers and the timer then end in OnClickClosed, which pays and removes
 * the panel. Token rewards live in a shared TokenOwed record, so that a video callback can still
 * pay after the panel is gone. The records' flags let several exit paths call the same credit code
 * without paying twice.
 */
#include "screens/painting/TipPanel.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UITweens.h"
#include "framework/CWAdsScene.h"
#include "framework/CWDump.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "framework/StringHelper.h"
#include "framework/TextIds.h"
#include "screens/painting/TipsHolidayPurchased.h"
#include "services/CWAdsMediation.h"
#include "services/TKAnalytics.h"

using Torvesk::CWNotificationDelegateCenter;

namespace {

// An unset reference is skipped, so callers need not check which buttons the panel was given.
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
    if (auto* object = o.Get()) object->SetActive(shown);
}

// The month title as the table words it, on one line.
std::string OneLine(std::string s) {
    // The escapes are two characters in the text, a backslash and a letter, not real control
    // characters. A written line break becomes a space, while t and r escapes vanish, so
    // "May\nreward " comes out as "May reward". Other escapes, and a backslash at the very end,
    // are kept as they are.
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size()) {
            char c = s[i + 1];
            if (c == 'n') {
                out += ' ';
                ++i;
                continue;
            }
            if (c == 't' || c == 'r') {
                ++i;
                continue;
            }
        }
        out += s[i];
    }
    // The parameter is unsigned because isspace is undefined for negative values, which the bytes
    // of accented or Asian text can be in a plain char.
    auto space = [](unsigned char c) { return std::isspace(c); };
    out.erase(out.begin(), std::find_if_not(out.begin(), out.end(), space));
    // base() turns the reverse position into the one just after the last non-space character, so
    // the erase takes the trailing spaces alone. For a string of spaces the line above has already
    // left nothing to trim.
    out.erase(std::find_if_not(out.rbegin(), out.rend(), space).base(), out.end());
    return out;
}

std::string Format0(const std::string& pattern, const std::string& value) {
    std::string s = pattern;
    // The search resumes after the inserted value, so a value that itself contains {0} is not
    // expanded again and the loop ends. With "{0}: {0}" and "May", the first hit is at 0, the next
    // search starts at 3, and the result is "May: May".
    for (size_t at = s.find("{0}"); at != std::string::npos; at = s.find("{0}", at + value.size()))
        s.replace(at, 3, value);
    return s;
}

}  // namespace

void TipPanel::Awake() {
    ShareInstance = this;
}

void TipPanel::OnDestroy() {
    // Gone without a word (the game quits, the parent goes): what the tip owes is paid as is.
    if (auto* list = UManyRewards.Get()) list->Settle(false);
    CreditTokens(token_);
    // A newer panel may have taken over ShareInstance in Awake, so it is cleared only when it
    // still points here.
    if (ShareInstance == this) ShareInstance.Reset();
}

const TipFrame* TipPanel::ShownFrame() const {
    return shown_ >= 0 && shown_ < static_cast<int>(ListTips.size()) ? &ListTips[shown_] : nullptr;
}

// Hides the frames of the other tips and remembers the index of the wanted one; if two entries
// carry the same type, the later one is used. The table's entries are optional: a missing or
// differently typed one is read as null and replaced by a default.
void TipPanel::ShowTip(TipType tip, const Hashtable& table) {
    Tip = tip;
    shown_ = -1;
    for (size_t i = 0; i < ListTips.size(); ++i) {
        if (ListTips[i].tip == tip) shown_ = static_cast<int>(i);
        if (auto* frame = ListTips[i].Frame.Get()) frame->gameObject()->SetActive(false);
    }
    if (shown_ < 0) {
        engine::Log::Warning("TipPanel: no frame for the tip " + TipTypeName(tip));
        // A reward still reaches the player.
        if (tip == TipType::ManyReward)
            if (auto* list = TableValue<std::vector<HolidayItems>>(table, "ManyReward"))
                for (const auto& item : *list) CreditHolidayItems(item);
        if (tip == TipType::ManyReward)
            if (auto* told = TableValue<std::function<void()>>(table, "OnSettled"); told && *told)
                (*told)();
        if (tip == TipType::TokenReward) {
            // The set-up marks a plain reward as owed, so the next line pays it. A video reward
            // stays unowed, since no video was watched, and nothing is paid.
            TokenRewardSetUp(table);
            CreditTokens(token_);
        }
        // Set before Remove so that a late close call returns at once.
        closed_ = true;
        Remove();
        return;
    }
    TipFrame& target = ListTips[shown_];
    gameObject()->SetActive(true);
    engine::Image* frame = target.Frame.Get();
    if (frame) frame->gameObject()->SetActive(true);
    if (!table.empty())
        if (engine::Text* text = target.TextValue.Get()) {
            // An empty table leaves the label's built text alone, while a table without "value"
            // clears it.
            const std::string* value = TableValue<std::string>(table, "value");
            text->SetText(value ? *value : "");
        }
    switch (tip) {
        case TipType::MonthReward: {
            const DMonthDailyPtr* month = TableValue<DMonthDailyPtr>(table, "DMonthDaily");
            if (month && *month) MonthRewardSetUp(*month);
            break;
        }
        case TipType::TokenReward:
            TokenRewardSetUp(table);
            break;
        case TipType::VersionUpdateTips:
            VersionSetUp();
            break;
        case TipType::ManyReward:
            if (auto* list = UManyRewards.Get()) {
                const auto* items = TableValue<std::vector<HolidayItems>>(table, "ManyReward");
                list->Show(items ? *items : std::vector<HolidayItems>{}, table);
            }
            break;
        default:
            break;
    }

    engine::Image* bg = BgImage.Get();
    if (bg) {
        bg->SetAlpha(0);
        // A notice without a dim lets the screen under it be used.
        bg->raycastTarget = target.ShowBg;
    }
    engine::CanvasGroup* group =
        frame ? frame->gameObject()->GetComponent<engine::CanvasGroup>() : nullptr;
    if (frame) frame->SetColor({1, 1, 1, 0});
    if (group) group->SetAlpha(0);
    // Ends a sequence left from an earlier call on this panel, whose callback could otherwise
    // close the new tip too soon.
    engine::Tween::KillTarget(this);
    engine::Ref<TipPanel> self(this);
    const bool autoRemove = target.AutoRemove;
    auto sequence = engine::Sequence::Create();
    if (frame) sequence->Append(engine::UITweens::Fade(frame, 1, kFadeSeconds));
    if (group) sequence->Join(engine::UITweens::Fade(group, 1, kFadeSeconds));
    if (target.ShowBg && bg)
        sequence->Insert(0, engine::UITweens::Fade(bg, 200 / 255.0f, kFadeSeconds));
    // The wait starts after the fades, so an auto-removed tip closes 0.25 + 2.0 = 2.25 seconds
    // after it is shown. For the other tips the callback does nothing and they wait for a button.
    sequence->AppendInterval(kShowSeconds);
    sequence->AppendCallback([self, autoRemove] {
        if (self && autoRemove) self->OnClickClosed();
    });
    sequence->SetTarget(this);
}

void TipPanel::Remove() {
    gameObject()->SetActive(false);
    _data.reset();
    _TokenRewardValue = 0;
    engine::Destroy(gameObject());
}

void TipPanel::OnClickClosed() {
    // The timer, the close control and a finished video can each arrive here; the first one does
    // the work and the rest return.
    if (closed_) return;
    closed_ = true;
    // Closing a reward tip still gives the reward, shown flying in.
    if (auto* list = UManyRewards.Get()) list->Settle(true);
    CreditTokens(token_);
    Remove();
}

void TipPanel::MonthRewardSetUp(const DMonthDailyPtr& month) {
    _data = month;
    // The month must not be null here; both callers check it first.
    const int done = DataManager::GetMonthComplete(month.get());
    const int total = month->Day;
    if (engine::Text* title = TextMonthDailyTitle.Get()) {
        std::string name;
        if (Localize* localize = MonthDaily_Localize.Get()) {
            // The title label is used as scratch space: the month's term is set to read its name
            // back, then the pattern's term is set and read below. The finished text has to be
            // written last, or the second SetTerm would replace it. Without a Localize the name
            // stays empty.
            localize->SetTerm(TextIds::MonthLong(month->MonthNumber()));
            name = title->text();
            localize->SetTerm(TextIds::text_monthReward);
        }
        title->SetText(OneLine(Format0(title->text(), name)));
    }
    if (engine::Text* progress = TextMonthDailyProgress.Get())
        progress->SetText(std::to_string(done) + "/" + std::to_string(total));
    // A month that needs nothing shows an empty bar and offers no claim.
    if (engine::Image* bar = Bar.Get())
        bar->SetFillAmount(total > 0 ? std::clamp(static_cast<float>(done) / total, 0.0f, 1.0f)
                                     : 0.0f);
    if (engine::Text* reward = TextMonthDailyReward.Get())
        reward->SetText("+" + std::to_string(kMonthReward));
    Show(BtnOk, false);
    Show(BtnNot, false);
    Show(BtnComplete, false);
    // Exactly one of the three is shown. With 31 days, 30 done shows BtnNot; 31 done shows BtnOk
    // while the reward is unclaimed and BtnComplete afterwards.
    if (total <= 0 || done < total)
        Show(BtnNot, true);
    else if (DataManager::IsThisMonthDailyCompleteNotGetReward(*month))
        Show(BtnOk, true);
    else
        Show(BtnComplete, true);
}

void TipPanel::OnClickGetMonthReward() {
    DMonthDailyPtr month = _data;
    if (!month) return;
    // Only a finished month whose reward is still there pays.
    if (month->Day <= 0 || DataManager::GetMonthComplete(month.get()) < month->Day ||
        !DataManager::IsThisMonthDailyCompleteNotGetReward(*month))
        return;
    DataManager::ChangeToken(kMonthReward);
    DataManager::RecordMonthDailyReward(month->GeneralMonthDailyID());
    // Runs after the claim is recorded, so the buttons are chosen from the new state.
    MonthRewardSetUp(month);
    DataManager::ReflashRedDot();
    CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_UpdateMonthDailyPerMonthValue);
}

void TipPanel::TokenRewardSetUp(const Hashtable& table) {
    const int* reward = TableValue<int>(table, "reward");
    _TokenRewardValue = reward ? *reward : 0;
    const bool* ads = TableValue<bool>(table, "ads");
    const bool video = ads && *ads;
    // A fresh record is made for each reward, so a video callback still holding an older one
    // cannot touch this one's flags.
    token_ = std::make_shared<TokenOwed>();
    token_->value = _TokenRewardValue;
    // A video reward is owed only once the video is earned.
    token_->owed = !video;
    if (engine::Text* text = TextReward.Get())
        text->SetText("+" + std::to_string(_TokenRewardValue));
    Show(TokenReward_BtnOk, !video);
    Show(TokenReward_BtnAds, video);
}

void TipPanel::CreditTokens(const std::shared_ptr<TokenOwed>& owed) {
    if (!owed || !owed->owed || owed->credited) return;
    // Marked before the tokens and the event go out, so a listener that closes the tip in response
    // cannot cause a second payment.
    owed->credited = true;
    DataManager::ChangeToken(owed->value);
    CWNotificationDelegateCenter::dispatchEvent(
        MsgEvent::Msg_TokenRewardInGamePabel,
        Torvesk::MakeNotificationData({{"reward", owed->value}}));
}

void TipPanel::OnClickTokenRewardOK() {
    CreditTokens(token_);
    OnClickClosed();
}

void TipPanel::OnClickTokenRewardAdsGet() {
    CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get();
    // One video at a time: further taps are ignored until the callback clears the flag. If the
    // video is not earned, the tip stays open and the button works again.
    if (!ads || !token_ || videoPending_) return;
    videoPending_ = true;
    std::shared_ptr<TokenOwed> owed = token_;
    engine::Ref<TipPanel> self(this);
    ads->ShowRewardVideo(
        [self, owed](bool earned) {
            if (self) self->videoPending_ = false;
            if (!earned) return;
            // Earned is earned, even when the tip went meanwhile.
            owed->owed = true;
            CreditTokens(owed);
            if (self) self->OnClickClosed();
        },
        "gameadsgetdiamond", CWAdsScene::Reward_ShopGetDiamond);
}

void TipPanel::VersionSetUp() {
    const auto& data = DataManager::gameData;
    if (!data || !data->vc) return;
    if (engine::Text* t = TextDescription1.Get()) t->SetText(data->vc->VersionDescription);
    if (engine::Text* t = TextDescription2.Get()) t->SetText(data->vc->VersionDescription);
    // Any result other than SuggestTips shows the force root. When the version data is absent the
    // method has already returned, and both roots keep the state they were built with.
    const bool suggest = DataManager::CheckVersionController() == VersionResult::SuggestTips;
    Show(SuggestRoot, suggest);
    Show(ForceRoot, !suggest);
}

void TipPanel::OnClickUpdate() {
    if (GotoStore) GotoStore();
    OnClickClosed();
}

void TipPanel::OnClickTrackAllow() {
    OnClickClosed();
}

void TipPanel::OnClickTracking_Not() {
    // The panel is closed first; what follows uses static hooks and the analytics object, none of
    // which belong to this panel.
    OnClickClosed();
    if (TrackingAllowNot)
        TrackingAllowNot();
    else if (TKAnalytics* analytics = TKAnalytics::ShareInstance())
        analytics->EventTrackingAllowNot();
}

void TipPanel::MoreDiamond() {
    OnClickClosed();
    if (ShowShopGift) ShowShopGift();
}

void TipPanel::OnClickSignOut() {
    if (SignOut) SignOut();
    OnClickClosed();
}

void TipPanel::OnClickDumpOK() {
    OnClickClosed();
    CWDump::PassDump();
}

void TipPanel::OnClickDeleteAccount() {
    OnClickClosed();
    if (DeleteUser) DeleteUser();
}
