/*
 * Turns the player's state into JSON and back, and copies older plain fields into the typed key
 * stores. FromJson starts from a record of defaults and lets readable values replace them, so
 * damage costs single values and not the whole record. ToJson writes the names that FromJson
 * reads, and the two must change together. InitData makes its copy once per record, guarded by a
 * key in the bool store that is written out with the rest.
 */
#include "data/GameData.h"

#include "data/DataManager.h"
#include "data/RecordReader.h"
#include "framework/CWSaveKey.h"
#include "framework/TKHelper.h"

using engine::Json;
using engine::JsonList;
using engine::JsonRead;
using engine::JsonReadList;

// The argument's type picks the store, so a bool lands in BoolData and an int in IntData. After
// the first run the stores hold the player's values, and a second copy would put the old fields
// over them; the guard key, written last, prevents that.
void GameData::InitData() {
    if (GetKeyValue<bool>(CWSaveKey::Key_RestoreFromVersion13)) return;
    SetKeyValue(CWSaveKey::Key_Vibrate, Vibrate);
    SetKeyValue(CWSaveKey::Key_Music, Music);
    SetKeyValue(CWSaveKey::Key_AutoColor, AutoColor);
    SetKeyValue(CWSaveKey::Key_LayerColor, LayerColor);
    SetKeyValue(CWSaveKey::Key_AgreePrivacy, AgreePrivacy);
    SetKeyValue(CWSaveKey::Key_FirstAdsGetGraph, false);
    SetKeyValue(CWSaveKey::Key_HintCount, HintCount);
    SetKeyValue(CWSaveKey::Key_FillCurrentColor, FillCurrentColor);
    SetKeyValue(CWSaveKey::Key_DropperCount, 3);
    SetKeyValue(CWSaveKey::Key_BrushCount, 3);
    SetKeyValue(CWSaveKey::Key_MskID, MskID);
    SetKeyValue(CWSaveKey::Key_Token, Token);
    SetKeyValue(CWSaveKey::Key_LastLoginTime, LastLoginTime);
    // The cast is needed: SetKeyValue has no store for an enum and would write nothing.
    SetKeyValue(CWSaveKey::Key_GuideIndex, static_cast<int>(GuideIndex));
    SetKeyValue(CWSaveKey::Key_InGameRewardID, InGameRewardID);
    SetKeyValue(CWSaveKey::Key_InGameRewardRecordTime, InGameRewardRecordTime);
    SetKeyValue(CWSaveKey::Key_RestoreFromVersion13, true);
}

// Compares calendar days, not hours: 23:59 and 00:01 are two days. The call that returns true also
// stamps the time, so the next one that day gets false. The stamp is not saved here.
bool GameData::LoginNewDay() {
    TKDateTime now = TKDateTime::Now();
    TKDateTime last = TKHelper::ConvertLongToDateTime(LastLoginTime);
    if (TKHelper::IsSameDay(now, last)) return false;
    LastLoginTime = TKHelper::GetDateTime();
    return true;
}

bool GameData::HasGetCompensata(int id) const {
    for (auto& c : ListCompensateData)
        if (c.ID == id) return true;
    return false;
}

void GameData::AddCompensata(const CompensateData& data) {
    // The ID alone decides: a second entry with a known ID is dropped even when its other fields
    // differ.
    if (!HasGetCompensata(data.ID)) ListCompensateData.push_back(data);
}

// The pointer leads into this record, so adding through it changes the stored count. It is null
// for a type without a counter, which both callers test.
AnalyticsGraphCategoryManager* GameData::Counter(AnalyticsGraphType graphType) {
    switch (graphType) {
        case AnalyticsGraphType::Click:
        case AnalyticsGraphType::Share:
            return &Analytics_Click_Manaager;
        case AnalyticsGraphType::Complete:
            return &Analytics_Complete_Manaager;
        case AnalyticsGraphType::Download:
            return &Analytics_Download_Manaager;
        default:
            return nullptr;
    }
}

int GameData::AddAnalytices(AnalyticsGraphType graphType, const std::string& GraphID) {
    AnalyticsGraphCategoryManager* counter = Counter(graphType);
    if (!counter) return 0;
    std::string collection = DataManager::GetAnalyticsSuffix(GraphID);
    // A picture without a collection is not counted. The 0 stands apart from a first count, which
    // is 1.
    if (collection.empty()) return 0;
    return counter->Add(collection);
}

