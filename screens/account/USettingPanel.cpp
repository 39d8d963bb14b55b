/*
 * Builds the settings page in two stages: Build makes the fixed frame, and Init measures the page
 * and fills the scrolling content. Init hands the kinds and heights of the table's rows to
 * LayOutSettings, then creates one item for each placement that comes back. Below the title bar
 * the content holds the sign-in item, the rows and the version and user id block, positioned from
 * that one layout. Showing and closing only toggle the object, so what Init made is kept.
 */
#include "screens/account/USettingPanel.h"

#include <cmath>

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "screens/account/AccountHooks.h"
#include "screens/widgets/WidgetLook.h"

using engine::GameObject;
using namespace widget_look;

namespace {
// Pins a rect to its parent's top edge and stretches it across the width; a size delta of 0 in x
// therefore means full width, while y is the plain height.
engine::RectTransform* TopStrip(GameObject* o, float height) {
    auto* rt = engine::RectOf(o);
    rt->SetAnchors({0, 1}, {1, 1});
    rt->SetPivot({0.5f, 1});
    rt->SetSizeDelta({0, height});
    return rt;
}
}  // namespace

USettingPanel* USettingPanel::Build(GameObject* parent) {
    GameObject* o = engine::CreateStretchedUIObject("SettingPanel", parent);
    o->AddComponent<engine::Image>()->SetColor({0.95f, 0.95f, 0.97f, 1});
    auto* panel = o->AddComponent<USettingPanel>();

    GameObject* scroll = engine::CreateUIObject("Scroll", o);
    auto* scrollRt = engine::RectOf(scroll);
    scrollRt->SetAnchors({0, 0}, {1, 1});
    scroll->AddComponent<engine::RectMask2D>();
    scroll->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0});
    GameObject* content = engine::CreateUIObject("ItemParent", scroll);
    // Starts with no height; Init sets the real one when the rows have been laid out.
    auto* contentRt = TopStrip(content, 0);
    auto* scrollView = scroll->AddComponent<engine::ScrollRect>();
    scrollView->content = contentRt;
    scrollView->horizontal = false;
    panel->ScrollRT = scrollRt;
    panel->ItemParent = contentRt;

    // Made after the scroll area, so it is drawn over it.
    GameObject* top = engine::CreateUIObject("TopFrame", o);
    panel->TopFrameRt = TopStrip(top, kTopFrameHeight);
    top->AddComponent<engine::Image>()->SetColor(kBrand);
    engine::Text* title = Term(top, "set_title", 60, engine::Color::white(), {800, 110}, {});
    auto* titleRt = engine::RectOf(title->gameObject());
    titleRt->SetAnchors({0.5f, 0}, {0.5f, 0});
    titleRt->SetPivot({0.5f, 0});
    titleRt->SetAnchoredPosition({0, 30});

    GameObject* info = engine::CreateUIObject("InfoRT", content);
    auto* infoRt = TopStrip(info, kInfoHeight);
    // The two output references are fields of the panel, so Init can later write the values into
    // the texts made here.
    auto row = [&](const char* term, float y, engine::Ref<engine::Text>& titleOut,
                   engine::Ref<engine::Text>& valueOut) {
        engine::Text* t = Term(info, term, 34, kGrey, {300, 60}, {-200, y});
        t->SetAlignment(engine::TextAnchor::MiddleRight);
        titleOut = t;
        engine::Text* v = Plain(info, "", 30, kGrey, {560, 60}, {240, y});
        v->SetAlignment(engine::TextAnchor::MiddleLeft);
        valueOut = v;
    };
    row("set_version", 40, panel->TextVersionTitle, panel->TextVersionContext);
    row("set_user_id", -30, panel->TextUUDTile, panel->TextUUDContext);
    panel->InfoRT = infoRt;
    panel->SignInItem = USignInItem::Build(content, 1080);
    return panel;
}

