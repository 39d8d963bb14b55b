/*
 * Fits the shop page to the screen, scrolls it to a section and keeps the banner ad out of its
 * way. GotoTag is the way in: it shows the page, makes sure SetUp has run and moves the list, at
 * once or with a tween. Enabling and disabling the page hide and restore the banner, and closing
 * destroys the page.
 */
#include "screens/home/shop/UShopPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UITweens.h"
#include "services/CWAdsMediation.h"

// titleY is the title's centre, so half the height is added to reach its top edge. For y -500,
// height 110 and spacing 24 the result is 421: the top edge at -445 ends up 24 below the view's
// top.
float ShopScrollTarget(float titleY, float titleHeight, float spacing) {
    return -(titleY + titleHeight * 0.5f + spacing);
}

// With a view of 1620, a lowest edge at -3000, a last title top at -2400 and spacing 24, the
// margin is 1620 - 624 = 996. The list is then 3996 long and scrolls up to 2376, just what
// ShopScrollTarget asks for that title.
int ShopBottomMargin(float viewHeight, float lowestBottom, float lastTitleTop, float spacing) {
    // A last section taller than the view needs no margin; a negative one would hide rows.
    return std::max(0, static_cast<int>(viewHeight - (lastTitleTop + spacing - lowestBottom)));
}

// Both Start and GotoTag call this, in either order; the flag keeps the notch from being added to
// the bar twice.
void UShopPanel::SetUp() {
    if (setUp_) return;
    setUp_ = true;
    engine::RectTransform* top = TopFrame.Get();
    const float notch = SafeAreaTopHeight ? SafeAreaTopHeight() : 0.0f;
    if (top) top->SetSizeDelta({top->sizeDelta().x, top->rect().height + notch});
    const float topHeight = top ? top->rect().height : 0.0f;
    engine::RectTransform* frame = ShopFrame.Get();
    if (frame) {
        const float pageHeight = engine::RectOf(this)->rect().height;
        frame->SetSizeDelta({frame->sizeDelta().x, pageHeight - topHeight});
        frame->SetAnchoredPosition({frame->anchoredPosition().x, -topHeight});
    }
    engine::VerticalLayoutGroup* layout = VerticalLayout.Get();
    if (!layout || !frame) return;
    engine::RectTransform* list = engine::RectOf(layout);
    // Row positions are read below, so the layout has to be up to date first.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
    float lowestBottom = 0, lastTitleTop = 0;
    for (int i = 0; i < list->gameObject()->ChildCount(); ++i) {
        engine::GameObject* child = list->gameObject()->Child(i);
        if (!child->activeSelf()) continue;
        engine::RectTransform* rt = engine::RectOf(child);
        const float y = rt->anchoredPosition().y, h = rt->rect().height;
        // The anchored y is taken as the row's centre, so list rows must keep a vertically centred
        // pivot.
        lowestBottom = std::min(lowestBottom, y - h / 2);
        const bool isTitle = std::any_of(ListShopTitle.begin(), ListShopTitle.end(),
                                         [&](const ShopItemTitle& t) { return t.Title == rt; });
        if (isTitle) lastTitleTop = std::min(lastTitleTop, y + h / 2);
    }
    engine::RectOffset padding = layout->padding();
    padding.bottom =
        ShopBottomMargin(frame->rect().height, lowestBottom, lastTitleTop, layout->spacing());
    layout->SetPadding(padding);
    // A second pass makes the list's height include the new margin before a scroll relies on it.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
}

void UShopPanel::Show() {
    gameObject()->SetActive(true);
}

void UShopPanel::GotoTag(ShopTag tag, float t) {
    Tag = tag;
    ScrollSeconds = t;
    engine::VerticalLayoutGroup* layout = VerticalLayout.Get();
    engine::RectTransform* list = layout ? engine::RectOf(layout) : nullptr;
    // A hidden page starts again from the top; one already showing scrolls on from where it is.
    if (!gameObject()->activeSelf() && list) list->SetAnchoredPosition({0, 0});
    Show();
    SetUp();
    if (!list) return;
    auto it =
        std::find_if(ListShopTitle.begin(), ListShopTitle.end(),
                     [&](const ShopItemTitle& title) { return title.Tag == tag && title.Title; });
    // A tag without a title, such as kNoShopSection or Diamond, leaves the list where it stands.
    if (it == ListShopTitle.end()) return;
    engine::RectTransform* title = it->Title.Get();
    const float target =
        ShopScrollTarget(title->anchoredPosition().y, title->rect().height, layout->spacing());
    // Leftover scroll motion or an earlier tween would fight the new move over the list's
    // position.
    if (engine::ScrollRect* scroll = Scroll.Get()) scroll->StopMovement();
    engine::Tween::KillTarget(list);
    if (t <= 0) {
        list->SetAnchoredPosition({list->anchoredPosition().x, target});
        return;
    }
    engine::UITweens::AnchorPosY(list, target, t)->SetEase(engine::Ease::OutSine);
}

void UShopPanel::OnEnable() {
    engine::Log::Info("UShopPanel: the shop is shown");
    CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get();
    HasShowBanner = ads && ads->IsShowingBanner();
    if (HasShowBanner) ads->HideBanner();
}

// The banner comes back only if this page found it showing and hid it.
void UShopPanel::OnDisable() {
    if (!HasShowBanner) return;
    if (CWAdsMediation* ads = CWAdsMediation::ShareInstance.Get()) ads->ShowBanner();
}

void UShopPanel::OnDestroy() {
    if (OnClosed) OnClosed();
}

// Deactivating first lets OnDisable restore the banner; OnClosed follows when the object is
// destroyed.
void UShopPanel::OnClickClosed() {
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}
