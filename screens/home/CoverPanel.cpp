/*
 * Runs the home screen: start-up, switching between its panels, the action of a tapped banner and
 * two small scroll helpers. Start parks the category view off to the right, has it create its
 * pages and then shows it, after which it asks for the greeting panels. Tab taps arrive in
 * OnClickBottomButton, which walks ListButtonPanel and shows the panel paired with the tapped
 * button. Work that belongs to other screens leaves through the static hooks, which are tested
 * before they are called. The refresh listener added in Start is taken off again in OnDestroy,
 * with started_ tying the two together.
 */
#include "screens/home/CoverPanel.h"

#include <fmt/format.h>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/ButtonSpine.h"
#include "framework/CWDump.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/ConverItem.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "services/TKAnalytics.h"

using engine::RectOf;

void CoverPanel::Start() {
    CWDump::AddDumpContext("CoverPanel Start");
    ListBottomButton = {BtnCategory, BtnCollect, BtnSetting};
    // The width is also the parking distance: on a screen 1080 wide the category view waits at x =
    // 1080, inactive, until OnClickShowClassGraph puts it back at x = 0.
    ScreenWidth = RectOf(this)->rect().width;
    UGraphCategoryPageView* pages = ClassGraphRoot.Get();
    if (pages) {
        auto* rt = RectOf(pages);
        rt->SetAnchoredPosition({ScreenWidth, rt->anchoredPosition().y});
        pages->gameObject()->SetActive(false);
    }
    if (auto* collect = CollectRoot.Get()) collect->SetActive(false);
    auto sequence = engine::Sequence::Create();
    sequence->AppendInterval(0.5f);
    if (pages) pages->CreateGRaphCategoryPageView();
    // None shows the view without a GotoPage call, so the page it stands on is left alone.
    OnClickShowClassGraph(GraphCategory::None);
    sequence->AppendInterval(1.0f);
    // The diagnostics' start-screen confirmation; its switch is never set in a release.
    sequence->AppendCallback([] {});
    sequence->SetTarget(this);
    Torvesk::CWNotificationDelegateCenter::addEventListener(MsgEvent::Msg_ReflashAllUI,
                                                            {this, &CoverPanel::doEventReflash});
    // The version check is the left operand, so it runs even when no tip hook is set.
    if (DataManager::CheckVersionController() != VersionResult::None && ShowVersionTip)
        ShowVersionTip();
    if (ShowUpdatePanel) ShowUpdatePanel();
    // With no hook the gift counts as claimed, so the pop-up queue gets its turn. The gift panel
    // and the queue exclude each other: an unclaimed gift holds the queue back even if
    // ShowDailyGiftPanel is unset.
    const bool claimed = !DailyGiftClaimed || DailyGiftClaimed();
    if (!claimed) {
        if (ShowDailyGiftPanel) ShowDailyGiftPanel();
    } else if (ShowPopUpQueue) {
        ShowPopUpQueue();
    }
    // Set after the listener is added, so a panel destroyed before its Start does not try to
    // remove a listener it never registered.
    started_ = true;
    CWDump::AddDumpContext("CoverPanel End");
}

void CoverPanel::OnEnable() {
    if (OnEnabled) OnEnabled();
}

void CoverPanel::OnDisable() {
    // Unloading unreferenced assets: shared ownership frees them as their last user lets go.
}

void CoverPanel::OnDestroy() {
    // Awake of a newer panel may already have replaced ShareInstance; the comparison keeps an
    // older panel's destruction from clearing the newer one's entry.
    if (ShareInstance == this) ShareInstance.Reset();
    if (started_)
        Torvesk::CWNotificationDelegateCenter::removeEventListener(
            MsgEvent::Msg_ReflashAllUI, {this, &CoverPanel::doEventReflash});
}

void CoverPanel::OnClickShowClassGraph(GraphCategory category) {
    if (auto* collect = CollectRoot.Get()) collect->SetActive(false);
    UGraphCategoryPageView* pages = ClassGraphRoot.Get();
    if (!pages) return;
    pages->gameObject()->SetActive(true);
    // Both coordinates are reset, which undoes the sideways offset from Start.
    RectOf(pages)->SetAnchoredPosition({0, 0});
    if (category != GraphCategory::None) pages->GotoPage(category);
}

void CoverPanel::OnClickBottomButton(engine::Button* btn) {
    if (btn) engine::Log::Info("CoverPanel: tab " + btn->gameObject()->name() + " shown");
    for (auto& pair : ListButtonPanel) {
        engine::Button* b = pair.Btn.Get();
        // Each pair is compared with the tapped button, so one pass both hides the old panel and
        // shows the new one. With library and collection in the list, a tap on collection gives
        // false for the first and true for the second. A tab without a panel has no pair, and
        // tapping it hides the panels of the other buttons.
        const bool selected = b == btn;
        if (auto* panel = pair.Panel.Get()) panel->SetActive(selected);
        if (b)
            if (auto* spine = b->gameObject()->GetComponent<ButtonSpine>())
                spine->SetClickButton(selected, false);
    }
}

// Makes the listed buttons tappable again, except exceptBtn, whose state is left as it is. Passing
// null enables all that still exist.
void CoverPanel::ClosedBottomButton(engine::Button* exceptBtn) {
    for (auto& ref : ListBottomButton)
        if (auto* b = ref.Get(); b && b != exceptBtn) b->SetInteractable(true);
}

