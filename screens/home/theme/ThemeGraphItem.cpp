/*
 * Fills a picture cell and answers taps on it. InitData stores the picture, Reflash resets the
 * badges and asks for the thumbnail, and ShowData adds the saved progress and uncovers the frame.
 * An inactive cell only stores its data, and OnEnable fills it once it is shown. The lock state
 * that UpdateLock works out decides whether a tap opens the picture or offers the theme, so the
 * unlock message refreshes it too.
 */
#include "screens/home/theme/ThemeGraphItem.h"

#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "screens/home/GraphCellRules.h"
#include "screens/home/theme/ThemePageHooks.h"

using graph_cell::SetActive;
using Torvesk::CWNotificationDelegateCenter;

namespace {

void ShowImage(const engine::Ref<engine::Image>& ref, bool on) {
    if (auto* image = ref.Get()) {
        image->SetEnabled(on);
        image->gameObject()->SetActive(on);
    }
}

}  // namespace

void ThemeGraphItem::Awake() {
    // The handler holds a Ref and looks the cell up on each call, so a message that finds no cell
    // does nothing.
    engine::Ref<ThemeGraphItem> self(this);
    CWNotificationDelegateCenter::addEventListener(
        MsgEvent::Msg_ThemeUnlock, {this, "ThemeGraphItem", [self](const Torvesk::Notification&) {
                                        if (auto* cell = self.Get()) cell->UpdateLock();
                                    }});
    unlockListening_ = true;
    if (!rectTransform) rectTransform = engine::RectOf(this);
}

void ThemeGraphItem::OnDestroy() {
    // The flag limits the removal to a cell whose Awake has registered. Target and name repeat
    // those given in Awake while the handler is empty, so a change to the name must be made in
    // both places.
    if (unlockListening_)
        CWNotificationDelegateCenter::removeEventListener(
            MsgEvent::Msg_ThemeUnlock,
            {this, "ThemeGraphItem", Torvesk::CWOnNotificationDelegate::Handler{}});
    unlockListening_ = false;
    StopPoll();
}

void ThemeGraphItem::OnEnable() {
    if (!Data.GraphData) return;
    StopPoll();
    if (auto* raw = GraphImage512.Get()) raw->SetMaterial("");
    Reflash();
}

void ThemeGraphItem::OnDisable() {
    StopPoll();
}

void ThemeGraphItem::InitData(ThemeGraph data) {
    Data = std::move(data);
    cGraphData = Data.GraphData;
    if (!rectTransform) rectTransform = engine::RectOf(this);
    if (cGraphData) RawSpriteSize = {cGraphData->SvgWidth, cGraphData->SvgHeight};
    if (auto* image = GraphImage.Get())
        engine::RectOf(image)->SetSizeDelta(rectTransform->sizeDelta());
    if (gameObject()->activeInHierarchy()) Reflash();
}

void ThemeGraphItem::Reflash() {
    if (!cGraphData || cGraphData->GraphID.empty()) return;
    StartSpinner();
    SetActive(ProgressRoot.Get(), false);
    SetActive(Complete.Get(), false);
    ShowImage(ADsImage, false);
    if (auto* lock = LockImage.Get()) lock->SetEnabled(false);
    if (!flag_MonthDailyItem) SetActive(MonthRoot.Get(), false);
    ShowImage(NewImage, cGraphData->flag_new);
    SetActive(GraphMask.Get(), false);
    SetActive(GraphImage.Get(), true);
    UpdateLock();
    if (cGraphData->getGraphType == GetGraphType::ads) {
        // An ad picture shows its badge until its saved record has AdsGet set; a picture without a
        // record shows it too.
        GraphDataPtr record = DataManager::LoadGraphData(cGraphData->GraphID, false);
        if (!record || !record->AdsGet) ShowImage(ADsImage, true);
    }
    RequestThumbnail();
}

void ThemeGraphItem::UpdateLock() {
    // A theme that costs 0 counts as open even if it was never unlocked, so its pictures carry no
    // lock and open on a tap.
    flag_UnLock = Data.CostValue == 0 || DataManager::IsUnLockTheme(Data.ThemeID);
    ShowImage(LockImage, !flag_UnLock);
}

void ThemeGraphItem::ShowData() {
    if (!cGraphData) return;
    if (auto* raw = GraphImage512.Get())
        raw->SetMaterial(cGraphData->location == GraphLocation::Local ? "" : HSVMaterial);
    if (auto* image = GraphImage.Get()) image->SetName(Data.ThemeID);
    if (GraphDataPtr record = DataManager::LoadGraphData(cGraphData->GraphID, false)) {
        const float fraction = record->CompletePercent;
        // A started picture trades its new and ad badges for the progress bar: at 0.4 the bar is
        // filled to 0.4 and both badges go. At 0, or without a record, the badges stay as Reflash
        // set them.
        if (fraction > 0) {
            SetActive(ProgressRoot.Get(), true);
            if (auto* bar = ProgressBar.Get()) bar->SetFillAmount(fraction);
            if (auto* text = TextProgress.Get()) {
                text->SetText(GraphCellRules::ProgressText(fraction));
                text->gameObject()->SetActive(true);
            }
            ShowImage(ADsImage, false);
            ShowImage(NewImage, false);
        }
        if (fraction >= 1) ShowImage(NewImage, false);
    }
    ApplyThumbnailSide();
    SetActive(GraphMask.Get(), true);
}

void ThemeGraphItem::OnClick() {
    if (!cGraphData || Waiting()) return;
    if (flag_UnLock) {
        OpenPicture();
        if (ThemePageHooks::ClosedOnThemePanel) ThemePageHooks::ClosedOnThemePanel();
        return;
    }
    // The theme is looked up by its id at the moment of the tap; an id without a theme is logged
    // and opens nothing.
    ThemeDataPtr theme = DataManager::GetThemeData(Data.ThemeID);
    if (!theme) {
        engine::Log::Info(Data.ThemeID + " is null  ");
        return;
    }
    if (ThemePageHooks::ShowThemeBuy) ThemePageHooks::ShowThemeBuy(theme);
}

void ThemeGraphItem::GetSpriteToShow(const engine::SpritePtr& sprite, const std::string& GraphID) {
    // A sprite that arrives after the cell was given another picture carries the old id and is
    // dropped.
    if (!cGraphData || cGraphData->GraphID != GraphID || !sprite) return;
    id = GraphID;
    ShowTexture(sprite->texture());
}

// Picture and spinner are handled apart from the cell because ThemeGraphScroll moves them into
// other layers, where they no longer follow it. With the flag all three are switched off; without
// it they keep their active state and are parked at HidePosition.
void ThemeGraphItem::Hide(bool flag_Deactive) {
    if (!gameObject() || gameObject()->IsDestroying()) return;
    if (flag_Deactive) {
        gameObject()->SetActive(false);
        SetActive(GraphImage.Get(), false);
        SetActive(LoadingImage.Get(), false);
        return;
    }
    const engine::Vector2 park = HidePosition();
    for (auto* part : {gameObject(), GraphImage.Get(), LoadingImage.Get()})
        if (part) engine::RectOf(part)->SetPosition({park.x, park.y, 0});
}

// Only the picture is switched back on with the cell; the spinner is left to StartSpinner in
// Reflash.
void ThemeGraphItem::Show() {
    gameObject()->SetActive(true);
    SetActive(GraphImage.Get(), true);
}
