#pragma once
// Loads, once and synchronously, everything the first screens need from built-in resources:
// the sprite atlases, the text tables, the settings-page table, the achievement table, the
// unpainted-area patterns, the difficulty thresholds and last the whole local state.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "framework/LanguageTables.h"
#include "screens/account/MskSetting.h"
#include "shell/SpriteAtlas.h"

class LoadManager {
  public:
    static inline std::vector<SpriteAtlasPtr> ListAtlas;  // null where an atlas is missing
    static inline std::vector<LanData> ListLanaguageManager;
    static inline std::vector<int> ListDifficult;
    static inline std::vector<MskSetting> ListMsk;
    static inline bool flaginit = false;

    // The tables of higher layers plug in here when they exist; an unset hook is skipped.
    // The text tables (`LanaguageConfigure.init`): a stored table that does not read is
    // theirs to log and replace with the built-in one.
    static inline std::function<void()> LanaguageInit;
    static inline std::function<void()> LoadSettingConfigure;
    // The text tables' sprite lookup and current language.
    static inline std::function<void(const std::string& id, engine::SpritePtr& target)>
        LanaguageLoadSprite;
    static inline std::function<int()> LanaguageSystemLanguage;

    static inline const std::vector<std::string> kAtlasNames = {"Loading", "UICommon", "EnCommon",
                                                                "Achievement", "Banner"};

    static void Init();

    static engine::SpritePtr GetSpriteWithName(const std::string& Name);
    static engine::SpritePtr GetMskSprite(int id);
    static void GetSprite(const std::string& id, engine::SpritePtr& target);
    static int GetSystemLanguage();
    static int ConvertDifficultWithBlocks(int blocks);
    static std::string ConvertLike(long long like);

    // The two built-in tables, each on its own (tests and a re-read after a reset).
    static void LoadMskTable();
    static void LoadDifficultTable();
    // Forgets everything loaded, so that Init runs again (tests).
    static void Reset();

    LoadManager() = delete;
};
