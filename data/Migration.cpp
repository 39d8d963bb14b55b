#include "data/Migration.h"

#include <filesystem>
#include <map>

#include <fmt/format.h>

#include "data/LocalFileManager.h"
#include "data/LocalStore.h"
#include "data/ProgressRecovery.h"
#include "engine/log/Log.h"

using engine::Json;
using engine::JsonRead;
using engine::JsonReadList;

namespace {

// Picture id -> region ids of an old progress list.
std::map<std::string, std::vector<int>> BlocksOf(const Json& list) {
    std::map<std::string, std::vector<int>> blocks;
    engine::JsonForEach(list, "ListGraphData", [&](const Json& legacy) {
        std::string id;
        if (JsonRead(legacy, "GraphID", id) && !blocks.count(id))
            JsonReadList(legacy, "ListBlock", blocks[id]);
    });
    return blocks;
}

}  // namespace

std::optional<SavaData> Migration::PerformMigration(const std::string& json,
                                                    const std::string& migration_key) {
    auto parsed = engine::ParseJson(json);
    // Damaged text: the records that read on their own are migrated, the others named.
    if (!parsed)
        if (auto records = ProgressRecovery::RecordTexts(json)) {
            std::vector<std::string> damage;
            Json list = Json::array();
            for (size_t i = 0; i < records->size(); ++i) {
                auto record = engine::ParseJson((*records)[i]);
                if (record && record->is_object())
                    list.push_back(std::move(*record));
                else
                    damage.push_back(fmt::format("record {} does not read and is left out", i));
            }
            LocalStore::KeepDamaged("s", json, damage);
            parsed = Json{{"ListGraphData", std::move(list)}};
        }
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("迁移失败: the old progress list is not readable JSON");
        return std::nullopt;
    }
    auto& prefs = LocalStore::Prefs();
    // The old list is kept whole before anything is converted, so no failure below can lose
    // it. When it is already there, an earlier start could not write every fill file: its
    // region ids are the source for the pictures that still have none, whatever the list
    // under "s" has become since.
    std::optional<std::map<std::string, std::vector<int>>> earlier;
    if (prefs.HasKey("bak_savedata")) {
        if (auto backup = engine::ParseJson(prefs.GetString("bak_savedata")))
            earlier = BlocksOf(*backup);
    } else {
        prefs.SetString("bak_savedata", json);
    }

    SavaData result;
    std::vector<std::string> failed;
    engine::JsonForEach(*parsed, "ListGraphData", [&](const Json& legacy) {
        auto record = GraphData::FromJson(legacy);
        if (!record) return;
        // Play time and the like mark are the player's too: they move over with the rest.
        result.ListGraphData.push_back(record);
        std::vector<int> blocks;
        JsonReadList(legacy, "ListBlock", blocks);
        if (blocks.empty() && earlier) blocks = (*earlier)[record->GraphID];
        if (blocks.empty()) return;
        const auto path = LocalFileManager::GetPath(record->GraphID);
        if (path.empty()) {
            // No start can ever write it: it does not hold the migration back.
            engine::Log::Error("迁移: " + record->GraphID +
                               " can name no fill file; its fills are kept in bak_savedata");
            return;
        }
        std::error_code ec;
        // Written by an earlier start, or painted since: the file is newer than the old list.
        if (earlier && std::filesystem::exists(path, ec)) return;
        if (!LocalFileManager::SavePaintingProgress(record->GraphID, blocks))
            failed.push_back(record->GraphID);
    });

    if (!failed.empty()) {
        std::string ids;
        for (auto& id : failed) ids += (ids.empty() ? "" : ", ") + id;
        engine::Log::Error(fmt::format(
            "迁移未完成: the fill files of {} could not be written; the old list stays the "
            "source and the migration is tried again at the next start",
            ids));
        return result;
    }
    prefs.SetInt(migration_key, 1);
    engine::Log::Info(
        fmt::format("迁移完成！共迁移 {0} 张图片数据。", result.ListGraphData.size()));
    return result;
}