// Meant to run when the page has its final size and the height hooks are set, since both are read
// only once. The flag is set before the content is checked, so a call that finds no content is not
// repeated either.
void USettingPanel::Init() {
    if (built_) return;
    built_ = true;
    engine::RectTransform* content = ItemParent.Get();
    if (!content) return;
    const float pageWidth = engine::RectOf(this)->rect().width;
    const float pageHeight = engine::RectOf(this)->rect().height;
    const float b = AccountHooks::Height(AccountHooks::BottomFrameHeight);
    const float s = AccountHooks::Height(AccountHooks::SafeAreaTopHeight);
    float topHeight = kTopFrameHeight;
    if (engine::RectTransform* top = TopFrameRt.Get()) {
        // Adds to the current height instead of setting a fixed one; without the built_ guard, a
        // second pass would add the safe area again.
        top->SetSizeDelta({0, top->sizeDelta().y + s});
        topHeight = top->rect().height;
    }
    if (engine::RectTransform* scroll = ScrollRT.Get()) {
        // The rect is stretched over the page, so the offsets are insets from its corners, and the
        // top one must be negative. With a bar of 300 and a bottom frame of 150, the list runs
        // from 300 below the top to 150 above the bottom.
        scroll->SetOffsetMax({0, -topHeight});
        scroll->SetOffsetMin({0, b});
    }
    const float available = pageHeight - s - b - topHeight;

    USignInItem* signIn = SignInItem.Get();
    // A missing sign-in item counts as zero height.
    const float signInHeight = signIn ? engine::RectOf(signIn)->rect().height : 0;
    if (signIn) engine::RectOf(signIn)->SetAnchoredPosition({0, 0});

    std::vector<SettingLayoutRow> rows;
    // One entry per table row in table order, so that placed.row below can be used as an index
    // into ListData. Leaving an entry out here would bind items to the wrong data.
    for (const auto& data : SettingManager::ListData)
        rows.push_back({data.ClickType, USettingItem::kHeight});
    engine::RectTransform* info = InfoRT.Get();
    const float infoHeight = info ? info->rect().height : kInfoHeight;
    Layout = LayOutSettings(rows, signInHeight, infoHeight, available, SeperateOffset);

    for (const auto& placed : Layout.items) {
        USettingItem* item = USettingItem::Build(content->gameObject(), pageWidth);
        auto* rt = engine::RectOf(item);
        rt->SetSizeDelta({pageWidth, USettingItem::kHeight});
        rt->SetAnchoredPosition({0, placed.y});
        item->ShowItem(SettingManager::ListData[placed.row]);
        // The lines follow the layout's decision, because a row alone cannot know whether it
        // begins or ends a group.
        if (placed.upLine) item->UpIsSeperateLine();
        if (placed.downLine) item->DownIsSeperateLine();
        AddItemData(item);
    }
    if (info) {
        info->SetAnchoredPosition({0, Layout.infoY});
        // The block was created before the rows, so it is moved behind them in sibling order to be
        // drawn last.
        info->gameObject()->SetAsLastSibling();
    }
    if (engine::Text* t = TextVersionContext.Get()) t->SetText(AccountHooks::AppVersion);
    if (engine::Text* t = TextUUDContext.Get()) t->SetText(DataManager::GetGuid());
    // This height is what the scroll view can travel over; left at 0, the rows would lie outside
    // the content.
    content->SetSizeDelta({0, Layout.contentHeight});
}

// Only activates the page. It does not call Init, so that has to happen separately for the rows to
// exist.
void USettingPanel::ShowPanel() {
    gameObject()->SetActive(true);
}

void USettingPanel::OnClickClosed() {
    gameObject()->SetActive(false);
}

// Passes the name of a link setting, not an address; the hook does the lookup, and nothing happens
// while it is unset. The privacy and terms handlers work the same way.
void USettingPanel::OnClickFollow() {
    if (AccountHooks::OpenLinkSetting) AccountHooks::OpenLinkSetting("FollowURL");
}

void USettingPanel::OnClickFollowUS() {
    OnClickFollow();
}

void USettingPanel::OnClickPrivacy() {
    if (AccountHooks::OpenLinkSetting) AccountHooks::OpenLinkSetting("PrivacyPolicyURL");
}

void USettingPanel::OnClickTerms() {
    if (AccountHooks::OpenLinkSetting) AccountHooks::OpenLinkSetting("TermsOfUseURL");
}
