/*
 * Fills a tile with its cover and name, and turns each tap into a select or unselect notification.
 * InitGuideTheme builds `table`, the payload of those notifications, so it has to run before the
 * first tap. OnClickGuideChoose flips the choice at once but sends the notification only when the
 * wave has finished.
 */
#include "screens/painting/GuideItem.h"

#include "content/TKGameManager.h"
#include "engine/log/Log.h"
#include "engine/ui/UITweens.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/Localization.h"
#include "framework/MsgEvent.h"

using Torvesk::CWNotificationDelegateCenter;

void GuideItem::InitGuideTheme(const GuideItemData& guideItemData) {
    graphCategory = guideItemData.Category;
    if (auto* content = TKGameManager::ShareInstance.Get()) {
        engine::Ref<GuideItem> self(this);
        content->LoadLocalAssetBundle(
            "android/guide/" + guideItemData.GuideCoverID,
            [self, cover = guideItemData.GuideCoverID](Torvesk::AssetBundle bundle) {
                if (!bundle) engine::Log::Warning("GuideItem: no cover bundle " + cover);
                if (!self || !bundle) return;
                // The first asset in the bundle is used as the cover for both the grey and the
                // coloured image. An empty bundle leaves them unchanged.
                const auto& names = bundle->GetAllAssetNames();
                engine::SpritePtr sprite = names.empty() ? nullptr : bundle->LoadSprite(names[0]);
                if (!sprite) return;
                for (auto* image : {self->GrayImage.Get(), self->GuideImage.Get()})
                    if (image) image->SetSprite(sprite);
            },
            true);
    }
    if (auto* text = TextCategory.Get()) {
        text->SetText(
            LocalizationManager::GetTranslation(GraphCategoryName(graphCategory)).value_or(""));
        text->SetColor(FadeoutColor);
    }
    table = Torvesk::MakeNotificationData({{"GraphCategory", static_cast<int>(graphCategory)}});
    if (auto* animated = AnimatedObject.Get()) animated->SetActive(ShowAnimatedObject);
    if (auto* wave = Wave.Get()) wave->Init();
}

void GuideItem::OnClickGuideChoose() {
    // Locked until `done` runs, so the choice cannot flip again while the wave is moving and
    // listeners get select and unselect in the order of the taps.
    if (auto* btn = Btn.Get()) btn->SetInteractable(false);
    flag_choose = !flag_choose;
    if (auto* animated = AnimatedObject.Get()) animated->SetActive(false);
    if (auto* mark = ChooseImage.Get()) mark->gameObject()->SetActive(flag_choose);
    if (auto* text = TextCategory.Get())
        engine::UITweens::Color(text, engine::Color::white(), 0.1f);
    engine::Ref<GuideItem> self(this);
    // Runs when the wave ends, or straight away when there is no wave. It takes the outcome as an
    // argument, and the name fades back only after an unselect.
    auto done = [self](bool chosen) {
        if (!self) return;
        CWNotificationDelegateCenter::dispatchEvent(
            chosen ? MsgEvent::Msg_SelectCategory : MsgEvent::Msg_UnSelectCategory, self->table);
        if (!chosen)
            if (auto* text = self->TextCategory.Get())
                engine::UITweens::Color(text, self->FadeoutColor, 0.25f);
        if (auto* btn = self->Btn.Get()) btn->SetInteractable(true);
    };
    VT2dWave* wave = Wave.Get();
    if (flag_choose) {
        if (wave)
            wave->ShowWave([done] { done(true); });
        else
            done(true);
    } else {
        if (wave)
            wave->HideWave([done] { done(false); });
        else
            done(false);
    }
}
