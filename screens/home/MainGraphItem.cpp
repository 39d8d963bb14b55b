/*
 * Shows one catalogue entry as a cell whose badges and progress follow the saved record. InitData
 * binds the entry, Reflash puts the cell into its unstarted look and requests the thumbnail, and
 * ShowData lays the record's progress over that look, so it has to come after Reflash. A tap
 * either plays the unlock video or opens the picture. Hide and Show treat the picture, shadow and
 * label objects one by one, because a layered list moves them out from under the cell.
 */
#include "screens/home/MainGraphItem.h"

#include "data/DataManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/CWAdsScene.h"
#include "framework/CWSaveKey.h"
#include "framework/MsgEvent.h"
#include "screens/home/GraphCellRules.h"

using graph_cell::SetActive;
using graph_cell::SetActiveOf;

void MainGraphItem::Start() {
    ListenForUpdates();
}

void MainGraphItem::OnEnable() {
    // A cell can be enabled before it is bound; there is nothing to refresh until InitData has set
    // an entry.
    if (!Data) return;
    StopPoll();
    Reflash();
}

void MainGraphItem::OnDisable() {
    StopPoll();
}

void MainGraphItem::OnDestroy() {
    StopListening();
    StopPoll();
}

void MainGraphItem::InitData(CGraphDataPtr data) {
    Data = std::move(data);
    if (!rectTransform) rectTransform = engine::RectOf(this);
    if (Data) RawSpriteSize = {Data->SvgWidth, Data->SvgHeight};
    // These parts may hang under a list layer instead of the cell, where they would not follow its
    // size, so it is copied to them.
    const engine::Vector2 size = rectTransform->sizeDelta();
    for (auto* part : {GraphImage.Get(), ShadowRoot.Get(), LanguageRoot.Get()})
        if (part) engine::RectOf(part)->SetSizeDelta(size);
    // A recycled cell is bound while parked and refreshes as it is shown again: once is enough.
    if (gameObject()->activeInHierarchy()) Reflash();
}

void MainGraphItem::Reflash() {
    if (!Data || Data->GraphID.empty() || !ProgressRoot || !Complete || !NewImage ||
        !Image_Recommend || !GraphImage)
        return;
    StartSpinner();
    // A recycled cell still carries the last picture's marks, so progress, completion, ads and
    // lock are switched off before the new entry's state is applied.
    ProgressRoot->SetActive(false);
    SetActiveOf(TextProgress.Get(), false);
    Complete->SetActive(false);
    if (auto* ads = ADsImage.Get()) {
        ads->SetEnabled(false);
        ads->gameObject()->SetActive(false);
    }
    if (auto* lock = LockImage.Get()) {
        lock->SetEnabled(false);
        lock->gameObject()->SetActive(false);
    }
    // A daily cell keeps the month mark that SetMonthDaily turned on; other cells lose it here.
    // The day text then follows whatever state the mark has.
    if (!flag_MonthDailyItem) SetActive(MonthRoot.Get(), false);
    const bool month = MonthRoot && MonthRoot->activeSelf();
    SetActiveOf(TextDaily.Get(), month);
    NewImage->SetEnabled(Data->flag_new);
    NewImage->gameObject()->SetActive(Data->flag_new);
    SetActive(NewText.Get(), Data->flag_new);
    Image_Recommend->SetEnabled(Data->Recommend);
    SetActive(ShadowRoot.Get(), true);
    GraphImage->SetActive(true);

    // The flag tells that the picture belongs to the ads kind and stays true after the unlock.
    // Only the badge depends on AdsGet, which is why OnClick reads the record again.
    flag_Ads = Data->getGraphType == GetGraphType::ads ||
               (flag_MonthDailyItem && DataManager::IsMonthDailyImageNeedAds(Data->GraphID));
    if (flag_Ads) {
        GraphDataPtr record = DataManager::LoadGraphData(Data->GraphID, false);
        if ((!record || !record->AdsGet) && ADsImage) {
            ADsImage->SetEnabled(true);
            ADsImage->gameObject()->SetActive(true);
        }
    }
    RequestThumbnail();
}

