/*
 * Loads, replaces and stores the text and font tables, and looks up texts, fonts and sprites by id
 * for sLanguage. init prefers a table kept in the settings to the built-in one. Downloaded tables
 * come in through ChangeLanStringManager and ChangeFontAssetManager, which compare versions with
 * what is held. Both managers start as empty tables, and the lookups dereference them without a
 * null check, so they must never be set to null.
 */
#include "framework/LanaguageConfigure.h"

#include <algorithm>

#include "engine/bundle/AssetBundle.h"
#include "engine/log/Log.h"
#include "engine/storage/Paths.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Image.h"
#include "framework/StringHelper.h"
#include "framework/UtilityFile.h"

namespace {

// Null while no settings store is current; loading then uses the built-in tables and saving does
// nothing.
engine::Settings* Store() {
    return engine::Settings::Current();
}

// The stored table when it parses; one that does not is kept aside under "<key>.corrupt" so
// that the built-in table takes over without losing what was there.
template <class Table>
std::optional<Table> LoadTable(const std::string& key, const std::string& resource) {
    std::string error;
    // An empty string counts as nothing stored. A stored table that parses wins without a version
    // comparison with the built-in one.
    if (auto* store = Store(); store && !store->GetString(key).empty()) {
        const std::string text = store->GetString(key);
        if (auto table = Table::FromJson(text, &error)) return table;
        engine::Log::Error("stored " + key + " is no table (" + error + "); kept as " + key +
                           ".corrupt, reading " + resource);
        // Copied before the key is deleted. With the key gone, later loads go straight to the
        // built-in table until a table is saved again.
        store->SetString(key + ".corrupt", text);
        store->DeleteKey(key);
    }
    auto text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Error("no built-in table " + resource);
        return std::nullopt;
    }
    if (auto table = Table::FromJson(*text, &error)) return table;
    engine::Log::Error("built-in table " + resource + " is no table: " + error);
    return std::nullopt;
}

void Store(const std::string& key, const engine::Json& json) {
    if (auto* store = Store()) store->SetString(key, json.dump(4));
}

bool IsChinese(SystemLanguage language) {
    return std::find(LanaguageConfigure::ListLanguages.begin(),
                     LanaguageConfigure::ListLanguages.end(),
                     language) != LanaguageConfigure::ListLanguages.end();
}

}  // namespace

// Rows are appended to ListData, so a second run without Reset would repeat them.
void LanaguageConfigure::init() {
    LoadLanaguageStringManager();
    LoadFontAssetMannger();
    // IsChinese searches this list, so before init or after Reset no language counts as Chinese.
    ListLanguages = {SystemLanguage::Chinese, SystemLanguage::ChineseSimplified,
                     SystemLanguage::ChineseTraditional};
    if (auto rows = Torvesk::UtilityFile::DecodeByTextAsset("Configure/lan");
        rows && !rows->empty()) {
        // Row 0 is skipped, as is a row whose first cell contains ///.
        for (size_t r = 1; r < rows->size(); ++r) {
            const auto& row = (*rows)[r];
            if (!row.empty() && row[0].find("///") != std::string::npos) continue;
            ListData.emplace_back();
            auto& data = ListData.back();
            if (row.size() < 5) {
                engine::Log::Error("LanaguageConfigure::init: Configure/lan row " +
                                   std::to_string(r + 1) + " has " + std::to_string(row.size()) +
                                   " cells, 5 wanted");
                break;
            }
            data.ID = row[0];
            data.enPath = row[1];
            data.enAtlas = Torvesk::StringHelper::ConvertToBoolean(row[2]);
            data.cnPath = row[3];
            data.cnAtlas = Torvesk::StringHelper::ConvertToBoolean(row[4]);
        }
    }
    sLanguage = SystemLanguage::English;
}

void LanaguageConfigure::LoadLanaguageStringManager() {
    if (auto table = LoadTable<LanStringManager>(kStringKey, "Configure/DefaultLanString"))
        LanaguageStringManager = std::make_shared<LanStringManager>(std::move(*table));
}

void LanaguageConfigure::LoadFontAssetMannger() {
    if (auto table = LoadTable<CWFontManager>(kFontKey, "Configure/FontAssetConfigure"))
        FontManager = std::make_shared<CWFontManager>(std::move(*table));
}

void LanaguageConfigure::SaveLanaguageStringManager() {
    Store(kStringKey, LanaguageStringManager->ToJson());
}

void LanaguageConfigure::SaveFontAssetManager() {
    Store(kFontKey, FontManager->ToJson());
}

int LanaguageConfigure::GetLanStringVersion() {
    return LanaguageStringManager->Version;
}

// ChangeLanStringManager compares against this number: after setting 5, a table of version 5 is
// ignored and 6 is taken. The whole table is stored again, not just the number.
int LanaguageConfigure::SetLanStringVersion(int version) {
    LanaguageStringManager->Version = version;
    SaveLanaguageStringManager();
    return version;
}

bool LanaguageConfigure::ChangeLanStringManager(const std::string& json) {
    std::string error;
    auto table = LanStringManager::FromJson(json, &error);
    if (!table) {
        engine::Log::Error("ChangeLanStringManager: the downloaded text table is no table (" +
                           error + "); keeping version " + std::to_string(GetLanStringVersion()));
        return false;
    }
    ChangeLanStringManager(std::make_shared<LanStringManager>(std::move(*table)));
    return true;
}

void LanaguageConfigure::ChangeLanStringManager(std::shared_ptr<LanStringManager> NewManager) {
    // Ownership is shared with the caller, so changes made to the table after it is accepted show
    // here too.
    if (!NewManager || NewManager->Version <= LanaguageStringManager->Version) return;
    LanaguageStringManager = std::move(NewManager);
    SaveLanaguageStringManager();
}

