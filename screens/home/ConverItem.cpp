/*
 * Shows one picture's cell: its thumbnail, progress and marks. InitItem stores the entry and calls
 * Reflash, which puts the marks back to a base state and requests the thumbnail; ShowData then
 * lays the saved progress over that state. Cells are reused for other pictures, so sprites are
 * matched by GraphID before they are shown. OnClick opens the picture or first plays an unlock
 * video.
 */
#include "screens/home/ConverItem.h"

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"
#include "screens/home/GraphCellRules.h"

using graph_cell::SetActive;
using graph_cell::SetActiveOf;

void ConverItem::Start() {
    ListenForUpdates();
}

void ConverItem::OnEnable() {
    StopPoll();
    Reflash();
}

// The content manager was given a raw pointer to this cell, so it is withdrawn both here and in
// OnDestroy.
void ConverItem::OnDisable() {
    StopPoll();
    if (auto* content = TKGameManager::ShareInstance.Get()) content->RemoveConverItem(this);
}

void ConverItem::OnDestroy() {
    StopListening();
    if (auto* content = TKGameManager::ShareInstance.Get()) content->RemoveConverItem(this);
}

// Clears the daily mark of the cell's previous use, so SetMonthDaily has to be called after it.
// Null data leaves the old picture in place.
void ConverItem::InitItem(const CGraphDataPtr& data) {
    if (!rectTransform) rectTransform = engine::RectOf(this);
    flag_MonthDailyItem = false;
    if (!data) return;
    gameObject()->SetName(data->GraphID);
    cGraphData = data;
    Reflash();
}

// Unlike the overload above, this one leaves flag_MonthDailyItem alone, so a daily cell keeps its
// day number.
void ConverItem::InitItem(const CGraphDataPtr& data, engine::Vector2 RawSize) {
    if (!rectTransform) rectTransform = engine::RectOf(this);
    if (!data) return;
    gameObject()->SetName(data->GraphID);
    cGraphData = data;
    RawSpriteSize = RawSize;
    Reflash();
}

void ConverItem::SetMonthDaily(int index) {
    SetActive(MonthRoot.Get(), true);
    if (auto* text = TextDaily.Get()) text->SetText(std::to_string(index));
    SetActiveOf(ADsImage.Get(), false);
    SetActiveOf(NewImage.Get(), false);
    flag_MonthDailyItem = true;
}

void ConverItem::SetShown(bool on) {
    gameObject()->SetActive(on);
    SetActive(GraphImage.Get(), on);
    SetActive(LoadingImage.Get(), on);
}

void ConverItem::GetSpriteToShow(const engine::SpritePtr& sprite, const std::string& GraphID) {
    // A sprite can arrive after the cell has moved on: one asked for picture A is dropped when the
    // cell now holds B. Entry() is tested first because cGraphData is read next.
    if (!Entry() || GraphID != cGraphData->GraphID) {
        engine::Log::Info("GetSpriteToShow  " + GraphID);
        return;
    }
    if (!sprite) return;
    id = GraphID;
    ShowTexture(sprite->texture());
}

// Resets the marks one by one, since a reused cell still carries those of its last picture.
void ConverItem::Reflash() {
    CGraphDataPtr entry = Entry();
    if (!entry) return;
    StartSpinner();
    SetActive(ProgressRoot.Get(), false);
    SetActive(Complete.Get(), false);
    SetActiveOf(ADsImage.Get(), false);
    SetActiveOf(LockImage.Get(), false);
    if (!flag_MonthDailyItem) SetActive(MonthRoot.Get(), false);
    SetActiveOf(NewImage.Get(), entry->flag_new);
    SetActive(GraphMask.Get(), false);
    SetActive(GraphImage.Get(), true);
    if (entry->getGraphType == GetGraphType::ads) {
        GraphDataPtr record = DataManager::LoadGraphData(entry->GraphID, false);
        // An ads picture without a saved record counts as not yet unlocked.
        if (!record || !record->AdsGet) SetActiveOf(ADsImage.Get(), true);
    }
    RequestThumbnail();
}

// A fraction of 0.4 fills the bar to 0.4 and hides the ads and new marks; at 0 the marks set by
// Reflash stay.
void ConverItem::ShowData() {
    CGraphDataPtr entry = Entry();
    if (!entry) return;
    if (GraphDataPtr record = DataManager::LoadGraphData(entry->GraphID, false)) {
        const float fraction = record->CompletePercent;
        if (fraction > 0) {
            SetActive(ProgressRoot.Get(), true);
            if (auto* bar = ProgressBar.Get()) bar->SetFillAmount(fraction);
            if (auto* text = TextProgress.Get())
                text->SetText(GraphCellRules::ProgressText(fraction));
            SetActiveOf(ADsImage.Get(), false);
            SetActiveOf(NewImage.Get(), false);
        }
        if (fraction >= 1) SetActiveOf(NewImage.Get(), false);
    }
    ApplyThumbnailSide();
}

// A tap is ignored while the cell is waiting. A locked ads picture plays the video only if
// Key_FirstAdsGetGraph is set; until then it opens straight away.
void ConverItem::OnClick() {
    CGraphDataPtr entry = Entry();
    if (!entry || Waiting()) return;
    if (entry->getGraphType == GetGraphType::ads) {
        GraphDataPtr record = DataManager::LoadGraphData(entry->GraphID, false);
        if ((!record || !record->AdsGet) &&
            DataManager::GetKeyValue<bool>(CWSaveKey::Key_FirstAdsGetGraph)) {
            PlayUnlockVideo("UnlockGraph", "UnlockGraph");
            return;
        }
    }
    OpenPicture();
}
