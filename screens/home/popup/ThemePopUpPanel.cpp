/*
 * Picks the next theme the player has not unlocked, downloads its picture and shows it as a
 * full-screen advert. The theme list and the position in it are static: CanShowThemePopUp fills
 * and rewinds them, and ShowNextTheme takes one theme from them. Pictures arrive later through a
 * callback, and request_ tells a current download from an outdated one. Only a picture that was
 * really shown counts towards the limit, which is kept in the settings for each version of the
 * pop-up table. Every way out goes through ClosedPanel, which runs ActionClosed.
 */
#include "screens/home/popup/ThemePopUpPanel.h"

#include "screens/home/theme/ThemeItem.h"

#include <fmt/format.h>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/storage/IdValidator.h"
#include "engine/storage/Settings.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UITweens.h"
#include "framework/CWDump.h"
#include "framework/LanaguageConfigure.h"
#include "screens/home/GraphCellHooks.h"

namespace {

int CurrentCount(int version) {
    const engine::Settings* prefs = engine::Settings::Current();
    return prefs ? prefs->GetInt(ThemePopUpPanel::CountKey(version), 0) : 0;
}

bool NotPlayable(const std::string& id) {
    return !DataManager::IsUnLockTheme(id);
}

}  // namespace

void ThemePopUpPanel::init() {
    if (flag_init) return;
    const auto table = DataManager::PopupManager;
    // Returns without setting flag_init, so a later call tries again once the table is there.
    if (!table) return;
    ListTheme.clear();
    for (const PopupData& entry : table->ListData) {
        if (entry.popup != PopupType::Theme) continue;
        // Its id names the picture's bundle on the server.
        if (!engine::IdValidator::Check(entry.ID, "theme advert")) continue;
        ListTheme.push_back(entry.ID);
    }
    flag_init = true;
}

// Makes the next init read the table afresh; otherwise the list built first stays in use.
void ThemePopUpPanel::ForgetList() {
    ListTheme.clear();
    Index = 0;
    flag_init = false;
}

bool ThemePopUpPanel::CanShowThemePopUp(int MaxSameThemPopUpCount) {
    init();
    // Rewinds the list, so the next ShowNextTheme starts from the first theme still locked.
    Index = 0;
    const auto table = DataManager::PopupManager;
    if (!table) return false;
    const int count = CurrentCount(table->Version);
    engine::Log::Info(fmt::format("CanShowThemePopUp PopUpCount: {} MaxSameThemPopUpCount: {}",
                                  count, MaxSameThemPopUpCount));
    CWDump::AddDumpContext(fmt::format("CanShowThemePopUp PopUpCount:{} MaxSameThemPopUpCount:{}",
                                       count, MaxSameThemPopUpCount));
    // With a limit of 3, counts 0 to 2 pass and 3 is refused. The count belongs to the table
    // version, so a new version starts from 0.
    if (count >= MaxSameThemPopUpCount) return false;
    for (const std::string& id : ListTheme)
        if (NotPlayable(id)) return true;
    return false;
}

void ThemePopUpPanel::Clean() {
    const auto table = DataManager::PopupManager;
    if (!table) return;
    if (engine::Settings* prefs = engine::Settings::Current())
        prefs->SetInt(CountKey(table->Version), 0);
}

std::string ThemePopUpPanel::GetNextThemeId() {
    while (Index >= 0 && Index < static_cast<int>(ListTheme.size())) {
        // Index moves on even when the theme is skipped, so within one pass each entry is looked
        // at once.
        const std::string& id = ListTheme[Index++];
        if (NotPlayable(id)) return id;
    }
    // An empty id tells the caller that the list is used up.
    return {};
}

std::string ThemePopUpPanel::PicturePath(const std::string& themeID) {
    const SystemLanguage lang = LanaguageConfigure::sLanguage;
    const bool chinese = lang == SystemLanguage::Chinese ||
                         lang == SystemLanguage::ChineseSimplified ||
                         lang == SystemLanguage::ChineseTraditional;
    // All three Chinese settings share one picture set and every other language gets the English
    // one: theme 12 gives "Ch/pp12" or "En/pp12".
    return (chinese ? "Ch/pp" : "En/pp") + themeID;
}

void ThemePopUpPanel::OnDestroy() {
    // The tweens are tagged with this panel as their target, so they can be stopped before they
    // touch a destroyed object.
    engine::Tween::KillTarget(this);
}

