/*
 * Salvages painting progress from two sources: the text of a damaged list, and the fill files.
 * RecordTexts cuts the text into one string per record without requiring that each one parses, so
 * the caller still has to parse them. RebuildFromFillFiles adds records for pictures the list does
 * not name, so it belongs after the surviving records are in data. Both fill-file methods get the
 * percentage from Progress and skip a file that is damaged or empty.
 */
#include "data/ProgressRecovery.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "data/LocalFileManager.h"
#include "engine/log/Log.h"

namespace {

// Every record the game writes starts with its picture id; a string in valid JSON cannot hold
// this unescaped, so it marks a record's start even where the text around it is damaged.
constexpr std::string_view kRecordStart = "{\"GraphID\"";

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void TrimEnd(std::string& text) {
    while (!text.empty() && IsSpace(text.back())) text.pop_back();
}

// Each region counts once, however often a damaged file names it.
float Progress(const std::vector<int>& blocks, int regionCount) {
    // Fills 3, 3 and 7 in a picture of four regions give 2 / 4 = 0.5. The cap at 1 matters when a
    // file names more regions than the picture has; regionCount must be above zero, which both
    // callers check first.
    const size_t fills = std::set<int>(blocks.begin(), blocks.end()).size();
    return std::min(1.0f, static_cast<float>(fills) / static_cast<float>(regionCount));
}

}  // namespace

std::optional<std::vector<std::string>> ProgressRecovery::RecordTexts(const std::string& text) {
    const size_t list = text.find("\"ListGraphData\"");
    if (list == std::string::npos) return std::nullopt;
    std::vector<size_t> starts;
    for (size_t at = text.find(kRecordStart, list); at != std::string::npos;
         at = text.find(kRecordStart, at + 1))
        starts.push_back(at);
    if (starts.empty()) return std::nullopt;
    std::vector<std::string> records;
    for (size_t i = 0; i < starts.size(); ++i) {
        const bool last = i + 1 == starts.size();
        // A record runs up to the next record's start, so damage inside one does not spill into
        // its neighbours.
        std::string one = text.substr(starts[i], (last ? text.size() : starts[i + 1]) - starts[i]);
        TrimEnd(one);
        if (!last) {
            if (!one.empty() && one.back() == ',') one.pop_back();
            TrimEnd(one);
        } else {
            // The last record is followed by the end of the list and of the object; either may
            // be cut off.
            std::string trial = one;
            // For {"GraphID":"a"}]} the first pass drops the brace and the second the bracket,
            // leaving text that parses. At most two closers go, and if nothing parses the record
            // keeps its uncut text.
            for (int cut = 0; cut < 2 && !engine::ParseJson(trial); ++cut) {
                if (trial.empty() || (trial.back() != ']' && trial.back() != '}')) break;
                trial.pop_back();
                TrimEnd(trial);
            }
            if (engine::ParseJson(trial)) one = std::move(trial);
        }
        records.push_back(std::move(one));
    }
    return records;
}

bool ProgressRecovery::ProgressFromFillFile(GraphData& record, int regionCount) {
    if (regionCount <= 0) return false;
    bool intact = true;
    auto blocks = LocalFileManager::LoadPaintingProgress(record.GraphID, &intact);
    if (!intact || blocks.empty()) return false;
    record.CompletePercent = Progress(blocks, regionCount);
    return true;
}

std::vector<std::string> ProgressRecovery::RebuildFromFillFiles(
    SavaData& data, const std::function<int(const std::string&)>& regionCount) {
    std::set<std::string> known;
    for (auto& g : data.ListGraphData)
        if (g) known.insert(g->GraphID);
    std::vector<GraphDataPtr> rebuilt;
    std::vector<std::string> ids;
    for (const std::string& id : LocalFileManager::PaintingIDs()) {
        if (known.count(id)) continue;
        bool intact = true;
        auto blocks = LocalFileManager::LoadPaintingProgress(id, &intact);
        if (!intact || blocks.empty()) continue;
        auto record = std::make_shared<GraphData>();
        record->GraphID = id;
        // An empty regionCount function counts as unknown, and CompletePercent then keeps its
        // default.
        const int regions = regionCount ? regionCount(id) : 0;
        if (regions > 0) record->CompletePercent = Progress(blocks, regions);
        engine::Log::Warning(fmt::format(
            "the progress record of {} was lost; rebuilt from its fill file ({} fills, {})", id,
            blocks.size(),
            regions > 0 ? fmt::format("{} regions", regions)
                        : std::string("region count unknown")));
        rebuilt.push_back(record);
        ids.push_back(id);
    }
    // One insert at the head keeps the order in which PaintingIDs gave the pictures.
    data.ListGraphData.insert(data.ListGraphData.begin(), rebuilt.begin(), rebuilt.end());
    return ids;
}
