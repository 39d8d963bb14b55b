/*
 * Fills one carousel page according to the type of its banner entry. InitBannerItem adds a theme
 * or today card where the type asks for one, and the picture comes from the packaged sprites or
 * from a server bundle that OnBundle receives later. The loading steps and OnClick all read the
 * entry from _data, so it is stored before anything else happens.
 */
#include "screens/home/banner/BannerItem.h"

#include <algorithm>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "data/MonthDailyData.h"
#include "engine/bundle/AssetBundle.h"
#include "engine/log/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/storage/IdValidator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Templates.h"
#include "framework/LanaguageConfigure.h"
#include "screens/home/ConverItem.h"
#include "screens/home/CoverPanel.h"
#include "screens/home/PageViews.h"
#include "screens/home/UGraphCategoryPageView.h"
#include "screens/home/daily/UMonthToday.h"

using engine::RectOf;

namespace {

engine::Vector2 SizeOf(engine::GameObject* o) {
    const auto r = RectOf(o)->rect();
    return {r.width, r.height};
}

}  // namespace

// Sets the carousel's static hook, replacing one set earlier. A page without a BannerItem is left
// as it was built.
void BannerItem::InstallCarouselHook() {
    LoopPageView::InitBannerPage = [](engine::GameObject* page, const TopBannerData& data) {
        if (auto* banner = page->GetComponent<BannerItem>()) banner->InitBannerItem(data);
    };
}

std::string BannerItem::BundlePath(const std::string& imageName) {
    const int language = static_cast<int>(LanaguageConfigure::sLanguage);
    const bool chinese = language == 6 || language == 40 || language == 41;
    return (chinese ? "Ch/tb" : "En/tb") + imageName;
}

void BannerItem::InitBannerItem(const TopBannerData& data) {
    _data = data;
    if (data.bannerType == TopBannerType::Theme) InitTheme();
    // A theme banner goes on to load its picture besides the card, while a daily banner ends with
    // its card.
    if (data.bannerType == TopBannerType::MonthDaily) {
        InitToday();
        return;
    }
    LoadPicture();
}

void BannerItem::OnClick() {
    if (auto* home = CoverPanel::ShareInstance.Get()) home->doBannerClick(_data, this);
}

void BannerItem::InitTheme() {
    engine::GameObject* card =
        engine::Templates::Get().Instantiate(ThemeCardTemplate, gameObject());
    if (!card) return;
    auto* rt = RectOf(card);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    const auto page = SizeOf(gameObject()), size = SizeOf(card);
    // Kept above the visible page until the banner action brings it in.
    rt->SetAnchoredPosition({0, 2 * size.y});
    if (size.x > 0 && size.y > 0) {
        // The larger ratio makes the card cover the page: a 300 by 245 card on a 600 by 245 page
        // gives max(2, 1) = 2, so the width fits and the height overhangs.
        const float s = std::max(page.x / size.x, page.y / size.y);
        rt->SetLocalScale({s, s, 1});
    }
    if (InitThemeInBanner) InitThemeInBanner(card, DataManager::GetThemeData(_data.ImageUrl));
    ScriptThemeItem = card;
    card->SetActive(false);
}

void BannerItem::InitToday() {
    engine::GameObject* card =
        engine::Templates::Get().Instantiate(TodayCardTemplate, gameObject());
    if (!card) return;
    auto* rt = RectOf(card);
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    const auto page = SizeOf(gameObject()), size = SizeOf(card);
    if (size.x > 0 && size.y > 0) {
        // The smaller ratio keeps the whole card inside the page: a 1200 by 245 card on a 600 by
        // 245 page gives min(0.5, 1) = 0.5.
        const float s = std::min(page.x / size.x, page.y / size.y);
        rt->SetLocalScale({s, s, 1});
    }
    if (auto* picture = image.Get()) picture->SetColor({1, 1, 1, 0});
    auto* today = card->GetComponent<UMonthToday>();
    if (!today) engine::Log::Info("InitBannerItem UMonthToday is null ");
    MonthDailyData::SetCurrentDay(today, DataManager::GetTodayMonthDaily());
}

void BannerItem::LoadPicture() {
    const std::string& name = _data.ImageUrl;
    if (_data.Location == GraphLocation::Local) {
        engine::SpritePtr sprite = GetLocalSprite ? GetLocalSprite(name) : nullptr;
        if (auto* picture = image.Get(); picture && sprite) {
            picture->SetSprite(sprite);
            picture->SetOverrideSprite(sprite);
        }
        return;
    }
    // Set only once a server picture has reached the Image, so after a failed load another
    // InitBannerItem asks again.
    if (flag_load) return;
    // The name comes from the server and becomes part of a bundle path.
    if (!engine::IdValidator::Check(name, "top-banner picture")) return;
    TKGameManager* content = TKGameManager::ShareInstance.Get();
    if (!content) return;
    // The bundle may arrive after the page is gone; the callback tests this Ref before touching
    // the item.
    engine::Ref<BannerItem> self(this);
    content->LoadRemoteAssetBundle(
        BundlePath(name), true,
        [self](Torvesk::AssetBundle bundle) {
            if (self) self->OnBundle(bundle);
        },
        false, 0);
}

void BannerItem::OnBundle(const Torvesk::AssetBundle& bundle) {
    if (!bundle) return;
    const std::string& name = _data.ImageUrl;
    const auto& assets = bundle->GetAllAssetNames();
    // Takes the first asset in the bundle, whatever its name; an empty bundle ends up in the log
    // branch below.
    engine::TexturePtr texture = assets.empty() ? nullptr : bundle->LoadTexture(assets.front());
    if (texture) {
        texture->SetName("tb" + name);
        if (auto t2d = std::dynamic_pointer_cast<engine::Texture2D>(texture))
            t2d->wrapMode = engine::TextureWrapMode::Clamp;
        engine::SpritePtr sprite = TKGameManager::CreateSpriteWithTexture(texture);
        if (auto* picture = image.Get()) {
            picture->SetSprite(sprite);
            picture->SetOverrideSprite(sprite);
            flag_load = true;
        } else {
            engine::Log::Info("id Image is null");
        }
    } else {
        engine::Log::Info("topbanner " + name + " tex is null ");
    }
    // Comes last, once the texture has been taken out, and is reached whether or not a picture was
    // found.
    TKAssetBundleManager::UnloadBundle(bundle);
}
