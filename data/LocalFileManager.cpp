/*
 * Turns lists of region ids into the bytes of fill files and back, and finds, lists and deletes
 * those files in the data folder. Saving, loading and deleting by id start at GetPath, where a
 * refused id gives an empty path and the caller stops before touching the disk. Encode and Decode
 * work on bytes alone and mirror each other; LoadPaintingProgress adds the reading, the logging
 * and the setting aside of damage. No state is kept between calls, so the folder itself is the
 * only record of which pictures have fills.
 */
#include "data/LocalFileManager.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include <fmt/format.h>

#include "data/LocalStore.h"
#include "engine/log/Log.h"
#include "engine/storage/Files.h"
#include "engine/storage/IdValidator.h"
#include "engine/storage/Paths.h"

namespace fs = std::filesystem;

fs::path LocalFileManager::GetPath(const std::string& graphID) {
    // The id becomes part of a file name, so it is checked before the path is built, and callers
    // must test for the empty path.
    if (!engine::IdValidator::Check(graphID, "fill file")) return {};
    return engine::Paths::Current().data / ("paint_" + graphID + ".bin");
}

std::string LocalFileManager::Shown(const std::vector<int>& ids) {
    std::string shown;
    for (size_t i = 0; i < ids.size() && i < 10; ++i)
        shown += (i ? ", " : "") + std::to_string(ids[i]);
    if (ids.size() > 10) shown += ", ...";
    return shown;
}

std::string LocalFileManager::Encode(const std::vector<int>& blocks) {
    // One four-byte slot for the count and one per id: the ids 7 and 300 give 12 bytes, 02 00 00
    // 00, 07 00 00 00, 2C 01 00 00.
    std::string bytes(4 * (blocks.size() + 1), '\0');
    auto put = [&](size_t at, std::uint32_t v) {
        // Shifting bytes out of the value puts the low byte first whatever the processor's own
        // byte order.
        for (int b = 0; b < 4; ++b) bytes[at + b] = static_cast<char>((v >> (8 * b)) & 0xFF);
    };
    put(0, static_cast<std::uint32_t>(blocks.size()));
    for (size_t i = 0; i < blocks.size(); ++i)
        put(4 * (i + 1), static_cast<std::uint32_t>(blocks[i]));
    return bytes;
}

std::vector<int> LocalFileManager::Decode(const std::string& bytes, std::string* error) {
    auto get = [&](size_t at) {
        std::uint32_t v = 0;
        // Without the step through unsigned char, a byte of 0xFF would widen to 0xFFFFFFFF where
        // char is signed and overwrite the higher bytes.
        for (int b = 0; b < 4; ++b)
            v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + b])) << (8 * b);
        return static_cast<std::int32_t>(v);
    };
    std::vector<int> blocks;
    // Returns what has been read into blocks so far, so a failure late in the file still yields
    // its ids.
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return blocks;
    };
    if (bytes.size() < 4) return fail("file shorter than its count");
    const std::int32_t count = get(0);
    // The count is bounded by what the file holds, so a damaged count cannot ask for more.
    const size_t available = (bytes.size() - 4) / 4;
    // A count below 1 asks for no ids; converted directly, a negative one would become a huge
    // size_t.
    const size_t wanted = count < 1 ? 0 : static_cast<size_t>(count);
    // A count of 5 in a 16-byte file leaves room for 3 ids, so three are read and the error says 3
    // of 5.
    const size_t n = std::min(wanted, available);
    blocks.reserve(n);
    for (size_t i = 0; i < n; ++i) blocks.push_back(get(4 * (i + 1)));
    // Files are written whole: any other length than the count's is damage.
    if (n < wanted) return fail(fmt::format("file holds {} of {} region ids", n, count));
    // Catches extra bytes at the end: a count of 2 needs 12 bytes, so a 13-byte file fails
    // although both ids were read.
    if (bytes.size() != 4 * (n + 1))
        return fail(fmt::format("file of {} bytes for a count of {}", bytes.size(), count));
    return blocks;
}

