#pragma once
// The app's localisation tables: the multi-language text table, the per-language font
// bundles, the language sprite rows of "Configure/lan", an optional language bundle and the
// current language, which is English whatever the device says. Filled once at start-up by
// `init` (LoadManager calls it), before any screen asks for a text.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/LanguageTables.h"

namespace engine {
class AssetBundle;
class Image;
}  // namespace engine

class LanaguageConfigure {
  public:
    static inline bool NeedLoad = false;
    static inline std::shared_ptr<engine::AssetBundle> lanaguageAB;
    static inline std::vector<LanaguageData> ListData;
    static inline std::vector<LanString> ListString;
    static inline SystemLanguage sLanguage = SystemLanguage::English;
    static inline std::shared_ptr<LanStringManager> LanaguageStringManager =
        std::make_shared<LanStringManager>();
    static inline std::shared_ptr<CWFontManager> FontManager = std::make_shared<CWFontManager>();
    static inline std::vector<SystemLanguage> ListLanguages;

    // A sprite of the loaded sprite atlases by name; set by the start-up loading.
    static inline std::function<engine::SpritePtr(const std::string&)> GetSpriteWithName;
    // A sprite resource by path; set where sprites are loaded from resources.
    static inline std::function<engine::SpritePtr(const std::string&)> LoadSpriteResource;

    // The start-up fill: text table, font table, the Chinese languages, "Configure/lan",
    // and English as the language.
    static void init();
    static void LoadLanaguageStringManager();
    static void LoadFontAssetMannger();
    static void SaveLanaguageStringManager();
    static void SaveFontAssetManager();

    static int GetLanStringVersion();
    static int SetLanStringVersion(int version);
    // A newer table replaces the current one and is stored; an older or equal one changes
    // nothing. False only for a text that is no text table (logged; the table stays).
    static bool ChangeLanStringManager(const std::string& json);
    static void ChangeLanStringManager(std::shared_ptr<LanStringManager> NewManager);
    static std::string GetStringWithID(const std::string& id);

    static CWFontAssetPtr FindFontAssets(const std::string& id);
    static void ChangeFontAssetManager(const CWFontManager& NewManager);
    static void RequestFontAssetMananger(CWFontAssetPtr nfontAsset, CWFontAssetPtr oFontAsset);

    static const LanaguageData* FindPath(const std::string& id);
    // The sprite of the current language for the id, put on the image when one is given.
    static engine::SpritePtr LoadSprite(const std::string& id, engine::Image* target = nullptr);
    static void loadLanaguageAssetBundle(const std::string& name);
    static std::string GetTopBannerURl();

    // Tests: back to the state before init.
    static void Reset();

    static inline const std::string kStringKey = "lanstring";
    static inline const std::string kFontKey = "FontAsset";
};
