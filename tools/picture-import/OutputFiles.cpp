#include "tools/picture-import/OutputFiles.h"

#include <set>
#include <system_error>

#include "engine/storage/Files.h"

namespace picture_import {
namespace {

// The same file under another spelling (a "./", a link) counts as the same file.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec))
        return std::filesystem::equivalent(a, b, ec);
    return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

}  // namespace

bool WriteAll(const std::vector<OutputFile>& files, std::string& error) {
    std::vector<std::filesystem::path> staged;
    auto discard = [&]() {
        std::error_code ignored;
        for (auto& s : staged) std::filesystem::remove(s, ignored);
    };
    for (auto& [path, bytes] : files) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        auto stage = path;
        stage += ".importing";
        if (ec || !engine::WriteFileAtomic(stage, bytes)) {
            error = "cannot write " + path.string() + (ec ? ": " + ec.message() : "");
            discard();
            return false;
        }
        staged.push_back(stage);
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code ec;
        std::filesystem::rename(staged[i], files[i].first, ec);
        if (ec) {
            error = "cannot write " + files[i].first.string() + ": " + ec.message();
            discard();
            return false;
        }
    }
    return true;
}

bool CheckOutputs(const std::vector<OutputFile>& files, const std::filesystem::path& source,
                  bool force, std::string& error) {
    std::set<std::filesystem::path> seen;
    for (const auto& [path, bytes] : files) {
        std::error_code ec;
        if (SameFile(path, source)) {
            error = path.string() + " is the source drawing; outputs never replace it";
            return false;
        }
        if (!seen.insert(std::filesystem::weakly_canonical(path, ec)).second) {
            error = path.string() + " is named by two outputs";
            return false;
        }
        if (!force && std::filesystem::exists(path, ec)) {
            error = path.string() + " exists; --force replaces it";
            return false;
        }
    }
    return true;
}

}  // namespace picture_import
