// Coloured snapshots "<GraphID>c.png" in the data folder, their thumbnails, and the catalogue
// look-ups the screens ask for.
#include <algorithm>
#include <set>
#include <system_error>

#include "content/TKGameManager.h"
#include "data/DataManager.h"
#include "engine/log/Log.h"
#include "engine/render/ImageConversion.h"
#include "engine/storage/Files.h"
#include "engine/storage/IdValidator.h"
#include "engine/storage/Paths.h"
#include "framework/CWNotificationDelegateCenter.h"
#include "framework/MsgEvent.h"
#include "framework/TKHelper.h"

namespace fs = std::filesystem;

namespace {

// Keeps picture snapshots in two places, a file in the data folder and an entry in the in-memory
// texture list, and answers catalogue queries from mainGraphData and DataManager. Saving fills
// both places, reading tries memory before disk, and deleting clears both. An id has to pass
// IdValidator before a file path is built from it here, so a refused id yields no path and callers
// treat that as no snapshot. The look-ups cope with a catalogue that has not been loaded, and the
// suggestion methods also read the player's saved progress.
std::optional<fs::path> SnapshotPath(const std::string& id) {
    if (!engine::IdValidator::Check(id, "snapshot")) return std::nullopt;
    return engine::Paths::Current().data / (id + "c.png");
}

}  // namespace

// Decodes first, writes second and caches last, so a false result leaves neither a new file nor a
// new list entry behind.
bool TKGameManager::SaveByteToLocalCSprite(const std::string& graphID,
                                           const std::vector<std::uint8_t>& bytes) {
    auto path = SnapshotPath(graphID);
    if (!path) return false;
    // The texture is created with graphID because the delete methods below find a snapshot by its
    // texture's name.
    auto texture = engine::Texture2D::Create(1024, 1024, engine::TextureFormat::RGBA32, graphID);
    // Bytes that are no image are neither kept nor cached: a later request then falls back to
    // the picture's preview instead of failing on them for good.
    if (!engine::ImageConversion::LoadImage(*texture, bytes)) {
        engine::Log::Error("SaveByteToLocalCSprite: the snapshot of " + graphID +
                           " is no image; not kept");
        return false;
    }
    // Writing comes before caching: if it fails, the decoded texture is dropped and memory never
    // shows a snapshot that the disk did not accept.
    if (!engine::WriteFileAtomic(
            *path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
        engine::Log::Error("SaveByteToLocalCSprite: cannot write " + path->string());
        return false;
    }
    AddTexture2DToList(texture, GraphLocation::Local);
    return true;
}

engine::TexturePtr TKGameManager::GetLocalCSprite(const std::string& graphID) {
    if (engine::TexturePtr cached = GetTexture2DFromList(graphID)) return cached;
    auto path = SnapshotPath(graphID);
    std::error_code ec;
    // The error code overload makes a file system error count as a missing file instead of
    // throwing. The path is tested first because an empty optional must not be dereferenced.
    if (!path || !fs::is_regular_file(*path, ec)) return nullptr;
    return GetTexture2DFromLocalFile(*path, graphID, GraphLocation::Local);
}

// Hands back the file's bytes undecoded, and nothing when the id is refused or the file cannot be
// read.
std::optional<std::vector<std::uint8_t>> TKGameManager::GetCSpriteToByte(const std::string& id) {
    auto path = SnapshotPath(id);
    if (!path) return std::nullopt;
    auto bytes = engine::ReadFile(*path);
    if (!bytes) return std::nullopt;
    return std::vector<std::uint8_t>(bytes->begin(), bytes->end());
}

// Averages the source pixels under each output pixel and encodes the result as PNG. Width and
// height are scaled separately, so a picture that is not square is stretched to a square. An empty
// vector means that the input could not be used.
std::vector<std::uint8_t> TKGameManager::GetCompressedThumbnail(
    const std::vector<std::uint8_t>& png) {
    auto image = engine::ImageConversion::Decode(png);
    // The loops below read at least one source pixel per cell, so an image without pixels has to
    // stop here.
    if (!image || image->width <= 0 || image->height <= 0) {
        engine::Log::Error("GetCompressedThumbnail: no image");
        return {};
    }
    // A box filter into 256 x 256, then 4 bits a channel, as the upload format keeps it.
    constexpr int kSide = 256;
    std::vector<engine::Color32> out(kSide * kSide);
    for (int y = 0; y < kSide; ++y) {
        // Each output row covers source rows y0 up to but not including y1. With height 1024, row
        // 3 covers 12 to 15. With height 100, rows 0 to 2 would be empty ranges, and the max
        // widens each to source row 0, which keeps n above zero for the division.
        const int y0 = y * image->height / kSide;
        const int y1 = std::max(y0 + 1, (y + 1) * image->height / kSide);
        for (int x = 0; x < kSide; ++x) {
            const int x0 = x * image->width / kSide;
            const int x1 = std::max(x0 + 1, (x + 1) * image->width / kSide);
            unsigned sum[4] = {0, 0, 0, 0}, n = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx, ++n) {
                    const engine::Color32 c =
                        image->pixels[static_cast<size_t>(sy) * image->width + sx];
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                    sum[3] += c.a;
                }
            // Takes the rounded mean, maps it to 0..15 and spreads that back over 0..255 in steps
            // of 17. For a sum of 2000 over 16 pixels the mean is 125, the level is 7 and the
            // stored value is 119; 255 stays 255.
            auto q = [n](unsigned s) {
                const unsigned v = (s + n / 2) / n;
                return static_cast<std::uint8_t>(((v * 15 + 127) / 255) * 17);
            };
            out[static_cast<size_t>(y) * kSide + x] = {q(sum[0]), q(sum[1]), q(sum[2]), q(sum[3])};
        }
    }
    return engine::ImageConversion::EncodePNG(kSide, kSide, out);
}

