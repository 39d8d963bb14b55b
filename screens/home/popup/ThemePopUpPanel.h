#pragma once
// The theme advert: a full-screen picture of the first theme of the server's pop-up table
// that the player cannot play yet; a tap on it opens that theme's page. Each version of the
// pop-up table shows a bounded number of adverts, counted when the picture shows.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "framework/TKAssetBundleManager.h"

class ThemeItem;

class ThemePopUpPanel : public engine::Behaviour {
  public:
    // Shared by every advert for the whole process.
    static inline std::vector<std::string> ListTheme;  // the table's theme ids, in order
    static inline int Index = 0;                       // next position of ListTheme to try
    static inline bool flag_init = false;
    static inline const std::string Save_Key = "ppthemecount";

    // The theme page, grown out of the advert's hidden card (UIManager.ShowOneThemePanel from
    // the top banner); set by the UI root. Unset, a tap only closes the advert.
    static inline std::function<void(ThemeItem* card)> OpenThemePage;

    engine::Ref<engine::Image> BgImage;
    engine::Ref<engine::Image> ThemeImage;
    engine::Ref<ThemeItem> Item;  // hidden: the card the theme page grows out of
    engine::Ref<engine::GameObject> Wait, LoadingImage;  // the picture's spinner
    std::function<void()> ActionClosed;
    std::string CurrentThemeID;

    static void init();
    static bool CanShowThemePopUp(int MaxSameThemPopUpCount);
    static void Clean();
    // "ppthemecount_<version>" of the current pop-up table.
    static std::string CountKey(int version) { return Save_Key + "_" + std::to_string(version); }
    static std::string GetNextThemeId();
    // Forgets the process's theme list, so the next advert reads the table again.
    static void ForgetList();
    // The bundle of a theme's advert picture in the current language.
    static std::string PicturePath(const std::string& themeID);

    void Awake() override { init(); }
    void OnDestroy() override;
    void ShowNextTheme();
    void ClosedPanel();
    void OnClickTheme();
    // Whether the advert's picture is in (the spinner has stopped).
    bool PictureShown() const { return pictureShown_; }

  private:
    void OnPicture(const std::string& themeID, const std::string& path,
                   const Torvesk::AssetBundle& bundle);
    bool pictureShown_ = false;
    int request_ = 0;  // a picture that lands after another advert began is dropped
};
