/*
 * Turns the cloud save's records into table items and back, and a player's record also into a
 * local JSON text. ToItem builds typed attributes; FromItem starts from a default record and
 * replaces just the fields for which a value was read. The attribute names are literals repeated
 * in both directions, so a rename has to reach both or the field falls back to its default on
 * loading. Key builds the same key attributes as ToItem, for calls that address one record. The
 * local JSON has its own top-level names with a leading underscore, so the two formats can change
 * independently.
 */
#include "services/cloud/CloudRecords.h"

#include "engine/serialization/Json.h"

namespace Velantrine {

using cloud::Item;
using engine::Json;
namespace Attr = cloud::Attr;

// There is no default label, so a compiler that checks switches over enums can point out an
// enumerator added without a text.
const char* ToString(LoginPlatform platform) {
    switch (platform) {
        case LoginPlatform::None:
            return "None";
        case LoginPlatform::iOS:
            return "iOS";
        case LoginPlatform::Android:
            return "Android";
        case LoginPlatform::Editor:
            return "Editor";
    }
    // Reached by a number cast to the enum that matches no enumerator, such as 7.
    return "None";
}

const char* ToString(LoginType type) {
    switch (type) {
        case LoginType::None:
            return "None";
        case LoginType::Facebook:
            return "Facebook";
        case LoginType::Google:
            return "Google";
        case LoginType::Apple:
            return "Apple";
        case LoginType::Editor:
            return "Editor";
    }
    return "None";
}

namespace {

Json AchievementItem(const AchievementRecordData& r) {
    return Json{{"ID", Attr::S(r.ID)},
                {"ListData", Attr::StringList(r.ListData)},
                {"ValueData", Attr::N(static_cast<std::int64_t>(r.ValueData))},
                {"RewardIndex", Attr::N(static_cast<std::int64_t>(r.RewardIndex))}};
}

// A missing ID or list becomes empty, while the two numbers fall back to what the record's own
// initialisers gave them.
AchievementRecordData AchievementFromItem(const Item& item) {
    AchievementRecordData r;
    r.ID = Attr::String(item, "ID").value_or("");
    r.ListData = Attr::StringList(item, "ListData").value_or(std::vector<std::string>{});
    r.ValueData = Attr::Int(item, "ValueData").value_or(r.ValueData);
    r.RewardIndex = Attr::Int(item, "RewardIndex").value_or(r.RewardIndex);
    return r;
}

// T is deduced from both arguments, so the optional must hold exactly the field's type. The
// Percent fields are converted by hand instead.
template <class T>
void Read(std::optional<T> value, T& field) {
    if (value) field = std::move(*value);
}

}  // namespace

// UUID goes in even when empty because it is the table's hash key. A put replaces the whole stored
// item, so a text left out below also vanishes from the table instead of keeping its old value.
Item VTDBUsers::ToItem() const {
    Json achievements = Json::array(), metas = Json::array();
    // Each element is wrapped as a map and the finished array as a list further down, since a list
    // attribute holds typed values, not bare objects.
    for (auto& a : AchievementRecordDatas) achievements.push_back(Attr::M(AchievementItem(a)));
    for (auto& m : GraphMetaList)
        metas.push_back(Attr::M(Json{{"ID", Attr::S(m.ID)}, {"Percent", Attr::N(m.Percent)}}));
    Item item = Json::object();
    item["UUID"] = Attr::S(UUID);
    // The service refuses empty texts in non-key attributes: an empty one is left out.
    if (!Last_SyncTime.empty()) item["Last_SyncTime"] = Attr::S(Last_SyncTime);
    if (!LoginWay.empty()) item["LoginWay"] = Attr::S(LoginWay);
    if (!LoginPlatform.empty()) item["LoginPlatform"] = Attr::S(LoginPlatform);
    item["DictInt"] = Attr::IntMap(DictInt);
    item["ListTheme"] = Attr::StringList(ListTheme);
    item["ListMonthDailyGetReward"] = Attr::StringList(ListMonthDailyGetReward);
    item["ListRemoveLogoWaterMark"] = Attr::StringList(ListRemoveLogoWaterMark);
    item["AchievementRecordDatas"] = Attr::L(std::move(achievements));
    item["ListToolGuide"] = Attr::StringList(ListToolGuide);
    item["IsMigrated"] = Attr::BOOL(IsMigrated);
    item["GraphMetaList"] = Attr::L(std::move(metas));
    return item;
}

VTDBUsers VTDBUsers::FromItem(const Item& item) {
    VTDBUsers u;
    Read(Attr::String(item, "UUID"), u.UUID);
    Read(Attr::String(item, "Last_SyncTime"), u.Last_SyncTime);
    Read(Attr::String(item, "LoginWay"), u.LoginWay);
    Read(Attr::String(item, "LoginPlatform"), u.LoginPlatform);
    Read(Attr::IntMap(item, "DictInt"), u.DictInt);
    Read(Attr::StringList(item, "ListTheme"), u.ListTheme);
    Read(Attr::StringList(item, "ListMonthDailyGetReward"), u.ListMonthDailyGetReward);
    Read(Attr::StringList(item, "ListRemoveLogoWaterMark"), u.ListRemoveLogoWaterMark);
    // No Read here: the vector starts empty, so appending each converted element rebuilds the
    // stored order.
    for (auto& a : Attr::ItemList(item, "AchievementRecordDatas"))
        u.AchievementRecordDatas.push_back(AchievementFromItem(a));
    Read(Attr::StringList(item, "ListToolGuide"), u.ListToolGuide);
    Read(Attr::Bool(item, "IsMigrated"), u.IsMigrated);
    for (auto& m : Attr::ItemList(item, "GraphMetaList")) {
        GraphMetadata meta;
        Read(Attr::String(m, "ID"), meta.ID);
        if (auto p = Attr::Number(m, "Percent")) meta.Percent = static_cast<float>(*p);
        u.GraphMetaList.push_back(std::move(meta));
    }
    return u;
}

// The name must match HashKeyName. The table has no range key, so this one attribute identifies a
// record.
Item VTDBUsers::Key() const {
    return Json{{"UUID", Attr::S(UUID)}};
}

// DictInt and Last_SyncTime are not in this text, so a record restored from it has both empty. A
// caller that saves such a record to the table has to fill them in first if the stored values are
// to survive.
std::string VTDBUsers::ToLocalJson() const {
    Json achievements = Json::array(), metas = Json::array();
    // The global ToJson sets the shape of these objects, not AchievementItem, which is for table
    // items.
    for (auto& a : AchievementRecordDatas) achievements.push_back(::ToJson(a));
    for (auto& m : GraphMetaList)
        metas.push_back(Json{{"ID", m.ID}, {"Percent", engine::JsonFloat(m.Percent)}});
    Json j{{"_UUID", UUID},
           {"_LoginWay", LoginWay},
           {"_LoginPlatform", LoginPlatform},
           {"_ListTheme", engine::JsonList(ListTheme)},
           {"_ListMonthDailyGetReward", engine::JsonList(ListMonthDailyGetReward)},
           {"_ListRemoveLogoWaterMark", engine::JsonList(ListRemoveLogoWaterMark)},
           {"_ListToolGuide", engine::JsonList(ListToolGuide)},
           {"_AchievementRecordDatas", achievements},
           {"_graphMetaList", metas},
           {"_isMigrated", IsMigrated}};
    // With the replace handler, bytes that are not valid UTF-8 become the replacement character;
    // the default handler would throw and no copy would be made.
    return j.dump(4, ' ', false, Json::error_handler_t::replace);
}

// Only text that does not parse, or whose top level is not an object, gives none. An empty object
// still gives a record, so a result does not prove that a UUID was present.
std::optional<VTDBUsers> VTDBUsers::FromLocalJson(const std::string& text) {
    auto j = engine::ParseJson(text);
    if (!j || !j->is_object()) return std::nullopt;
    VTDBUsers u;
    engine::JsonRead(*j, "_UUID", u.UUID);
    engine::JsonRead(*j, "_LoginWay", u.LoginWay);
    engine::JsonRead(*j, "_LoginPlatform", u.LoginPlatform);
    engine::JsonReadList(*j, "_ListTheme", u.ListTheme);
    engine::JsonReadList(*j, "_ListMonthDailyGetReward", u.ListMonthDailyGetReward);
    engine::JsonReadList(*j, "_ListRemoveLogoWaterMark", u.ListRemoveLogoWaterMark);
    engine::JsonReadList(*j, "_ListToolGuide", u.ListToolGuide);
    if (auto it = j->find("_AchievementRecordDatas"); it != j->end() && it->is_array())
        for (auto& a : *it) {
            // A stray element is skipped without dropping the rest: an array of one object and the
            // number 7 loads as one achievement.
            if (!a.is_object()) continue;
            AchievementRecordData r;
            ::FromJson(a, r);
            u.AchievementRecordDatas.push_back(std::move(r));
        }
    if (auto it = j->find("_graphMetaList"); it != j->end() && it->is_array())
        for (auto& m : *it) {
            if (!m.is_object()) continue;
            GraphMetadata meta;
            engine::JsonRead(m, "ID", meta.ID);
            engine::JsonRead(m, "Percent", meta.Percent);
            u.GraphMetaList.push_back(std::move(meta));
        }
    engine::JsonRead(*j, "_isMigrated", u.IsMigrated);
    return u;
}

// Copies the progress only. UUID and both thumbnails stay as they were, so the caller sets them
// separately.
void VTDBGraph::ConvertGraphData(const GraphData& data) {
    GraphID = data.GraphID;
    AdsGet = data.AdsGet;
    CompletePercent = data.CompletePercent;
    ListBlock = data.ListBlock;
}

Item VTDBGraph::ToItem() const {
    Item item{{"UUID", Attr::S(UUID)},
              {"GraphID", Attr::S(GraphID)},
              {"AdsGet", Attr::BOOL(AdsGet)},
              {"CompletePercent", Attr::N(CompletePercent)},
              {"ListBlock", Attr::IntList(ListBlock)}};
    // Empty binaries are refused by the service: a missing thumbnail is a missing attribute.
    if (!JpgByte.empty()) item["JpgByte"] = Attr::B(JpgByte);
    // Since a put replaces the item, saving a record whose FileByte is empty removes a PNG
    // thumbnail stored earlier.
    if (!FileByte.empty()) item["FileByte"] = Attr::B(FileByte);
    return item;
}

VTDBGraph VTDBGraph::FromItem(const Item& item) {
    VTDBGraph g;
    Read(Attr::String(item, "UUID"), g.UUID);
    Read(Attr::String(item, "GraphID"), g.GraphID);
    Read(Attr::Bool(item, "AdsGet"), g.AdsGet);
    if (auto p = Attr::Number(item, "CompletePercent")) g.CompletePercent = static_cast<float>(*p);
    Read(Attr::IntList(item, "ListBlock"), g.ListBlock);
    Read(Attr::Bytes(item, "JpgByte"), g.JpgByte);
    Read(Attr::Bytes(item, "FileByte"), g.FileByte);
    return g;
}

// Both parts are needed: UUID selects the player's records and GraphID one picture among them.
Item VTDBGraph::Key() const {
    return Json{{"UUID", Attr::S(UUID)}, {"GraphID", Attr::S(GraphID)}};
}

// Written on one line, with a thumbnail of 2048 bytes shown as the number 2048. Without withUuid
// the id is replaced by a fixed marker, so the field is still present.
std::string VTDBGraph::ToJsonText(bool withUuid) const {
    return Json{{"UUID", withUuid ? UUID : std::string("<id>")},
                {"GraphID", GraphID},
                {"AdsGet", AdsGet},
                {"CompletePercent", engine::JsonFloat(CompletePercent)},
                {"ListBlock", ListBlock},
                {"JpgByte", JpgByte.size()},
                {"FileByte", FileByte.size()}}
        .dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The pointer refers into ListGraph, so AddDBGraph may invalidate it when the vector grows. Use it
// before adding records.
const VTDBGraph* VTDBGraphList::FindGraph(const std::string& graphID) const {
    for (auto& g : ListGraph)
        if (g.GraphID == graphID) return &g;
    return nullptr;
}

// An empty Context is left out for the same reason as the empty texts of a player's record, and
// loads again as empty.
Item DumpTable::ToItem() const {
    Item item{{"DumpID", Attr::S(DumpID)}};
    if (!Context.empty()) item["Context"] = Attr::S(Context);
    return item;
}

DumpTable DumpTable::FromItem(const Item& item) {
    DumpTable d;
    Read(Attr::String(item, "DumpID"), d.DumpID);
    Read(Attr::String(item, "Context"), d.Context);
    return d;
}

Item DumpTable::Key() const {
    return Json{{"DumpID", Attr::S(DumpID)}};
}

}  // namespace Velantrine