void TKGameManager::DeleteCSpriteTexture2d(const std::string& id) {
    auto found =
        std::find_if(ListGraphTexture2D.begin(), ListGraphTexture2D.end(),
                     [&](const GraphTexture2d& r) { return r.texture && r.texture->name() == id; });
    if (found == ListGraphTexture2D.end()) return;
    ListGraphTexture2D.erase(found);
    // A file that is already gone is no error, and a failed removal does not stop the steps below.
    if (auto path = SnapshotPath(id)) {
        std::error_code ec;
        fs::remove(*path, ec);
    }
    TKHelper::DeleteCompressTexture(id);
    // Dispatched last, so listeners that redraw find the list entry already gone.
    Torvesk::CWNotificationDelegateCenter::dispatchEvent(MsgEvent::Msg_UpdateItem);
}

void TKGameManager::DeleteAllCSprite() {
    const fs::path data = engine::Paths::Current().data;
    std::error_code ec;
    // This must run before the files are removed, because the file's existence decides which
    // entries are snapshots. Textures without such a file stay in the list.
    std::erase_if(ListGraphTexture2D, [&](const GraphTexture2d& r) {
        return r.texture && fs::exists(data / (r.texture->name() + "c.png"), ec);
    });
    // Paths are gathered first and removed afterwards, so the directory is not changed while it is
    // being walked. The walk includes subfolders and goes by the name's ending alone.
    std::vector<fs::path> doomed;
    for (fs::recursive_directory_iterator it(data, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && it->path().filename().string().ends_with("c.png"))
            doomed.push_back(it->path());
    for (const fs::path& p : doomed) fs::remove(p, ec);
}

// Asks the sources in a fixed order and returns the first hit, so an id present in both the main
// catalogue and a later source resolves to the main catalogue's record.
CGraphDataPtr TKGameManager::GetCGraphData(const std::string& GraphID) const {
    if (mainGraphData)
        if (CGraphDataPtr e = mainGraphData->Find(GraphID)) return e;
    if (DataManager::MDData)
        if (CGraphDataPtr e = DataManager::MDData->GetCGRaphData(GraphID)) return e;
    if (CGraphDataPtr e = DataManager::GetCGraphDataFromTheme(GraphID)) return e;
    if (GuideGraph)
        if (CGraphDataPtr e = GuideGraph(GraphID)) return e;
    for (const CGraphDataPtr& e : DataManager::ListGuideGraph)
        if (e && e->GraphID == GraphID) return e;
    return nullptr;
}

const std::map<GraphCategory, std::vector<CGraphDataPtr>>* TKGameManager::GetDictGraph() const {
    return mainGraphData ? &mainGraphData->DictGraph : nullptr;
}

// Null means no catalogue or an unknown category, which differs from a pointer to an empty list.
// The pointer refers into the catalogue, so do not hold it across a reload.
const std::vector<CGraphDataPtr>* TKGameManager::GetGraphListWithCategory(
    GraphCategory category) const {
    if (!mainGraphData) return nullptr;
    auto it = mainGraphData->DictGraph.find(category);
    return it == mainGraphData->DictGraph.end() ? nullptr : &it->second;
}

int TKGameManager::GetGraphCategoryCount() const {
    return mainGraphData ? static_cast<int>(mainGraphData->DictGraph.size()) : 0;
}

std::vector<GraphCategory> TKGameManager::GetGraphCategories() const {
    std::vector<GraphCategory> out;
    if (mainGraphData)
        for (const auto& [key, list] : mainGraphData->DictGraph) out.push_back(key);
    return out;
}

const std::vector<CGraphDataPtr>* TKGameManager::GetGraphCategoryListWithIndex(int i) const {
    // The count is 0 without a catalogue, so this range check also guards the mainGraphData access
    // below. Indexes follow the map's key order, the same order GetGraphCategories returns.
    if (i < 0 || i >= GetGraphCategoryCount()) return nullptr;
    return &std::next(mainGraphData->DictGraph.begin(), i)->second;
}

GraphCategory TKGameManager::GetGraphCategorWithIndex(int i) const {
    // New doubles as the answer for a bad index, so callers cannot tell the two apart from the
    // result.
    if (i < 0 || i >= GetGraphCategoryCount()) return GraphCategory::New;
    return std::next(mainGraphData->DictGraph.begin(), i)->first;
}

CGraphDataPtr TKGameManager::FindNextGraph() const {
    if (!mainGraphData) return nullptr;
    for (const CGraphDataPtr& e : mainGraphData->ListAllData) {
        if (!e) continue;
        GraphDataPtr progress = DataManager::LoadGraphData(e->GraphID, false);
        // No saved progress counts as unfinished, so an untouched picture qualifies as well as a
        // half-done one.
        if (!progress || progress->CompletePercent < 1) return e;
    }
    return nullptr;
}

// Suggests unfinished pictures related to src. The result is built in the member ListRes, which
// each call overwrites, and the caller receives a copy.
std::vector<CGraphDataPtr> TKGameManager::GetGoogleGraph(const CGraphData& src) {
    ListRes.clear();
    if (!mainGraphData) return ListRes;
    // Counts the keywords of e that src also has. Repeats in src add nothing: with e holding cat
    // and tree, and src holding cat, cat and dog, the result is 1.
    auto shared = [&src](const CGraphData& e) {
        int n = 0;
        for (const std::string& k : e.ListKeyWords)
            n += std::count(src.ListKeyWords.begin(), src.ListKeyWords.end(), k) > 0;
        return n;
    };
    auto complete = [](const CGraphData& e) {
        GraphDataPtr progress = DataManager::LoadGraphData(e.GraphID, false);
        return progress && progress->CompletePercent >= 1;
    };
    std::vector<CGraphDataPtr> byCategory, byKeyword;
    for (const CGraphDataPtr& e : mainGraphData->ListAllData) {
        if (!e || e->GraphID == src.GraphID || complete(*e)) continue;
        bool category = false;
        for (GraphCategory c : e->ListCategory)
            category |= std::find(src.ListCategory.begin(), src.ListCategory.end(), c) !=
                        src.ListCategory.end();
        if (category)
            byCategory.push_back(e);
        else if (shared(*e) > 0)
            byKeyword.push_back(e);
    }
    // Keyword matches are used only when no picture shares a category; the two groups are never
    // mixed.
    ListRes = byCategory.empty() ? byKeyword : byCategory;
    // Shared keywords outrank likes, and likes outrank blocks: two shared keywords with 5 likes
    // come before one with 900. The stable sort leaves full ties in catalogue order.
    std::stable_sort(ListRes.begin(), ListRes.end(),
                     [&](const CGraphDataPtr& a, const CGraphDataPtr& b) {
                         const int ka = shared(*a), kb = shared(*b);
                         if (ka != kb) return ka > kb;
                         if (a->likeCount != b->likeCount) return a->likeCount > b->likeCount;
                         return a->blockCount > b->blockCount;
                     });
    return ListRes;
}