int GameData::GetAnalutisSumCount(AnalyticsGraphType graphType) const {
    // The cast lets one switch serve both methods; Sum only reads.
    auto* counter = const_cast<GameData*>(this)->Counter(graphType);
    return counter ? counter->Sum() : 0;
}

namespace {
template <class T>
Json StoreJson(const KeyData<T>& store) {
    return Json{{"Keys", JsonList(store.Keys)}, {"Values", JsonList(store.Values)}};
}

// The pairs of two parallel lists, by position: a bad value keeps its key at the default, a bad
// key drops its pair, and nothing moves onto another key's position.
template <class T>
bool ReadPairs(RecordReader& r, const char* keys, const char* values, KeyData<T>& out) {
    const Json& j = r.Json();
    // False leaves out untouched and sends ReadStore to the object form. Two empty lists are still
    // a good read and give an empty store.
    if (!j.is_object() || !j.contains(keys) || !j.contains(values)) return false;
    const Json &k = j[keys], &v = j[values];
    if (!k.is_array() || !v.is_array()) return false;
    std::vector<std::string> readKeys;
    std::vector<T> readValues;
    // For int, the keys a, bad, c with the values 1, 2, bad give a=1 and c=0. A key past the end
    // of the values is left out as well, and surplus values are ignored.
    for (size_t i = 0; i < k.size(); ++i) {
        auto key = RecordReader::Element<std::string>(k[i]);
        if (!key || i >= v.size()) {
            r.LeftOut(keys, i, k[i]);
            continue;
        }
        auto value = RecordReader::Element<T>(v[i]);
        if (!value) r.Replaced(*key, v[i], Json(T{}).dump());
        readKeys.push_back(std::move(*key));
        readValues.push_back(value.value_or(T{}));
    }
    out = KeyData<T>(std::move(readKeys), std::move(readValues));
    return true;
}

// The parallel lists are the stored form; the object form is read when they are missing.
template <class T>
KeyData<T> ReadStore(RecordReader& r, const char* object, const char* keys, const char* values) {
    KeyData<T> store;
    if (!ReadPairs(r, keys, values, store) && r.Json().contains(object)) {
        // The inner reader writes into the same notes, so the caller gets one list for both forms.
        RecordReader inner(r.Json()[object], r.Notes());
        ReadPairs(inner, "Keys", "Values", store);
    }
    return store;
}
}  // namespace

Json GameData::ToJson() const {
    Json j = Json::object();
    j["UUID"] = UUID;
    j["HintCount"] = HintCount;
    j["FillCurrentColor"] = FillCurrentColor;
    j["AutoChangeColorTime"] = AutoChangeColorTime;
    j["AutoChangeFirst"] = AutoChangeFirst;
    j["AgreePrivacy"] = AgreePrivacy;
    j["Vibrate"] = Vibrate;
    j["Music"] = Music;
    j["AutoColor"] = AutoColor;
    j["MskID"] = MskID;
    j["LayerColor"] = LayerColor;
    j["Token"] = Token;
    j["LastLoginTime"] = LastLoginTime;
    // Each store goes out twice, as an object and as two lists. A change made to the object alone
    // is not seen by FromJson while the lists are there.
    j["BoolData"] = StoreJson(BoolData);
    j["Bool_Keys"] = JsonList(BoolData.Keys);
    j["Bool_Values"] = JsonList(BoolData.Values);
    j["IntData"] = StoreJson(IntData);
    j["Int_Keys"] = JsonList(IntData.Keys);
    j["Int_Values"] = JsonList(IntData.Values);
    j["StringData"] = StoreJson(StringData);
    j["String_Keys"] = JsonList(StringData.Keys);
    j["String_Values"] = JsonList(StringData.Values);
    j["ListCategory"] = JsonList(ListCategory);
    j["ListGuideRecord"] = JsonList(ListGuideRecord);
    j["GuideIndex"] = static_cast<int>(GuideIndex);
    // The leading :: is needed: inside the class the member ToJson hides the free functions of
    // that name.
    j["Analytics_Click_Manaager"] = ::ToJson(Analytics_Click_Manaager);
    j["Analytics_Complete_Manaager"] = ::ToJson(Analytics_Complete_Manaager);
    j["Analytics_Download_Manaager"] = ::ToJson(Analytics_Download_Manaager);
    j["Analytics_Share_Manaager"] = ::ToJson(Analytics_Share_Manaager);
    j["ListGraphCompleteGetRewards"] = JsonList(ListGraphCompleteGetRewards);
    j["ListThemeBuyRecord"] = JsonList(ListThemeBuyRecord);
    j["ListThemeShowNew"] = JsonList(ListThemeShowNew);
    j["ListThemeRedTips"] = JsonList(ListThemeRedTips);
    j["ListMonthDailyGetReward"] = JsonList(ListMonthDailyGetReward);
    j["ListRemoveLogoWaterMark"] = JsonList(ListRemoveLogoWaterMark);
    Json compensations = Json::array();
    for (auto& c : ListCompensateData) compensations.push_back(::ToJson(c));
    j["ListCompensateData"] = compensations;
    j["InGameRewardID"] = InGameRewardID;
    j["InGameRewardRecordTime"] = InGameRewardRecordTime;
    return j;
}