// Expects the widgets Reflash checks for to be set. With no record, or a fraction of 0, the badges
// from Reflash stay. At 0.4 the bar fills to 0.4 and the ads and new marks go. At 1 both blocks
// run: the full bar is joined by the complete mark, and the recommendation goes too.
void MainGraphItem::ShowData() {
    if (!Data) return;
    GraphDataPtr record = DataManager::LoadGraphData(Data->GraphID, false);
    if (record) {
        const float fraction = record->CompletePercent;
        if (fraction > 0) {
            engine::RectOf(ProgressRoot.Get())->SetAnchoredPosition({0, 0});
            ProgressRoot->SetActive(true);
            if (auto* bar = ProgressBar.Get()) bar->SetFillAmount(fraction);
            if (auto* text = TextProgress.Get()) {
                text->SetText(GraphCellRules::ProgressText(fraction));
                text->gameObject()->SetActive(true);
            }
            if (auto* ads = ADsImage.Get()) {
                ads->SetEnabled(false);
                ads->gameObject()->SetActive(false);
            }
            NewImage->SetEnabled(false);
            NewImage->gameObject()->SetActive(false);
            SetActive(NewText.Get(), false);
        }
        if (fraction >= 1) {
            Complete->SetActive(true);
            NewImage->SetEnabled(false);
            NewImage->gameObject()->SetActive(false);
            SetActive(NewText.Get(), false);
            Image_Recommend->SetEnabled(false);
        }
    }
    ApplyThumbnailSide();
}

void MainGraphItem::OnClick() {
    if (!Data || Waiting()) return;
    if (flag_Ads) {
        GraphDataPtr record = DataManager::LoadGraphData(Data->GraphID, false);
        // A picture already begun counts as unlocked even if AdsGet is not set: a fraction of 0.1
        // opens at once, while 0 or a missing record leads to the video, provided the saved key
        // below is true as well.
        const bool locked = !record || (!record->AdsGet && record->CompletePercent == 0);
        if (locked && DataManager::GetKeyValue<bool>(CWSaveKey::Key_FirstAdsGetGraph)) {
            PlayUnlockVideo("UnlockGraph_" + Data->GraphID, CWAdsScene::Reward_UnlockGraph);
            // The picture is not opened on this path; the tap ends with starting the video.
            return;
        }
    }
    OpenPicture();
}

void MainGraphItem::SetMonthDaily(int index) {
    SetActive(MonthRoot.Get(), true);
    if (auto* text = TextDaily.Get()) {
        text->gameObject()->SetActive(true);
        text->SetText(std::to_string(index));
    }
    if (auto* badge = NewImage.Get()) {
        badge->SetEnabled(false);
        badge->gameObject()->SetActive(false);
    }
    SetActive(NewText.Get(), false);
    // From now on Reflash leaves the month mark alone and also asks DataManager whether this daily
    // picture needs an ad. No method here clears the flag.
    flag_MonthDailyItem = true;
}

void MainGraphItem::GetSpriteToShow(const engine::SpritePtr& sprite, const std::string& GraphID) {
    // A sprite may arrive after the cell was recycled for another entry; comparing the ids keeps
    // the wrong picture from appearing.
    if (!Data || Data->GraphID != GraphID || !sprite) return;
    id = GraphID;
    ShowTexture(sprite->texture());
}

// Hides in one of two ways: deactivating the cell and its parts, which also ends polling through
// OnDisable, or parking them at HidePosition while they stay active. Detached parts have to be
// handled singly, or they would remain visible without their cell.
void MainGraphItem::Hide(bool flag_Deactive) {
    if (!gameObject() || gameObject()->IsDestroying()) return;
    if (flag_Deactive) {
        gameObject()->SetActive(false);
        for (auto* part :
             {GraphImage.Get(), LoadingImage.Get(), ShadowRoot.Get(), LanguageRoot.Get()})
            SetActive(part, false);
        return;
    }
    const engine::Vector2 park = HidePosition();
    for (auto* part : {gameObject(), GraphImage.Get(), LoadingImage.Get()})
        if (part) engine::RectOf(part)->SetPosition({park.x, park.y, 0});
    for (auto* part : {ShadowRoot.Get(), LanguageRoot.Get()})
        if (part) engine::RectOf(part)->SetLocalPosition({park.x, park.y, 0});
}

// Reactivating a bound cell leads through OnEnable to Reflash. Positions are not restored here,
// and the spinner is left as it is; a layered list realigns the parts in its own Show.
void MainGraphItem::Show() {
    gameObject()->SetActive(true);
    for (auto* part : {GraphImage.Get(), ShadowRoot.Get(), LanguageRoot.Get()})
        SetActive(part, true);
}
