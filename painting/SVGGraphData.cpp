/*
 * Stores the label points of a picture's regions as JSON and reads them back. ToJson and FromJson
 * define the record; SaveToBinary and LoadFromBinary move it through a file, and
 * LoadFromStringArray takes it from a serialized string stream. A loaded record has no triangles
 * or outlines, so it serves as a table in which FindBlock looks up a region by colour and ID.
 */
#include "painting/SVGGraphData.h"

#include "engine/log/Log.h"
#include "engine/log/LogExcerpt.h"
#include "engine/serialization/NrbfReader.h"
#include "engine/storage/Files.h"

namespace Calderwyn {

using engine::Json;
using engine::JsonFloat;

SVGColorBlock* SVGGraphData::FindBlock(Color c, int BlockID) const {
    for (const GroupPtr& g : ListGroup) {
        if (!ColorEqual(g->c, c)) continue;
        for (const BlockPtr& b : g->ListBlock)
            if (b->BlockID == BlockID) return b.get();
        // The first group of a matching colour decides: if it lacks the ID, later groups are not
        // searched.
        return nullptr;
    }
    return nullptr;
}

Json SVGGraphData::ToJson() const {
    Json groups = Json::array();
    for (const GroupPtr& g : ListGroup) {
        Json blocks = Json::array();
        for (const BlockPtr& b : g->ListBlock) {
            const engine::Vector2 p = b->dotPos();
            blocks.push_back(Json{{"BlockID", b->BlockID},
                                  {"dotPos", Json{{"x", JsonFloat(p.x)}, {"y", JsonFloat(p.y)}}},
                                  {"dotRadius", JsonFloat(b->dotRadius())}});
        }
        groups.push_back(Json{{"c", Json{{"r", JsonFloat(g->c.r)},
                                         {"g", JsonFloat(g->c.g)},
                                         {"b", JsonFloat(g->c.b)},
                                         {"a", JsonFloat(g->c.a)}}},
                              {"LayerID", g->LayerID},
                              {"ListBlock", std::move(blocks)}});
    }
    return Json{{"ID", ID}, {"ListGroup", std::move(groups)}};
}

namespace {
float ReadFloat(const Json& o, const char* key, float fallback) {
    // The fallback stands whenever JsonRead leaves `v` untouched.
    float v = fallback;
    engine::JsonRead(o, key, v);
    return v;
}
}  // namespace

std::shared_ptr<SVGGraphData> SVGGraphData::FromJson(const Json& j) {
    if (!j.is_object()) return nullptr;
    auto data = std::make_shared<SVGGraphData>();
    engine::JsonRead(j, "ID", data->ID);
    engine::JsonForEach(j, "ListGroup", [&](const Json& gj) {
        auto g = std::make_shared<SVGColorGroup>();
        // Without a colour object the group keeps its default colour but is still added with its
        // regions.
        if (auto it = gj.find("c"); gj.is_object() && it != gj.end() && it->is_object())
            g->c = {ReadFloat(*it, "r", 0), ReadFloat(*it, "g", 0), ReadFloat(*it, "b", 0),
                    ReadFloat(*it, "a", 0)};
        engine::JsonRead(gj, "LayerID", g->LayerID);
        engine::JsonForEach(gj, "ListBlock", [&](const Json& bj) {
            auto b = std::make_shared<SVGColorBlock>();
            engine::JsonRead(bj, "BlockID", b->BlockID);
            engine::Vector2 p;
            if (auto it = bj.find("dotPos"); bj.is_object() && it != bj.end())
                p = {ReadFloat(*it, "x", 0), ReadFloat(*it, "y", 0)};
            // A missing radius becomes 0, the same value a new region starts with.
            b->SetDot(p, ReadFloat(bj, "dotRadius", 0));
            // A raw pointer that survives the move of `g` below, since only the shared pointer
            // moves and the group stays put. A region kept longer than its group must not follow
            // it.
            b->group = g.get();
            g->ListBlock.push_back(std::move(b));
        });
        data->ListGroup.push_back(std::move(g));
    });
    return data;
}

bool SVGGraphData::SaveToBinary(const SVGGraphData& data, const std::filesystem::path& filePath) {
    if (!engine::WriteFileAtomic(filePath, data.ToJson().dump())) {
        engine::Log::Error("保存失败: could not write " + filePath.string());
        return false;
    }
    return true;
}

std::shared_ptr<SVGGraphData> SVGGraphData::LoadFromBinary(const std::filesystem::path& filePath) {
    std::error_code ec;
    // With the error_code form a failed check does not throw. It counts as no file, so null comes
    // back without a log line.
    if (!std::filesystem::exists(filePath, ec)) return nullptr;
    std::optional<std::string> text = engine::ReadFile(filePath);
    if (!text) {
        engine::Log::Error("Failed to load: cannot read " + filePath.string());
        return nullptr;
    }
    std::string reason;
    std::shared_ptr<SVGGraphData> data;
    // Malformed text throws in parse, while valid JSON such as [] gets through and makes FromJson
    // return null. Both end with a reason to log.
    try {
        data = FromJson(Json::parse(*text));
        if (!data) reason = "not a picture record";
    } catch (const std::exception& e) {
        reason = e.what();
    }
    if (data) return data;
    engine::Log::Error("Failed to load: " + reason);
    // Kept aside rather than overwritten: the next label search writes a fresh file.
    engine::SetAside(filePath);
    return nullptr;
}

// The stream wraps the same JSON text that FromJson reads. There is no file here to set aside, so
// a failure just gives null.
std::shared_ptr<SVGGraphData> SVGGraphData::LoadFromStringArray(std::string_view bytes) {
    std::string error;
    std::optional<std::string> text = engine::nrbf::ReadStringStream(bytes, &error);
    if (!text) {
        engine::Log::Error("Failed to serialize;Reason:" + error);
        return nullptr;
    }
    engine::Log::Info(engine::LogExcerpt(*text));
    std::optional<Json> j = engine::ParseJson(*text);
    // Text that does not parse and JSON that is not an object give the caller the same null.
    return j ? FromJson(*j) : nullptr;
}

}  // namespace Calderwyn