std::optional<GameData> GameData::FromJson(const std::string& text,
                                           std::vector<std::string>* replaced) {
    auto parsed = engine::ParseJson(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    std::vector<std::string> notes;
    RecordReader r(*parsed, notes);
    // Its defaults stand for whatever does not read: without a Token entry the player has 150,
    // without a HintCount entry 3.
    GameData g;
    r.Read("UUID", g.UUID);
    r.Read("HintCount", g.HintCount);
    r.Read("FillCurrentColor", g.FillCurrentColor);
    r.Read("AutoChangeColorTime", g.AutoChangeColorTime);
    r.Read("AutoChangeFirst", g.AutoChangeFirst);
    r.Read("AgreePrivacy", g.AgreePrivacy);
    r.Read("Vibrate", g.Vibrate);
    r.Read("Music", g.Music);
    r.Read("AutoColor", g.AutoColor);
    r.Read("MskID", g.MskID);
    r.Read("LayerColor", g.LayerColor);
    r.Read("Token", g.Token);
    r.Read("LastLoginTime", g.LastLoginTime);
    g.BoolData = ReadStore<bool>(r, "BoolData", "Bool_Keys", "Bool_Values");
    g.IntData = ReadStore<int>(r, "IntData", "Int_Keys", "Int_Values");
    g.StringData = ReadStore<std::string>(r, "StringData", "String_Keys", "String_Values");
    r.ReadList("ListCategory", g.ListCategory);
    r.ReadList("ListGuideRecord", g.ListGuideRecord);
    r.Read("GuideIndex", g.GuideIndex);
    const Json& j = *parsed;
    // j is const, so indexing it cannot create a missing entry; each name is tested first, and a
    // missing counter stays empty.
    if (j.contains("Analytics_Click_Manaager"))
        ::FromJson(j["Analytics_Click_Manaager"], g.Analytics_Click_Manaager);
    if (j.contains("Analytics_Complete_Manaager"))
        ::FromJson(j["Analytics_Complete_Manaager"], g.Analytics_Complete_Manaager);
    if (j.contains("Analytics_Download_Manaager"))
        ::FromJson(j["Analytics_Download_Manaager"], g.Analytics_Download_Manaager);
    if (j.contains("Analytics_Share_Manaager"))
        ::FromJson(j["Analytics_Share_Manaager"], g.Analytics_Share_Manaager);
    r.ReadList("ListGraphCompleteGetRewards", g.ListGraphCompleteGetRewards);
    r.ReadList("ListThemeBuyRecord", g.ListThemeBuyRecord);
    r.ReadList("ListThemeShowNew", g.ListThemeShowNew);
    r.ReadList("ListThemeRedTips", g.ListThemeRedTips);
    r.ReadList("ListMonthDailyGetReward", g.ListMonthDailyGetReward);
    r.ReadList("ListRemoveLogoWaterMark", g.ListRemoveLogoWaterMark);
    // Each element gets a fresh d, so nothing carries over from the one before. The entries go in
    // without the ID check of AddCompensata.
    engine::JsonForEach(j, "ListCompensateData", [&](const Json& c) {
        CompensateData d;
        ::FromJson(c, d);
        g.ListCompensateData.push_back(d);
    });
    r.Read("InGameRewardID", g.InGameRewardID);
    r.Read("InGameRewardRecordTime", g.InGameRewardRecordTime);
    // Handed over only with a finished record: when the text is refused, the caller's list stays
    // as it was.
    if (replaced) *replaced = std::move(notes);
    return g;
}