bool LocalFileManager::SavePaintingProgress(const std::string& graphID,
                                            const std::vector<int>& blocks) {
    // Success without a write also means that a file already there keeps its old ids; clearing a
    // picture takes DeletePaintingProgress.
    if (blocks.empty()) return true;
    fs::path path = GetPath(graphID);
    if (path.empty()) return false;
    if (!engine::WriteFileAtomic(path, Encode(blocks))) {
        engine::Log::Error("Save Error: cannot write " + path.string());
        return false;
    }
    return true;
}

std::vector<int> LocalFileManager::LoadPaintingProgress(const std::string& graphID, bool* intact) {
    // Set before any return, so a refused id or a picture without a file reports intact with no
    // ids.
    if (intact) *intact = true;
    fs::path path = GetPath(graphID);
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec)) return {};
    auto bytes = engine::ReadFile(path);
    // A file that cannot be read and one that Decode rejects share the handling below; an empty
    // error text means success.
    std::string error = bytes ? std::string() : "cannot read the file";
    auto blocks = bytes ? Decode(*bytes, &error) : std::vector<int>{};
    if (!error.empty()) {
        engine::Log::Error("Load Error: " + path.string() + ": " + error);
        LocalStore::KeepUnreadable(path);
        if (intact) *intact = false;
    }
    return blocks;
}

std::vector<std::string> LocalFileManager::PaintingIDs() {
    std::vector<std::pair<fs::file_time_type, std::string>> found;
    std::error_code ec;
    fs::directory_iterator it(engine::Paths::Current().data, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The prefix and the suffix take 10 characters, so a longer name leaves at least one for
        // the id: "paint_a1.bin" has 12, and the substr below yields "a1".
        if (name.size() <= 10 || name.rfind("paint_", 0) != 0 || !name.ends_with(".bin")) continue;
        std::string id = name.substr(6, name.size() - 10);
        if (!engine::IdValidator::IsValid(id)) continue;
        std::error_code timeError;
        found.emplace_back(it->last_write_time(timeError), std::move(id));
    }
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) {
        // Equal write times fall back to the id, so the result does not depend on the order in
        // which the folder is walked.
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    std::vector<std::string> ids;
    for (auto& [time, id] : found) ids.push_back(std::move(id));
    return ids;
}

void LocalFileManager::DeletePaintingProgress(const std::string& graphID) {
    fs::path path = GetPath(graphID);
    std::error_code ec;
    if (path.empty() || !fs::exists(path, ec)) return;
    if (fs::remove(path, ec))
        engine::Log::Info("已删除进度文件: " + path.string());
    else
        engine::Log::Error("删除失败 " + graphID + ": " + ec.message());
}

void LocalFileManager::DeleteAllPaintings() {
    // Every step reports its error instead of throwing, and one file that cannot go does not
    // stop the others.
    std::error_code ec;
    int count = 0;
    bool failed = false;
    fs::directory_iterator it(engine::Paths::Current().data, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        const fs::path path = it->path();
        const std::string name = path.filename().string();
        // The id is not validated here, so files that PaintingIDs skips are deleted too. Copies
        // set aside end in ".corrupt" and stay.
        if (name.rfind("paint_", 0) != 0 || path.extension() != ".bin") continue;
        std::error_code removeError;
        if (fs::remove(path, removeError)) {
            ++count;
        } else {
            failed = true;
            engine::Log::Error("批量删除失败: " + path.string() + ": " + removeError.message());
        }
    }
    // Set when the folder could not be opened or walked to its end; files removed before that stay
    // removed.
    if (ec) {
        failed = true;
        engine::Log::Error("批量删除失败: " + ec.message());
    }
    if (!failed) engine::Log::Info(fmt::format("已删除所有 paint_*.bin 文件，共 {0} 个", count));
}
