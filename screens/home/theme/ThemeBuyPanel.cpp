/*
 * Runs the pop-up that sells one theme for tokens. ShowTheme takes the theme, resets the state,
 * waits for the cover in a routine and plays the entrance; OnClickBuy charges and unlocks, then
 * closes; OnClickClosed plays the exit and destroys the panel's object. The flags flag_Bought and
 * closing_ keep repeated taps from buying or closing twice, and Cor holds the wait for the cover.
 */
#include "screens/home/theme/ThemeBuyPanel.h"

#include <fmt/format.h>
#include "data/DataManager.h"
#include "data/GConfigure.h"

#include "engine/log/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/TKHelper.h"
#include "screens/home/GraphCellHooks.h"
#include "screens/home/theme/ThemeCover.h"
#include "screens/home/theme/ThemeHooks.h"
#include "services/TKAnalytics.h"

// Disabling stops the wait for the cover, so enabling again runs the whole show anew. It does
// nothing before a theme is set or while the panel closes.
void ThemeBuyPanel::OnEnable() {
    if (Data && !Data->ID.empty() && !closing_) {
        StopCover();
        ShowTheme(Data);
    }
}

void ThemeBuyPanel::OnDisable() {
    StopCover();
}

// Clearing the handle matters as much as stopping: ShowTheme starts a new wait only when Cor holds
// no unfinished one.
void ThemeBuyPanel::StopCover() {
    if (Cor.Valid()) StopRoutine(Cor);
    Cor = {};
}

void ThemeBuyPanel::FadeColor(engine::GameObject* Target, float TargetAlpah, float Time,
                              float Delay) {
    TKHelper::FadeColor(Target, TargetAlpah, Time, Delay, true);
}

void ThemeBuyPanel::ShowTheme(const ThemeDataPtr& themeData) {
    if (!themeData) return;
    closing_ = false;
    // Shown before it takes the theme, so that its enabling does not replay the old one.
    gameObject()->SetActive(true);
    Data = themeData;
    flag_Bought = false;
    if (auto* buy = BtnBuy.Get()) buy->SetInteractable(true);
    _id = Data->ID;
    // The waiting sign runs until the cover's callback stops it.
    GraphCellHooks::Play(wait.Get(), waitImage.Get());
    theme_cover::Request(*Data);
    if (!(Cor.Valid() && !Cor.IsDone()) && gameObject()->activeInHierarchy()) {
        engine::Ref<ThemeBuyPanel> self(this);
        Cor = StartRoutine(theme_cover::Await(_id, [self](engine::SpritePtr sprite) {
            ThemeBuyPanel* me = self.Get();
            if (!me) return;
            auto* mask = me->GraphMask.Get();
            // With no mask to measure, an empty size is passed on.
            theme_cover::Show(me->ThemeGraph.Get(), sprite,
                              mask ? mask->rect().size() : engine::Vector2{});
            GraphCellHooks::Stop(me->wait.Get(), me->waitImage.Get());
        }));
    }
    if (auto* term = Title_Localize.Get()) term->SetTerm(Data->NameID);
    engine::Log::Info("ThemeBuyPanel: offering " + Data->ID);
    ShowThemeCost(ListThemeTypeRoot, Data->CostType, std::to_string(Data->CostValue), "");

    if (auto* frame = Frame.Get()) {
        // The first fade takes no time and sets the alpha to 0, whatever it was; the second brings
        // it up over 0.3 seconds.
        FadeColor(frame->gameObject(), 0, 0, 0);
        FadeColor(frame->gameObject(), 1, 0.3f, 0);
        frame->SetLocalScale({0.5f, 0.5f, 1});
        engine::UITweens::Scale(frame, 1, 0.3f)->SetEase(engine::Ease::OutSine);
    }
    if (auto* bg = BgImage.Get()) {
        // The dimming keeps its own darkness; only its alpha moves.
        engine::Color c = bg->color();
        c.a = 0;
        bg->SetColor(c);
        engine::UITweens::Fade(bg, kBgAlpha, 0.4f);
    }
}

void ThemeBuyPanel::OnClickBuy() {
    if (!Data || flag_Bought || closing_) return;
    // Themes with another kind of cost are not sold by this button.
    if (Data->CostType != ThemeCostType::Token) return;
    if (DataManager::IsUnLockTheme(Data->ID)) {
        // Bought already (in another pop-up or on another device): nothing more to pay.
        engine::Log::Warning("ThemeBuyPanel: " + Data->ID + " is already bought");
        OnClickClosed();
        return;
    }
    GConfigure* config = GConfigure::ShareInstance.Get();
    // With flag_Diamond set, both the balance check here and the charge below are skipped.
    if (!(config && config->flag_Diamond)) {
        // A balance equal to the cost is enough. With 300 tokens against 500 the shop opens and
        // the method leaves before flag_Bought is set, so the button still works after a top-up.
        if (DataManager::GetToken() < Data->CostValue) {
            engine::Log::Info(fmt::format("ThemeBuyPanel: {} tokens are short of {}",
                                          DataManager::GetToken(), Data->CostValue));
            if (ThemeHooks::ShowShopPanel) ThemeHooks::ShowShopPanel();
            return;
        }
    }
    // The first press that buys disables the button, so a double tap charges once.
    flag_Bought = true;
    if (auto* buy = BtnBuy.Get()) buy->SetInteractable(false);
    // Kept for the log line, since the charge changes the balance.
    const int before = DataManager::GetToken();
    if (!(config && config->flag_Diamond)) DataManager::ChangeToken(-Data->CostValue);
    engine::Log::Info(fmt::format("ThemeBuyPanel: bought {}, tokens {} -> {}", Data->ID, before,
                                  DataManager::GetToken()));
    if (ThemeHooks::PlaySound) ThemeHooks::PlaySound("reward");
    DataManager::UnlockTheme(Data->ID);
    if (ThemeHooks::ShowUnlockTip) ThemeHooks::ShowUnlockTip();
    if (TKAnalytics* analytics = TKAnalytics::ShareInstance()) analytics->EventBuyTheme(Data->ID);
    OnClickClosed();
}

void ThemeBuyPanel::OnClickClosed() {
    if (closing_) return;
    // Set before the animation starts, so further taps on close or buy are ignored while it plays.
    closing_ = true;
    if (auto* bg = BgImage.Get()) FadeColor(bg->gameObject(), 0, 0.25f, 0);
    engine::Ref<ThemeBuyPanel> self(this);
    auto sequence = engine::Sequence::Create();
    if (auto* frame = Frame.Get())
        sequence->Append(
            engine::UITweens::Scale(frame, 0.5f, 0.25f)->SetEase(engine::Ease::InSine));
    else
        sequence->AppendInterval(0.25f);
    // Deactivating first runs OnDisable, which stops a cover wait still under way before the
    // object is destroyed.
    sequence->AppendCallback([self] {
        if (auto* me = self.Get()) {
            me->gameObject()->SetActive(false);
            engine::Destroy(me->gameObject());
        }
    });
}
