/*
 * Looks up, loads and stores the language tables: texts by id and language, and fonts by language
 * and id. FromJson builds a table from text and ToJson writes the same fields back, while lookups
 * walk the lists in order and take the first match. Fonts get their loaded name only at run time,
 * through Reflash, which finishes in a callback and then tells listeners that fonts changed.
 */
#include "framework/LanguageTables.h"

#include "engine/log/Log.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"

using engine::Json;

std::optional<std::string> LanStringData::GetString(SystemLanguage language) const {
    // A match with empty Content is returned as it is; the English pass below runs only when the
    // language has no record at all.
    for (auto& c : ListContent)
        if (c.Language == int(language)) return c.Content;
    for (auto& c : ListContent)
        if (c.Language == int(SystemLanguage::English)) return c.Content;
    return std::nullopt;
}

std::string LanStringManager::GetContext(const std::string& ContextID,
                                         SystemLanguage language) const {
    for (auto& entry : ListString) {
        if (entry.ID != ContextID) continue;
        if (auto text = entry.GetString(language)) return *text;
        // Only the first entry with the id counts. When it has no usable text the search ends here
        // and falls to the log line, even if a later entry repeats the id.
        break;
    }
    // A screen asks every frame it redraws; one line an id is enough to find it.
    if (logged_.insert(ContextID).second)
        engine::Log::Warning("GetContext  " + ContextID + "  is not found");
    return "";
}

Json LanStringManager::ToJson() const {
    Json list = Json::array();
    for (auto& entry : ListString) {
        Json contents = Json::array();
        for (auto& c : entry.ListContent)
            contents.push_back(Json{{"Language", c.Language}, {"Content", c.Content}});
        list.push_back(Json{{"ID", entry.ID}, {"ListContent", std::move(contents)}});
    }
    return Json{{"Version", Version}, {"ListString", std::move(list)}};
}

std::optional<LanStringManager> LanStringManager::FromJson(const std::string& text,
                                                           std::string* error) {
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object() || !json->contains("ListString") ||
        !(*json)["ListString"].is_array()) {
        // An empty optional means the parse itself failed; otherwise the text was JSON of the
        // wrong shape. The caller may pass null when it doesn't want the reason.
        if (error) *error = json ? "no ListString array" : "not JSON";
        return std::nullopt;
    }
    LanStringManager table;
    engine::JsonRead(*json, "Version", table.Version);
    engine::JsonForEach(*json, "ListString", [&](const Json& e) {
        LanStringData entry;
        engine::JsonRead(e, "ID", entry.ID);
        engine::JsonForEach(e, "ListContent", [&](const Json& c) {
            StringContent content;
            engine::JsonRead(c, "Language", content.Language);
            engine::JsonRead(c, "Content", content.Content);
            entry.ListContent.push_back(std::move(content));
        });
        table.ListString.push_back(std::move(entry));
    });
    return table;
}

// Starts a load of version v and may return before it ends. The Version field is left as it was.
// callBack does not run when no loader is set or when the font is gone by the time the load ends.
void CWFontAsset::Reflash(int v, std::function<void()> callBack) {
    engine::Log::Info("Reflash " + ID + " " + std::to_string(v));
    if (!LoadFontBundle) {
        engine::Log::Warning("Reflash " + ID + ": no font bundle loader");
        return;
    }
    // The table owns its fonts; a load that ends after the table was replaced changes nothing.
    std::weak_ptr<CWFontAsset> self = weak_from_this();
    // The callback holds only the weak reference, so a pending load does not keep a replaced font
    // alive.
    LoadFontBundle(
        "android/" + Path, v, [self, callBack = std::move(callBack)](const std::string& font) {
            auto me = self.lock();
            if (!me) return;
            // A failed load keeps the name loaded before, but callBack and the event still follow,
            // so a caller waiting for the end of the load can go on.
            if (!font.empty()) me->fontAsset = font;
            if (callBack) callBack();
            // Sent last, because LTextChange answers it by looking its font up again and the new
            // name must be stored by then.
            Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_ReflashFontAssets);
        });
}

CWFontAssetPtr CWLanFontAsset::GetFontAsset(const std::string& id) const {
    for (auto& font : ListFontAssets)
        if (font && font->ID == id) return font;
    return nullptr;
}

CWLanFontAssetPtr CWFontManager::FindLanFontAssets(SystemLanguage language) const {
    // When two entries share a language the earlier one wins, and the fonts of the later one are
    // not searched.
    for (auto& entry : ListLanFontAssets)
        if (entry && entry->Language == int(language)) return entry;
    return nullptr;
}

CWFontAssetPtr CWFontManager::FindCWFontAsset(const std::string& id,
                                              SystemLanguage language) const {
    auto entry = FindLanFontAssets(language);
    // There is no fallback to English here, unlike for texts: a language without an entry, or an
    // entry without the id, gives null.
    return entry ? entry->GetFontAsset(id) : nullptr;
}

Json CWFontManager::ToJson() const {
    Json list = Json::array();
    for (auto& entry : ListLanFontAssets) {
        Json fonts = Json::array();
        for (auto& f : entry->ListFontAssets)
            fonts.push_back(
                Json{{"ID", f->ID}, {"Name", f->Name}, {"Path", f->Path}, {"Version", f->Version}});
        list.push_back(Json{{"Language", entry->Language}, {"ListFontAssets", std::move(fonts)}});
    }
    return Json{{"ListLanFontAssets", std::move(list)}};
}

std::optional<CWFontManager> CWFontManager::FromJson(const std::string& text, std::string* error) {
    auto json = engine::ParseJson(text);
    if (!json || !json->is_object() || !json->contains("ListLanFontAssets") ||
        !(*json)["ListLanFontAssets"].is_array()) {
        if (error) *error = json ? "no ListLanFontAssets array" : "not JSON";
        return std::nullopt;
    }
    CWFontManager table;
    engine::JsonForEach(*json, "ListLanFontAssets", [&](const Json& e) {
        auto entry = std::make_shared<CWLanFontAsset>();
        engine::JsonRead(e, "Language", entry->Language);
        engine::JsonForEach(e, "ListFontAssets", [&](const Json& f) {
            // The font must be held by a shared_ptr, since Reflash relies on weak_from_this;
            // without an owner the lock would fail and the loaded name would be dropped.
            auto font = std::make_shared<CWFontAsset>();
            engine::JsonRead(f, "ID", font->ID);
            engine::JsonRead(f, "Name", font->Name);
            engine::JsonRead(f, "Path", font->Path);
            engine::JsonRead(f, "Version", font->Version);
            entry->ListFontAssets.push_back(std::move(font));
        });
        table.ListLanFontAssets.push_back(std::move(entry));
    });
    return table;
}