void CoverPanel::OnClickCollect() {
    if (auto* collect = CollectRoot.Get()) {
        auto* rt = RectOf(collect);
        // Moves the collection to x = 0 and keeps its y. It does not activate it: the tab listener
        // calls OnClickBottomButton first for that.
        rt->SetAnchoredPosition({0, rt->anchoredPosition().y});
    }
}

MainInterface CoverPanel::GetMainInterface() const {
    // The collection is tested first, so it wins if both views are active.
    if (CollectRoot && CollectRoot->activeSelf()) return MainInterface::CollectView;
    if (ClassGraphRoot && ClassGraphRoot->gameObject()->activeSelf())
        return MainInterface::CategoryView;
    return MainInterface::MainView;
}

void CoverPanel::HideBottomFrame() {
    if (auto* bar = BottomImage.Get()) {
        auto* rt = RectOf(bar);
        // The bar's pivot is on its bottom edge and it rests at y = 0, so minus its own height
        // puts it just below the screen: a bar 150 high goes to -150. ShowBottomFrame returns it
        // to 0.
        engine::UITweens::AnchorPosY(rt, -rt->rect().height, 0.4f)->SetEase(engine::Ease::InBack);
    }
}

void CoverPanel::ShowBottomFrame() {
    if (auto* bar = BottomImage.Get())
        engine::UITweens::AnchorPosY(RectOf(bar), 0, 0.4f)->SetEase(engine::Ease::OutBack);
}

// Hiding the bar moves it without resizing it, so the height is the same while it is hidden.
// Without a bar the result is 0.
float CoverPanel::GetBottomFrameHeight() const {
    auto* bar = BottomImage.Get();
    return bar ? RectOf(bar)->rect().height : 0.0f;
}

void CoverPanel::doBannerClick(const TopBannerData& data, BannerItem* bannerItem) {
    // The tap is counted before the action is tried, so taps whose action fails or has no hook are
    // counted too.
    if (auto* analytics = TKAnalytics::instance.Get())
        analytics->EventClickTopBanner(data.bannerType);
    switch (data.bannerType) {
        case TopBannerType::Facebook: {
            const std::string url = TopBannerURL ? TopBannerURL() : std::string();
            if (url.empty() || !OpenURL || !OpenURL(url))
                engine::Log::Warning("CoverPanel: the follow page did not open");
            break;
        }
        case TopBannerType::New:
            OnClickShowClassGraph(GraphCategory::New);
            break;
        case TopBannerType::Editor: {
            TKGameManager* content = TKGameManager::ShareInstance.Get();
            // An id that yields no entry ends the case quietly, as does a missing content manager.
            CGraphDataPtr entry = content ? content->GetCGraphData(data.StringHelper) : nullptr;
            if (!entry || !OpenGraph) break;
            engine::TexturePtr texture = TKGameManager::GetTexture2DFromList(entry->GraphID);
            if (!texture) {
                // Not cached yet: a white picture of the artwork's aspect, so the card has
                // something to fly in with.
                const float w = entry->SvgWidth > 0 ? entry->SvgWidth : 2048;
                const float h = entry->SvgHeight > 0 ? entry->SvgHeight : 2048;
                const int side = 64;
                // The longer side gets 64 pixels and the other is scaled: 2048 x 1024 gives 64 x
                // 32. For 4096 x 32 the short side would truncate from 0.5 to 0, so max keeps it
                // at one pixel.
                const int tw = w >= h ? side : std::max(1, static_cast<int>(side * w / h));
                const int th = h >= w ? side : std::max(1, static_cast<int>(side * h / w));
                auto white = engine::Texture2D::Create(tw, th, engine::TextureFormat::RGBA32,
                                                       entry->GraphID);
                white->SetPixels(std::vector<engine::Color>(tw * th, engine::Color::white()));
                white->Apply();
                texture = white;
            }
            OpenGraph(entry, {0, 0}, {entry->SvgWidth, entry->SvgHeight}, texture, {0, 0});
            break;
        }
        case TopBannerType::Rank:
            if (WriteReview) WriteReview();
            break;
        case TopBannerType::Theme:
            if (bannerItem && OpenBannerTheme) OpenBannerTheme(bannerItem);
            break;
        default:
            break;
    }
}

void CoverPanel::doEventReflash(const Torvesk::Notification&) {
    if (auto* pages = ClassGraphRoot.Get()) pages->CreateGRaphCategoryPageView();
}

void TBar::Start() {
    if (auto* frame = TopFrame.Get()) frame->SetActive(false);
}

void TBar::Update() {
    auto* frame = TopFrame.Get();
    if (!frame) return;
    // The component sits on the scrolling header, so its own height is compared with that of the
    // fixed copy. Equal heights already count as reached.
    const bool show = RectOf(this)->position().y >= RectOf(frame)->position().y;
    // SetActive is called on a change of state, not on each frame.
    if (frame->activeSelf() != show) frame->SetActive(show);
}

void TScrollValue::Awake() {
    defaultPosy = RectOf(this)->anchoredPosition().y;
}

void TScrollValue::ScrollValueChange(engine::Vector2 vector2) {
    engine::Log::Info(fmt::format("ScrollValueChange {} {}", vector2.x, vector2.y));
    if (vector2.y >= 0.95f && !Up) {
        auto* rt = RectOf(this);
        auto p = rt->localPosition();
        engine::UITweens::LocalPosition(rt, {p.x, defaultPosy, p.z}, 0.15f);
    }
}