std::string LanaguageConfigure::GetStringWithID(const std::string& id) {
    return LanaguageStringManager->GetContext(id, sLanguage);
}

CWFontAssetPtr LanaguageConfigure::FindFontAssets(const std::string& id) {
    return FontManager->FindCWFontAsset(id, sLanguage);
}

// Merges only the entries of sLanguage. A held font of version 2 that is offered 3 is requested
// into the held object; offered 2 or 1, it is refreshed at its own version. A font not yet held is
// added, then requested as its own target.
void LanaguageConfigure::ChangeFontAssetManager(const CWFontManager& NewManager) {
    for (auto& entry : NewManager.ListLanFontAssets) {
        if (!entry || entry->Language != int(sLanguage)) continue;
        auto current = FontManager->FindLanFontAssets(SystemLanguage(entry->Language));
        if (!current) {
            FontManager->AddLanFontAssets(entry);
            for (auto& font : entry->ListFontAssets) RequestFontAssetMananger(font, font);
            continue;
        }
        for (auto& font : entry->ListFontAssets) {
            if (auto have = current->GetFontAsset(font->ID)) {
                if (have->Version < font->Version)
                    RequestFontAssetMananger(font, have);
                else
                    have->Reflash(have->Version, nullptr);
            } else {
                current->AddFontAsset(font);
                RequestFontAssetMananger(font, font);
            }
        }
    }
}

void LanaguageConfigure::RequestFontAssetMananger(CWFontAssetPtr nfontAsset,
                                                  CWFontAssetPtr oFontAsset) {
    if (!nfontAsset || !oFontAsset) return;
    const int version = nfontAsset->Version;
    // Held weakly, so a waiting callback does not keep a font alive; if the font is gone, nothing
    // is saved.
    std::weak_ptr<CWFontAsset> target = oFontAsset;
    // A held font keeps its old version until the callback runs, so the same offer still counts as
    // newer before then. The table is saved only after the version is raised.
    oFontAsset->Reflash(version, [target, version] {
        if (auto font = target.lock()) {
            font->Version = version;
            SaveFontAssetManager();
        }
    });
}

// The first match wins. The pointer leads into ListData, so do not keep it across init or Reset.
const LanaguageData* LanaguageConfigure::FindPath(const std::string& id) {
    for (auto& row : ListData)
        if (row.ID == id) return &row;
    return nullptr;
}

engine::SpritePtr LanaguageConfigure::LoadSprite(const std::string& id, engine::Image* target) {
    if (id.empty()) return nullptr;
    const LanaguageData* row = FindPath(id);
    std::string path;
    bool atlas = false;
    // A language that is neither Chinese nor English leaves path empty and ends in the warning
    // below, with target untouched.
    if (row && IsChinese(sLanguage)) {
        path = row->cnPath;
        atlas = row->cnAtlas;
    } else if (row && sLanguage == SystemLanguage::English) {
        path = row->enPath;
        atlas = row->enAtlas;
    }
    if (path.empty()) {
        engine::Log::Warning("找不到对应的图ID " + id);
        return nullptr;
    }
    engine::SpritePtr sprite;
    // Without a bundle the row's atlas flag picks the hook, and an unset hook gives no sprite.
    // With a bundle the flag is ignored and the hooks are not tried.
    if (!lanaguageAB) {
        if (atlas) {
            if (GetSpriteWithName) sprite = GetSpriteWithName(path);
        } else if (LoadSpriteResource) {
            sprite = LoadSpriteResource(path);
        }
    } else {
        sprite = lanaguageAB->LoadSprite("assets/cwpackage/ui/l/" + path);
        // Tries once more with the extension toggled: a/b.png becomes a/b, and a/b becomes
        // a/b.png.
        if (!sprite) {
            std::string other = path;
            if (auto at = other.find(".png"); at != std::string::npos)
                other.erase(at, 4);
            else
                other += ".png";
            sprite = lanaguageAB->LoadSprite("assets/cwpackage/ui/l/" + other);
        }
    }
    if (!sprite) {
        engine::Log::Warning("<color=red>" + path + " is null~~~~~~~~~~~~~~~</color>");
        return nullptr;
    }
    // Both are set, so an override from an earlier call does not stay in front of the new sprite.
    if (target) {
        target->SetSprite(sprite);
        target->SetOverrideSprite(sprite);
    }
    return sprite;
}

// NeedLoad becomes true even if the load fails. A failed load also drops the bundle held before,
// and LoadSprite goes back to the hooks.
void LanaguageConfigure::loadLanaguageAssetBundle(const std::string& name) {
    NeedLoad = true;
    engine::Log::Info("loadLanaguageAssetBundle " + name);
    const std::string path = "android/" + name;
    lanaguageAB = engine::AssetBundle::LoadFromStreamingAssets(path);
    if (lanaguageAB)
        engine::Log::Info("Load " + path + " success");
    else
        engine::Log::Error("Load " + path + " failed");
}

std::string LanaguageConfigure::GetTopBannerURl() {
    return "https://social.tessera-paint.example/";
}

// The managers become empty tables rather than null because the getters dereference them. The two
// sprite hooks and the stored settings are left as they are.
void LanaguageConfigure::Reset() {
    NeedLoad = false;
    lanaguageAB.reset();
    ListData.clear();
    ListString.clear();
    sLanguage = SystemLanguage::English;
    LanaguageStringManager = std::make_shared<LanStringManager>();
    FontManager = std::make_shared<CWFontManager>();
    ListLanguages.clear();
}
