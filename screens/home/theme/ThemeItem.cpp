/*
 * Fills a theme card and keeps it current. InitData, OnEnable and the two theme messages lead to
 * InitTheme, while OnEnable takes a banner card to InitThemeInBanner; both set the title, the cost
 * block and the cover. The cover comes later, through a routine whose handle, Cor, is shared by
 * RequestCover, which adds no second wait to a running one, and StopCover, which ends the wait
 * when the card is disabled. Taps are passed on to the UI root through ThemeHooks.
 */
#include "screens/home/theme/ThemeItem.h"

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/GraphCellHooks.h"
#include "screens/home/theme/ThemeCover.h"
#include "screens/home/theme/ThemeHooks.h"
#include "services/TKAnalytics.h"

using Torvesk::CWNotificationDelegateCenter;

// A block that is switched off keeps its old text, which is written afresh when its kind is next
// shown.
void ShowThemeCost(const std::vector<ThemeItemTypeObject>& blocks, ThemeCostType shown,
                   const std::string& tokenText, const std::string& countText) {
    for (const ThemeItemTypeObject& block : blocks) {
        const bool on = block.CostType == shown;
        if (auto* o = block.TargetObject.Get()) o->SetActive(on);
        auto* text = block.TextContent.Get();
        if (!on || !text) continue;
        text->SetText(shown == ThemeCostType::Token ? tokenText : countText);
    }
}

void ThemeItem::Awake() {
    InitTheme();
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_ThemeUnlock,
                                                   {this, &ThemeItem::doEventRefill});
    CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_CompleteThemeGraph,
                                                   {this, &ThemeItem::doEventRefill});
    listening_ = true;
}

void ThemeItem::OnDestroy() {
    // Each removal must name the same target and method as its registration in Awake; the flag
    // skips both when Awake has not run.
    if (!listening_) return;
    CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_ThemeUnlock,
                                                      {this, &ThemeItem::doEventRefill});
    CWNotificationDelegateCenter::removeEventListener(MsgEvent::Msg_CompleteThemeGraph,
                                                      {this, &ThemeItem::doEventRefill});
    listening_ = false;
}

void ThemeItem::OnEnable() {
    // Ending the old wait also clears Cor; a wait left running would make RequestCover start none
    // for this fill.
    StopCover();
    if (Data && !Data->ID.empty()) {
        if (EnumClickFrom == ThemeItemClickFrom::TopBanner)
            InitThemeInBanner(Data);
        else
            InitTheme(Data);
    }
}

void ThemeItem::OnDisable() {
    StopCover();
}

void ThemeItem::StopCover() {
    if (Cor.Valid()) StopRoutine(Cor);
    Cor = {};
}

void ThemeItem::doEventRefill(const Torvesk::Notification&) {
    // An inactive card skips the message, since OnEnable refills it from Data. The refill matters
    // to the cost block: an unlock turns the price into a count, and a completed picture changes
    // that count.
    if (Data && gameObject()->activeInHierarchy()) InitTheme(Data);
}

void ThemeItem::InitData(ThemeDataPtr data) {
    CWScrollItem<ThemeDataPtr>::InitData(data);
    InitTheme(Data);
}

// The name is handed over as a localisation term, not as finished text. The component found or
// added is kept, so later fills skip the search.
void ThemeItem::TitleTerm(const std::string& term) {
    // A card whose template names only the title text gets its term component here.
    if (!Title_Localize && TextTitle) {
        engine::GameObject* o = TextTitle->gameObject();
        Title_Localize = o->GetComponent<Localize>();
        if (!Title_Localize) Title_Localize = o->AddComponent<Localize>();
    }
    if (auto* localize = Title_Localize.Get()) localize->SetTerm(term);
}

void ThemeItem::InitTheme() {
    if (auto* root = ThemeRoot.Get()) root->SetActive(true);
}

