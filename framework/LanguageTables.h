#pragma once
// The records of the language tables: the multi-language text table, the per-language font
// bundles and the language sprite rows. Stored as JSON of plain records by field name.
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/serialization/Json.h"
#include "framework/SystemLanguage.h"

struct StringContent {
    int Language = int(SystemLanguage::English);
    std::string Content;
};

struct LanStringData {
    std::string ID;
    std::vector<StringContent> ListContent;
    // The text of that language, else the first English one, else none.
    std::optional<std::string> GetString(SystemLanguage language) const;
};

class LanStringManager {
  public:
    int Version = 0;
    std::vector<LanStringData> ListString;

    // The text of the first entry with that id; "" for an id without an entry or without a
    // text in that language or English. Each missing id is logged once.
    std::string GetContext(const std::string& ContextID, SystemLanguage language) const;

    engine::Json ToJson() const;
    // None (with the reason) for a text that is no text table.
    static std::optional<LanStringManager> FromJson(const std::string& text, std::string* error);

  private:
    mutable std::set<std::string> logged_;
};

class CWFontAsset : public std::enable_shared_from_this<CWFontAsset> {
  public:
    std::string ID, Name;
    std::string Path;  // the font bundle, below "android/"
    int Version = 0;
    std::string fontAsset;  // the loaded font's name; filled at run time, not stored

    // Loads the font bundle "android/" + Path at version v; set by the content layer. It calls
    // back with the loaded font's name, or "" when the load failed.
    static inline std::function<void(const std::string& path, int version,
                                     std::function<void(const std::string& font)>)>
        LoadFontBundle;
    void Reflash(int v, std::function<void()> callBack);
};
using CWFontAssetPtr = std::shared_ptr<CWFontAsset>;

class CWLanFontAsset {
  public:
    int Language = int(SystemLanguage::English);
    std::vector<CWFontAssetPtr> ListFontAssets;
    CWFontAssetPtr GetFontAsset(const std::string& id) const;
    void AddFontAsset(CWFontAssetPtr font) { ListFontAssets.push_back(std::move(font)); }
};
using CWLanFontAssetPtr = std::shared_ptr<CWLanFontAsset>;

class CWFontManager {
  public:
    std::vector<CWLanFontAssetPtr> ListLanFontAssets;
    CWLanFontAssetPtr FindLanFontAssets(SystemLanguage language) const;
    void AddLanFontAssets(CWLanFontAssetPtr entry) {
        ListLanFontAssets.push_back(std::move(entry));
    }
    CWFontAssetPtr FindCWFontAsset(const std::string& id, SystemLanguage language) const;

    engine::Json ToJson() const;
    static std::optional<CWFontManager> FromJson(const std::string& text, std::string* error);
};

struct LanaguageData {
    std::string ID;
    std::string enPath;
    bool enAtlas = false;
    std::string cnPath;
    bool cnAtlas = false;
    std::string cntPath;
    bool cntAtlas = false;
    std::string jpPath;
    bool jpAtlas = false;
    std::string koPath;
    bool koAtlas = false;
};

struct LanString {
    std::string ID, Context;
};

struct LanData {
    std::string Id, EnPath;
    void InitData(const std::vector<std::string>& row) {
        if (row.size() > 0) Id = row[0];
        if (row.size() > 1) EnPath = row[1];
    }
};
