/*
 * Builds the tip panel in code and registers the builder under the panel's template name.
 * BuildTipPanel makes the full-screen dim and then one hidden card per tip type; Builder::Frame
 * creates each card and adds its entry to ListTips, which TipPanel::ShowTip later searches. The
 * larger tips have their own functions, which also store the labels and buttons that TipPanel
 * fills in or switches. Button taps go back to the panel through Builder::Call. The caller's
 * finish hook runs last, when the whole tree is in place.
 */
#include "screens/painting/TipPanelTemplate.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Templates.h"
#include "framework/BtnAnimations.h"
#include "screens/painting/TipPanel.h"
#include "screens/painting/TipsHolidayPurchased.h"
#include "screens/widgets/WidgetLook.h"
#include "screens/widgets/WidgetTemplates.h"

using engine::GameObject;
using namespace widget_look;

namespace {

using Handler = void (TipPanel::*)();

// Carries what the build functions share. It lives only as long as BuildTipPanel runs, so
// callbacks must not capture it.
struct Builder {
    TipPanel* panel;
    engine::Ref<TipPanel> ref;
    GameObject* root;

    std::function<void()> Call(Handler handler) const {
        // Copies the Ref and the method pointer into the callback, not the Builder itself. The Ref
        // is tested on each tap, so a tap after the panel is gone is ignored.
        return [r = ref, handler] {
            if (r) (r.Get()->*handler)();
        };
    }