void ThemePopUpPanel::ShowNextTheme() {
    CurrentThemeID = GetNextThemeId();
    if (CurrentThemeID.empty()) {
        // Closing instead of just returning runs ActionClosed, so the pop-up queue moves on.
        ClosedPanel();
        return;
    }
    // Read before the panel is activated, because the background fades in only if the panel was
    // hidden.
    const bool visible = gameObject()->activeSelf();
    gameObject()->SetActive(true);
    // Stops the tweens of the previous advert before new ones start, or two would drive the same
    // scale and colour.
    engine::Tween::KillTarget(this);
    if (engine::Image* bg = BgImage.Get(); bg && !visible) {
        bg->SetColor({0, 0, 0, 0});
        engine::UITweens::Fade(bg, 0.9f, 0.25f)->SetTarget(this);
    }
    pictureShown_ = false;
    if (engine::Image* image = ThemeImage.Get()) {
        // The last advert's picture does not show under the spinner.
        image->SetColor({1, 1, 1, 0});
        auto* rt = engine::RectOf(image);
        // The picture pops in from half size: it overshoots to 1.2, dips to 0.95 and settles at
        // 1.0, taking 0.65 seconds in all.
        rt->SetLocalScale({0.5f, 0.5f, 1});
        auto grow = engine::Sequence::Create();
        grow->Append(engine::UITweens::Scale(rt, 1.2f, 0.25f)->SetEase(engine::Ease::InOutSine));
        grow->Append(engine::UITweens::Scale(rt, 0.95f, 0.2f)->SetEase(engine::Ease::InOutSine));
        grow->Append(engine::UITweens::Scale(rt, 1.0f, 0.2f)->SetEase(engine::Ease::InOutSine));
        grow->SetTarget(this);
    }
    GraphCellHooks::Play(Wait.Get(), LoadingImage.Get());

    const std::string themeID = CurrentThemeID;
    const std::string path = PicturePath(themeID);
    // Each showing takes a new number and the callback keeps a copy, so a download that finishes
    // after a newer request or after closing can be recognised.
    const int request = ++request_;
    TKGameManager* content = TKGameManager::ShareInstance.Get();
    if (!content) {
        engine::Log::Error("ShowNextTheme error is null " + path);
        return;
    }
    engine::Ref<ThemePopUpPanel> self(this);
    content->LoadRemoteAssetBundle(
        path, true,
        [self, themeID, path, request](Torvesk::AssetBundle bundle) {
            // The callback receives the bundle and has to release it even when nobody wants the
            // picture any more.
            if (!self) {
                if (bundle) TKAssetBundleManager::UnloadBundle(bundle);
                return;
            }
            // This also covers a closed panel, since ClosedPanel raises the number too.
            if (request != self->request_) {
                if (bundle) TKAssetBundleManager::UnloadBundle(bundle);
                return;
            }
            self->OnPicture(themeID, path, bundle);
        },
        false, 0);
}

// Uses the bundle's first asset, either a texture or a sprite whose texture is taken. The bundle
// is unloaded on the success path and on the failure path alike.
void ThemePopUpPanel::OnPicture(const std::string& themeID, const std::string& path,
                                const Torvesk::AssetBundle& bundle) {
    engine::TexturePtr texture;
    if (bundle) {
        const auto& names = bundle->GetAllAssetNames();
        if (!names.empty()) {
            if (bundle->TypeOf(names[0]) == engine::AssetType::Texture)
                texture = bundle->LoadTexture(names[0]);
            else if (bundle->TypeOf(names[0]) == engine::AssetType::Sprite)
                if (auto sprite = bundle->LoadSprite(names[0])) texture = sprite->texture();
        }
    }
    if (!texture) {
        // The spinner keeps turning; the advert is not counted, as the player saw nothing.
        engine::Log::Error("ShowNextTheme error is null " + path);
        if (bundle) TKAssetBundleManager::UnloadBundle(bundle);
        return;
    }
    texture->SetName("pp" + themeID);
    // Clamping stops the picture's opposite edges from bleeding into each other when it is scaled.
    if (auto* t2d = dynamic_cast<engine::Texture2D*>(texture.get()))
        t2d->wrapMode = engine::TextureWrapMode::Clamp;
    if (engine::Image* image = ThemeImage.Get()) {
        engine::SpritePtr sprite = TKGameManager::CreateSpriteWithTexture(texture);
        image->SetSprite(sprite);
        image->SetOverrideSprite(sprite);
        // Undoes the transparent colour set while loading; without it the new picture would stay
        // invisible.
        image->SetColor({1, 1, 1, 1});
        image->gameObject()->SetActive(true);
    }
    GraphCellHooks::Stop(Wait.Get(), LoadingImage.Get());
    pictureShown_ = true;
    // Counted now that the player sees it.
    if (const auto table = DataManager::PopupManager)
        if (engine::Settings* prefs = engine::Settings::Current())
            prefs->SetInt(CountKey(table->Version), CurrentCount(table->Version) + 1);
    TKAssetBundleManager::UnloadBundle(bundle);
}

// A tap always closes the advert. The theme page opens first, and only if the item, the hook and
// the theme's data are all there.
void ThemePopUpPanel::OnClickTheme() {
    if (!CurrentThemeID.empty() && Item && OpenThemePage)
        if (ThemeDataPtr theme = DataManager::GetThemeData(CurrentThemeID)) {
            Item->InitData(theme);
            OpenThemePage(Item.Get());
        }
    ClosedPanel();
}

void ThemePopUpPanel::ClosedPanel() {
    // Outdates any download still running, so its picture is neither shown nor counted after
    // closing.
    ++request_;
    GraphCellHooks::Stop(Wait.Get(), LoadingImage.Get());
    gameObject()->SetActive(false);
    // The callback is taken out of the member before it runs, so it fires once per showing and may
    // itself set a new ActionClosed. It runs last, when the panel is already hidden.
    if (auto closed = std::exchange(ActionClosed, nullptr)) closed();
}
