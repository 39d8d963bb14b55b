/*
 * Replaces a set of files in two phases. WriteAll writes a staged copy of each file, then the
 * journal, then renames the copies over their targets in list order. The journal is the turning
 * point: before it exists a failure discards the stages, afterwards they are kept for
 * FinishInterruptedWrite to complete. CheckOutputs is a separate test that writes nothing.
 */
#include "tools/picture-import/OutputFiles.h"

#include <fstream>
#include <set>
#include <system_error>

#include "engine/storage/Files.h"

namespace picture_import {
namespace {

// Holds the hook in a function-local static, which is built on first use and starts empty.
std::function<void(const std::filesystem::path&)>& RenameHook() {
    static std::function<void(const std::filesystem::path&)> hook;
    return hook;
}

// Appends to the whole file name, so the stage lies in the target's directory and the later rename
// does not have to move data between file systems.
std::filesystem::path Staged(std::filesystem::path target) {
    target += ".importing";
    return target;
}
std::filesystem::path JournalOf(std::filesystem::path firstTarget) {
    firstTarget += ".journal";
    return firstTarget;
}

// The same file under another spelling (a "./", a link) counts as the same file.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    // `equivalent` needs files that exist. Otherwise the paths are compared after normalising,
    // which also works for targets not yet written.
    if (std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec))
        return std::filesystem::equivalent(a, b, ec);
    return std::filesystem::weakly_canonical(a, ec) == std::filesystem::weakly_canonical(b, ec);
}

}  // namespace

bool WriteAll(const std::vector<OutputFile>& files, std::string& error) {
    std::vector<std::filesystem::path> staged;
    auto discard = [&]() {
        std::error_code ignored;
        // Removes the stages finished so far; directories created on the way stay.
        for (auto& s : staged) std::filesystem::remove(s, ignored);
    };
    for (auto& [path, bytes] : files) {
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
        const auto stage = Staged(path);
        if (ec || !engine::WriteFileAtomic(stage, bytes)) {
            error = "cannot write " + path.string() + (ec ? ": " + ec.message() : "");
            discard();
            return false;
        }
        staged.push_back(stage);
    }
    if (files.empty()) return true;
    std::string journal;
    for (auto& [path, bytes] : files) journal += path.string() + "\n";
    if (!engine::WriteFileAtomic(JournalOf(files[0].first), journal)) {
        error = "cannot write " + JournalOf(files[0].first).string();
        discard();
        return false;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        std::error_code ec;
        std::filesystem::rename(staged[i], files[i].first, ec);
        if (ec) {
            // The journal stays: the next run finishes what is staged.
            error = "cannot write " + files[i].first.string() + ": " + ec.message();
            return false;
        }
        if (RenameHook()) RenameHook()(files[i].first);
    }
    std::error_code ignored;
    // A failure here can be ignored: the next run would find a journal whose stages are gone and
    // skip its lines.
    std::filesystem::remove(JournalOf(files[0].first), ignored);
    return true;
}

void FinishInterruptedWrite(const std::vector<std::filesystem::path>& targets) {
    if (targets.empty()) return;
    std::error_code ec;
    const auto journal = JournalOf(targets[0]);
    if (std::filesystem::exists(journal, ec)) {
        // Every file was staged whole before the journal was written.
        std::ifstream in(journal);
        // A line whose stage is missing was renamed before the kill. With three files and a kill
        // after the first rename, line one is skipped and the other two are completed.
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && std::filesystem::exists(Staged(line), ec))
                std::filesystem::rename(Staged(line), line, ec);
        std::filesystem::remove(journal, ec);
    }
    for (auto& t : targets) std::filesystem::remove(Staged(t), ec);
}

void SetRenameHookForTests(std::function<void(const std::filesystem::path&)> hook) {
    RenameHook() = std::move(hook);
}

bool CheckOutputs(const std::vector<OutputFile>& files, const std::filesystem::path& source,
                  bool force, std::string& error) {
    std::set<std::filesystem::path> seen;
    for (const auto& [path, bytes] : files) {
        std::error_code ec;
        // Tested before `force` is looked at, so forcing does not lift this rule.
        if (SameFile(path, source)) {
            error = path.string() + " is the source drawing; outputs never replace it";
            return false;
        }
        // Normalising makes "out/./a" and "out/a" collide.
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
