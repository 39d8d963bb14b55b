#pragma once
// One page of the top-banner carousel: a picture (packaged, or a server bundle in the
// interface language), the theme card of a theme banner, or the card of today's daily
// picture. A tap hands the entry to the home screen's banner action.
#include <functional>
#include <string>

#include "data/ThemeData.h"
#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/TKAssetBundleManager.h"

class BannerItem : public engine::Behaviour {
  public:
    // A packaged banner picture by name (the language table of sprites); unset: none.
    static inline std::function<engine::SpritePtr(const std::string&)> GetLocalSprite;
    // Fills a theme card for the carousel; unset, the card stays as built.
    static inline std::function<void(engine::GameObject* card, const ThemeDataPtr&)>
        InitThemeInBanner;

    engine::Ref<engine::Image> image;
    std::string TodayCardTemplate;  // carries a UMonthToday
    std::string ThemeCardTemplate;
    engine::Ref<engine::GameObject> ScriptThemeItem;  // the theme banner's card, inactive
    bool flag_load = false;
    TopBannerData _data;

    // Lets the carousel build its pages with this class.
    static void InstallCarouselHook();
    // "Ch/tb" + name in a Chinese interface, else "En/tb" + name.
    static std::string BundlePath(const std::string& imageName);

    void InitBannerItem(const TopBannerData& data);
    void OnClick();

  private:
    void InitTheme();
    void InitToday();
    void LoadPicture();
    void OnBundle(const Torvesk::AssetBundle& bundle);
};