void ThemeItem::FillCost(const ThemeData& data) {
    // An unlocked theme shows its count whatever its price kind: a Token theme of 12 pictures that
    // costs 200 reads 200 while locked, and 3/12 once it is open with three completed.
    const ThemeCostType shown =
        DataManager::IsUnLockTheme(data.ID) ? ThemeCostType::None : data.CostType;
    const int done = shown == ThemeCostType::None ? DataManager::ThemeCompleteGraphCount(data) : 0;
    ShowThemeCost(ListThemeTypeRoot, shown, std::to_string(data.CostValue),
                  std::to_string(done) + "/" + std::to_string(data.ListGraph.size()));
}

void ThemeItem::RequestCover(const ThemeData& data) {
    _id = data.ID;
    flag_CoverFailed = false;
    GraphCellHooks::Play(wait.Get(), waitImage.Get());
    theme_cover::Request(data);
    // A wait that is still running is kept, not doubled. An inactive card asks for the cover but
    // starts no wait; OnEnable comes back here when the card is shown.
    if (WaitingForCover() || !gameObject()->activeInHierarchy()) return;
    engine::Ref<ThemeItem> self(this);
    Cor = StartRoutine(theme_cover::Await(_id, [self](engine::SpritePtr sprite) {
        // The card can go, or lose its data, while the cover is on its way; the result is then
        // dropped.
        ThemeItem* me = self.Get();
        if (!me || !me->Data) return;
        me->flag_CoverFailed = !sprite;
        auto* mask = me->GraphMask.Get();
        // Without a mask or flag_FitCover the box is zero, and theme_cover::Show then leaves the
        // image's size alone.
        theme_cover::Show(me->ThemeImage.Get(), sprite,
                          mask && me->flag_FitCover ? mask->rect().size() : engine::Vector2{});
        GraphCellHooks::Stop(me->wait.Get(), me->waitImage.Get());
    }));
}

void ThemeItem::InitTheme(const ThemeDataPtr& data) {
    if (!data) return;
    TitleTerm(data->NameID);
    if (auto* mark = NewTips.Get()) mark->SetActive(!DataManager::HasThemeShowNewBefore(data->ID));
    // Filling a card counts as having seen the theme for the home screen's badge.
    DataManager::RecordThemeRedDot(data->ID);
    FillCost(*data);
    RequestCover(*data);
}

void ThemeItem::InitThemeInBanner(const ThemeDataPtr& data) {
    if (!data) return;
    // InitTheme relies on Data being set already, but here the data and the origin are stored as
    // well, so that a later OnEnable refills the card as a banner.
    Data = data;
    EnumClickFrom = ThemeItemClickFrom::TopBanner;
    TitleTerm(data->NameID);
    if (auto* mark = NewTips.Get()) mark->SetActive(false);
    FillCost(*data);
    // This tint stays until the cover routine sets white for a sprite or the placeholder grey for
    // none.
    if (auto* image = ThemeImage.Get()) image->SetColor(BeforColor);
    RequestCover(*data);
}

void ThemeItem::OnClickTheme() {
    if (!Data) return;
    // A banner card is centred before the hook runs, because the page grows out of the card from
    // where it then stands. With the root at x 375, a card at 410 moves to 375.
    if (EnumClickFrom == ThemeItemClickFrom::TopBanner) {
        // To the middle of the screen: the canvas's centre, y and z kept.
        engine::GameObject* top = gameObject();
        while (top->Parent()) top = top->Parent();
        auto* rt = engine::RectOf(this);
        const engine::Vector3 p = rt->position();
        rt->SetPosition({engine::RectOf(top)->position().x, p.y, p.z});
    }
    engine::Log::Info("ThemeItem: opening " + Data->ID);
    if (ThemeHooks::ShowOneThemePanel) ThemeHooks::ShowOneThemePanel(this, EnumClickFrom);
    const std::string suffix = DataManager::GetAnalyticsSuffix("Theme");
    DataManager::AddGraphAnalytices(AnalyticsGraphType::Click, "Theme");
    if (TKAnalytics* analytics = TKAnalytics::ShareInstance()) {
        analytics->EventClickGraph(Data->ID, suffix);
        analytics->EventClickGraphCount(suffix);
    }
    CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_StopBannerAutoRoll);
}

void ThemeItem::OnClickBuyTheme() {
    if (Data && ThemeHooks::ShowThemeBuy) ThemeHooks::ShowThemeBuy(Data);
}