    // A white card with its title; `close` adds the close control in its corner.
    GameObject* Frame(TipType tip, const std::string& title, engine::Vector2 size, bool showBg,
                      bool autoRemove, bool close) {
        GameObject* card = Box(root, TipTypeName(tip), size, {0, 0}, engine::Color::white());
        // ShowTip fades this group together with the card's image; without it the texts and
        // buttons on the card would appear at full strength at once.
        card->AddComponent<engine::CanvasGroup>();
        card->AddComponent<engine::Button>();  // taps on the card stay on it
        // An empty title adds no label, for cards that place their own. The position follows the
        // card's height: on a card 640 high the title is centred at 640 / 2 - 140 = 180 above the
        // middle.
        if (!title.empty()) Term(card, title, 50, kInk, {size.x - 120, 220}, {0, size.y / 2 - 140});
        if (close) {
            // Placed from the card's corner: on an 860 by 640 card the centre is at 370, 260,
            // which leaves a margin of 10 between the 100 wide button and the card's edges.
            GameObject* x =
                Button(card, "BtnClose", "", {100, 100}, {size.x / 2 - 60, size.y / 2 - 60}, kGrey,
                       Call(&TipPanel::OnClickClosed));
            Plain(x, "X", 52, engine::Color::white(), {100, 100});
        }
        TipFrame frame;
        frame.tip = tip;
        frame.Frame = card->GetComponent<engine::Image>();
        frame.ShowBg = showBg;
        frame.AutoRemove = autoRemove;
        // The entry holds the card's image, which is how ShowTip reaches the card again to switch
        // it on and fade it.
        panel->ListTips.push_back(frame);
        card->SetActive(false);
        return card;
    }
    // A notice has no dim, no close control and no button of its own, so it relies on auto-removal
    // to go away.
    void Notice(TipType tip, const std::string& term) {
        Frame(tip, term, {820, 360}, false, true, false);
    }
    // Refers to the entry of the latest Frame call. Use it at once: the next Frame call grows the
    // vector and may move its entries.
    TipFrame& Last() { return panel->ListTips.back(); }
};

// The card opens without a title term because its title joins a month name with a pattern, which
// MonthRewardSetUp does through the Localize stored here. The "+300" and "0/0" texts are
// placeholders that the same method overwrites.
void BuildMonthReward(Builder& b) {
    TipPanel* p = b.panel;
    GameObject* card = b.Frame(TipType::MonthReward, "", {900, 760}, true, false, true);
    engine::Text* title = Plain(card, "", 54, kInk, {760, 120}, {0, 250});
    p->TextMonthDailyTitle = title;
    p->MonthDaily_Localize = title->gameObject()->AddComponent<Localize>();
    GameObject* icon = BuildRewardIcon(card, static_cast<int>(Enum_HolidayItemsType::Diamond), 110);
    Centered(icon, {110, 110}, {-70, 100});
    p->TextMonthDailyReward = Plain(card, "+300", 56, kInk, {200, 110}, {80, 100});
    GameObject* track = Box(card, "BarBack", {700, 44}, {0, -40}, {0.9f, 0.9f, 0.92f, 1});
    GameObject* fill = engine::CreateStretchedUIObject("Bar", track);
    auto* bar = fill->AddComponent<engine::Image>();
    bar->SetColor(kGold);
    // The bar is stretched over its track and shows progress through the fill amount, from 0 to 1,
    // so its size never has to change.
    bar->SetType(engine::Image::Type::Filled);
    bar->SetFillMethod(engine::Image::FillMethod::Horizontal);
    bar->SetFillAmount(0);
    p->Bar = bar;
    p->TextMonthDailyProgress = Plain(card, "0/0", 40, kInk, {300, 60}, {0, -110});
    p->BtnOk = Button(card, "BtnOk", "btn_claim", {560, 120}, {0, -260}, kBrand,
                      b.Call(&TipPanel::OnClickGetMonthReward));
    // BtnNot and BtnComplete are plain boxes with no handler, since they only report a state. They
    // share BtnOk's place and size, and MonthRewardSetUp shows one of the three.
    p->BtnNot = Box(card, "BtnNot", {560, 120}, {0, -260}, kGrey);
    Term(p->BtnNot.Get(), "month_not_complete", 40, engine::Color::white(), {540, 120});
    p->BtnComplete = Box(card, "BtnComplete", {560, 120}, {0, -260}, {0.45f, 0.72f, 0.45f, 1});
    Term(p->BtnComplete.Get(), "gift_claimed", 44, engine::Color::white(), {540, 120});
}

void BuildTokenReward(Builder& b) {
    TipPanel* p = b.panel;
    GameObject* card =
        b.Frame(TipType::TokenReward, "tip_reward_title", {860, 640}, true, false, true);
    GameObject* icon = BuildRewardIcon(card, static_cast<int>(Enum_HolidayItemsType::Diamond), 130);
    Centered(icon, {130, 130}, {-80, 40});
    p->TextReward = Plain(card, "+0", 64, kInk, {240, 130}, {90, 40});
    // Both buttons occupy the same spot. TokenRewardSetUp shows this one for a plain reward and
    // the video one for a reward that has to be earned first.
    p->TokenReward_BtnOk = Button(card, "BtnOk", "btn_ok", {560, 120}, {0, -200}, kBrand,
                                  b.Call(&TipPanel::OnClickTokenRewardOK));
    p->TokenReward_BtnAds = Button(card, "BtnAds", "btn_watch", {560, 120}, {0, -200}, kGold,
                                   b.Call(&TipPanel::OnClickTokenRewardAdsGet));
    p->TokenReward_BtnAds->AddComponent<BtnAdsHint>();  // an ad offer pulses
}

void BuildVersion(Builder& b) {
    TipPanel* p = b.panel;
    // No auto-removal and no close control: the card goes only through the buttons below. The
    // suggest root offers a way to put the update off, the force root has just the update button.
    GameObject* card = b.Frame(TipType::VersionUpdateTips, "", {880, 700}, true, false, false);
    GameObject* suggest = engine::CreateStretchedUIObject("SuggestRoot", card);
    Term(suggest, "dialog_update", 52, kInk, {760, 120}, {0, 230});
    p->TextDescription1 = Plain(suggest, "", 38, kInk, {760, 240}, {0, 50});
    Button(suggest, "BtnUpdate", "btn_update", {560, 120}, {0, -150}, kBrand,
           b.Call(&TipPanel::OnClickUpdate));
    Button(suggest, "BtnLater", "btn_cancel", {560, 110}, {0, -280}, kGrey,
           b.Call(&TipPanel::OnClickClosed));
    p->SuggestRoot = suggest;
    GameObject* force = engine::CreateStretchedUIObject("ForceRoot", card);
    Term(force, "tip_version_force", 52, kInk, {760, 120}, {0, 230});
    p->TextDescription2 = Plain(force, "", 38, kInk, {760, 240}, {0, 50});
    Button(force, "BtnUpdate", "btn_update", {560, 120}, {0, -200}, kBrand,
           b.Call(&TipPanel::OnClickUpdate));
    p->ForceRoot = force;
    // The suggest root is left on, so it is the one seen if VersionSetUp returns early for lack of
    // version data.
    force->SetActive(false);
}

void BuildManyReward(Builder& b) {
    GameObject* card =
        b.Frame(TipType::ManyReward, "tip_many_reward_title", {960, 900}, true, false, true);
    auto* list = card->AddComponent<TipsHolidayPurchased>();
    engine::Ref<TipsHolidayPurchased> ref(list);
    list->Frame = card;
    // Gives the list a way back to its panel, while the panel gets the list in UManyRewards;
    // TipPanel uses that to fill it and to settle the rewards on closing.
    list->Panel = b.ref;
    b.panel->UManyRewards = list;
    const Enum_HolidayItemsType kinds[] = {
        Enum_HolidayItemsType::Diamond, Enum_HolidayItemsType::Hint, Enum_HolidayItemsType::Bucket,
        Enum_HolidayItemsType::Dropper, Enum_HolidayItemsType::Brush};
    // The views sit in one row; only the kinds of the list show, centred.
    GameObject* row = engine::CreateUIObject("Items", card);
    Centered(row, {900, 200}, {0, 140});
    for (auto kind : kinds) {
        GameObject* item = engine::CreateUIObject(HolidayItemsTypeName(kind), row);
        Centered(item, {160, 200});
        BuildRewardIcon(item, static_cast<int>(kind), 120);
        // Child 0 is the icon because it is made before the count label. Adding another child
        // ahead of it would move the wrong object.
        Centered(item->Child(0), {120, 120}, {0, 30});
        engine::Text* count = Plain(item, "x0", 44, kInk, {160, 60}, {0, -70});
        UHolidayItems view;
        view.Data.ItemsType = kind;
        view.Target = item;
        view.ListText.emplace_back(count);
        // The view keeps its kind next to its object and count label, so the list can match a
        // reward to the view by type.
        list->ListItems.push_back(view);
        item->SetActive(false);
    }
    auto* layout = row->AddComponent<engine::HorizontalLayoutGroup>();
    // The layout only positions the views and leaves their 160 by 200 size alone. Two visible
    // views take 160 + 40 + 160 = 360 of the 900 wide row and sit centred in it.
    layout->childControlWidth = layout->childControlHeight = false;
    layout->childForceExpandWidth = layout->childForceExpandHeight = false;
    layout->SetChildAlignment(engine::TextAnchor::MiddleCenter);
    layout->SetSpacing(40);
    GameObject* common = engine::CreateStretchedUIObject("CommonRewardRoot", card);
    // The claim buttons of both roots call the same handler; the roots differ in layout and in the
    // multiplier label.
    Button(common, "BtnGet", "btn_claim", {560, 120}, {0, -100}, kBrand, [ref] {
        if (ref) ref->OnClickGetRewards();
    });
    list->CommonRewardRoot = common;
    GameObject* twice = engine::CreateStretchedUIObject("DoubleRewardRoot", card);
    list->Text_Multiple = Plain(twice, "X2", 72, {0.9f, 0.35f, 0.2f, 1}, {300, 100}, {0, -60});
    Button(twice, "BtnGet", "btn_claim", {420, 100}, {0, -340}, kGrey, [ref] {
        if (ref) ref->OnClickGetRewards();
    });
    list->DoubleRewardRoot = twice;
    // The video button belongs to the card and not to either root, so switching the roots does not
    // hide it; it has to be shown or hidden by itself.
    list->BtnAds = Button(card, "BtnAds", "btn_watch", {560, 120}, {0, -210}, kGold, [ref] {
        if (ref) ref->OnClickAdsGetRewards();
    });
    list->BtnAds->AddComponent<BtnAdsHint>();
}

GameObject* BuildTipPanel(GameObject* parent, const std::function<void(TipPanel*)>& finish) {
    GameObject* o = engine::CreateStretchedUIObject("TipPanel", parent);
    auto* bg = o->AddComponent<engine::Image>();
    // Starts fully transparent. ShowTip raises the alpha for tips with ShowBg and otherwise leaves
    // it at 0 and lets taps through.
    bg->SetColor({0, 0, 0, 0});
    auto* panel = o->AddComponent<TipPanel>();
    panel->BgImage = bg;
    Builder b{panel, engine::Ref<TipPanel>(panel), o};

    b.Notice(TipType::Download, "tip_saved");
    b.Frame(TipType::BuyTokenSuccess, "tip_buy_token_success", {820, 460}, false, true, false);
    // This is the one frame here with a TextValue, the label ShowTip fills from the table's
    // "value" entry.
    b.Last().TextValue = Plain(b.Last().Frame->gameObject(), "", 64, kInk, {400, 100}, {0, -80});
    b.Notice(TipType::UnlockTheme, "tip_unlock_theme");
    b.Notice(TipType::DownloadFailed, "tip_download_failed");
    BuildMonthReward(b);
    b.Notice(TipType::RemoveLogo, "tip_remove_logo");
    BuildTokenReward(b);
    BuildVersion(b);
    // Both tips get the same card, with the type's name used as the title term. They stay until
    // the button is tapped.
    for (auto tip : {TipType::TipAutoColor, TipType::TipLayerColor}) {
        GameObject* card = b.Frame(tip, TipTypeName(tip), {860, 520}, true, false, false);
        Button(card, "BtnOk", "btn_ok", {520, 120}, {0, -150}, kBrand,
               b.Call(&TipPanel::OnClickClosed));
    }
    {
        GameObject* card =
            b.Frame(TipType::TipTracking, "TipTracking", {860, 620}, true, false, false);
        Button(card, "BtnAllow", "btn_allow", {560, 120}, {0, -90}, kBrand,
               b.Call(&TipPanel::OnClickTrackAllow));
        Button(card, "BtnNot", "btn_not_now", {560, 110}, {0, -230}, kGrey,
               b.Call(&TipPanel::OnClickTracking_Not));
    }
    BuildManyReward(b);
    b.Notice(TipType::SignInSilentFailed, "tip_sign_in_failed");
    {
        GameObject* card =
            b.Frame(TipType::SignOutConfirm, "tip_sign_out", {860, 580}, true, false, false);
        Button(card, "BtnSignOut", "btn_sign_out", {560, 120}, {0, -70}, {0.86f, 0.3f, 0.3f, 1},
               b.Call(&TipPanel::OnClickSignOut));
        Button(card, "BtnCancel", "btn_cancel", {560, 110}, {0, -210}, kGrey,
               b.Call(&TipPanel::OnClickClosed));
    }
    b.Notice(TipType::ResolveLink, "tip_resolve_link");
    {
        // The close control matters here: it lets the player leave without going on to the shop,
        // which the button opens after closing the tip.
        GameObject* card =
            b.Frame(TipType::NonEnoughDiamond, "tip_not_enough", {860, 520}, true, false, true);
        Button(card, "BtnMore", "btn_more_diamond", {560, 120}, {0, -130}, kGold,
               b.Call(&TipPanel::MoreDiamond));
    }
    b.Notice(TipType::HintBucketTips, "tip_pick_colour");
    {
        GameObject* card =
            b.Frame(TipType::DumpConfirm, "tip_dump_confirm", {860, 520}, true, false, false);
        Button(card, "BtnOk", "btn_ok", {520, 120}, {0, -150}, kBrand,
               b.Call(&TipPanel::OnClickDumpOK));
    }
    {
        GameObject* card =
            b.Frame(TipType::DeleteAccount, "tip_delete_account", {860, 580}, true, false, false);
        Button(card, "BtnDelete", "btn_delete", {560, 120}, {0, -70}, {0.86f, 0.3f, 0.3f, 1},
               b.Call(&TipPanel::OnClickDeleteAccount));
        Button(card, "BtnCancel", "btn_cancel", {560, 110}, {0, -210}, kGrey,
               b.Call(&TipPanel::OnClickClosed));
    }
    // Called once per built panel, after the frames exist, so the hook may look through ListTips
    // or add to it. An empty hook is allowed.
    if (finish) finish(panel);
    return o;
}

}  // namespace

// The hook is kept inside the registered builder and used again for each panel made from the
// template, so what it captures must stay valid for as long as the template is registered.
void RegisterTipPanelTemplate(std::function<void(TipPanel*)> finish) {
    engine::Templates::Get().Register(
        "Prefabs/UI/Panel/TipPanel",
        [finish = std::move(finish)](GameObject* parent) { return BuildTipPanel(parent, finish); });
}
