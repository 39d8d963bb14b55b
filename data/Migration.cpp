#include "data/Migration.h"

#include <fmt/format.h>

#include "data/LocalFileManager.h"
#include "data/LocalStore.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"

using engine::Json;
using engine::JsonRead;
using engine::JsonReadList;

std::optional<SavaData> Migration::PerformMigration(const std::string& json,
                                                    const std::string& migration_key) {
    auto parsed = engine::ParseJson(json);
    if (!parsed || !parsed->is_object()) {
        engine::Log::Error("迁移失败: the old progress list is not readable JSON");
        return std::nullopt;
    }
    // The old list is kept whole before anything is converted, so no failure below can lose it.
    auto& prefs = LocalStore::Prefs();
    prefs.SetString("bak_savedata", json);
    SavaData result;
    auto it = parsed->find("ListGraphData");
    if (it != parsed->end() && it->is_array()) {
        for (const Json& legacy : *it) {
            auto record = GraphData::FromJson(legacy);
            if (!record) continue;
            // Play time and the like mark are the player's too: they move over with the rest.
            std::vector<int> blocks;
            JsonReadList(legacy, "ListBlock", blocks);
            // A fill file that cannot be written leaves that picture without its fills here;
            // they stay in "bak_savedata", and the other pictures move over.
            if (!blocks.empty() && !LocalFileManager::SavePaintingProgress(record->GraphID, blocks))
                engine::Log::Error("迁移: cannot write the fill file of " + record->GraphID +
                                   "; its fills are kept in bak_savedata");
            result.ListGraphData.push_back(record);
        }
    }
    prefs.SetInt(migration_key, 1);
    engine::Log::Info(
        fmt::format("迁移完成！共迁移 {0} 张图片数据。", result.ListGraphData.size()));
    return result;
}
